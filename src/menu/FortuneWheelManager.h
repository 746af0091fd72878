// The fortune wheel: sixteen equal sectors, each turn paid with coins and a spin. The sector is
// drawn and the cost and prize written together before the wheel moves; the four-second turn
// only shows it, and the figures on screen change when it stops.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "economy/CoinDisplay.h"
#include "effects/AudioManager.h"
#include "effects/CoinAnimation.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

class FortuneWheelManager : public engine::Component {
 public:
  static constexpr int kSectorCount = 16;
  static constexpr float kSectorDegrees = 22.5f;
  static constexpr float kFullTurns = 1800;  // five turns before the sector angle
  static constexpr double kTurnSeconds = 4;
  static constexpr double kDeltaShownSeconds = 1;
  static constexpr double kCountSeconds = 0.5;
  static constexpr int kCoinFlights = 9;
  static constexpr double kCoinFlightGap = 0.05;
  // By stop angle -22.5 x n for n = 1..15; any other stop (0, after the 360-degree sector) pays
  // kRestPrize.
  static constexpr std::array<int, 15> kPrizes{20000, 900, 300, 600, 16000, 400, 200, 600,
                                               10000, 800, 100, 300, 11000, 100, 800};
  static constexpr int kRestPrize = 1000;

  std::array<float, kSectorCount> _sectorsAngles{};
  int TurnCost = 300;
  bool _isStarted = false;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentLerpRotationTime = 0;
  int64_t PreviousCoinsAmount = 0;

  engine::Button* TurnButton = nullptr;
  engine::GameObject* Circle = nullptr;
  engine::Label* CoinsDeltaText = nullptr;
  engine::Label* CurrentCoinsText = nullptr;
  CoinAnimation* _coinAnimation = nullptr;
  AudioManager* audioMangerOverall = nullptr;
  engine::AudioSource* audioSource = nullptr;
  engine::AudioClipPtr spinSound;
  CoinDisplay* launcher = nullptr;
  // The menu's refusal when coins are short (its not-enough-coins message).
  std::function<void()> coinsShort;

  FortuneWheelManager();

  void TurnWheel();
  // One sector index 0..15, drawn with the engine's generator.
  static size_t DrawSector();
  // The coins a stop angle pays.
  static int PrizeFor(float stopAngle);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Refuse();
  void Stop();
  void ShowRotation();
  // What a stop shows, also when the panel closes before the wheel stops.
  void SettleFigures();
  engine::Routine UpdateCoinsAmount();
  engine::Routine HideCoinsDelta();
  engine::Routine FlyCoins();

  int prize_ = 0;
};
