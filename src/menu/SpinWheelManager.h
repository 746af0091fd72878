// The spin wheel: a spin bought with one of the spins that wins earn turns a weighted wheel to
// the slice drawn before it starts. The spin and its prize are written together when the wheel
// starts; the turning only shows the result, and the figures on screen change when it stops.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CoinDisplay.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

class SpinWheelManager : public engine::Component {
 public:
  struct SpinItem {
    std::string text;
    std::string icon;  // a picture path; empty for none
    int chance = 1;
    engine::Color color{255, 255, 255, 255};
  };

  // The coins each slice position pays; a slice beyond the table pays nothing.
  static constexpr std::array<int, 20> kPrizes{1000,  5000,  8000,  12000,  5000,   500,   450,
                                               17000, 3500,  19500, 7500,   35000,  13000, 6500,
                                               1200,  50000, 45000, 100000, 200000, 100000};
  static constexpr std::string_view kNoSpinText = "Win a Game to Get Spin";
  static constexpr double kCelebrationSeconds = 1.5;

  std::vector<SpinItem> items;
  float spinSpeed = 400;
  float minSpinSpeed = 40;
  int spinRounds = 7;
  bool reverseWheelRotation = false;
  bool reverseHandleRotation = false;

  engine::GameObject* wheel = nullptr;
  engine::GameObject* handle = nullptr;
  engine::Button* startButton = nullptr;
  engine::Label* txtCoinCount = nullptr;
  engine::Label* spinlefttext = nullptr;
  engine::GameObject* happyParticle = nullptr;
  engine::AudioSource* audioSource = nullptr;
  engine::AudioClipPtr beepAudio;
  engine::AudioClipPtr winAudio;
  CoinDisplay* launcher = nullptr;
  // The play-services report of the spin achievement, once there is a service to report to.
  std::function<void()> reportSpinAchievement;

  float itemDegree = 0;
  bool isSpinning = false;
  bool isSpinningFianl = false;
  float rotationSpin = 0;
  int mSpinCount = 0;
  float finalRotation = 0;
  float mFinalSpinSpeed = 0;
  int selectedItem = -1;
  bool tickSFXPlayed = false;

  void OnSpinButtonClick();
  // One draw by the slices' weights, with the engine's generator; nothing when they have none.
  std::optional<size_t> DrawSlice() const;
  // The coins a slice position pays.
  static int PrizeAt(int position);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool WheelIsValid() const;
  void Spin(int slice);
  void TurnFast(float dt);
  void TurnSlow(float dt);
  void ShowRotation();
  void UpdatePointer();
  void OnFinishedSpin();
  // What a stop shows, also when the panel closes before the wheel stops.
  void SettleFigures();
  void ShowFigures();
  engine::Routine AnimateCountText(engine::Label* text, int64_t preValue, int64_t nextValue);
  engine::Routine Celebrate();

  int64_t shownCoins_ = 0;
};
