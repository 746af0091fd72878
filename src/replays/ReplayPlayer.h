// Plays a saved match on the match screen: throw by throw through the match controller, as the
// live match played it, with play and pause, a step forward and back of one throw, and speeds
// x1, x2 and x4 (the game's time scale). Stepping back rebuilds the match through the rules to
// the throw before and shows it at once. The saved match comes with the session.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Label.h"
#include "replays/MatchNames.h"
#include "replays/SavedMatch.h"

class OfflineGameController;

namespace replays {

class ReplayPlayer : public engine::Component {
 public:
  static constexpr std::array<int, 3> kSpeeds = {1, 2, 4};

  // Set in the scene.
  OfflineGameController* controller = nullptr;
  engine::Label* statusText = nullptr;
  engine::Label* playText = nullptr;
  engine::Label* speedText = nullptr;
  OpponentNames names;  // for the result line

  void TogglePlay();
  // One throw on, played as the live match played it; nothing while one is under way.
  void StepForward();
  // Back to the match as it stood before the last throw shown.
  void StepBack();
  // x1, x2, x4, x1, ...
  void NextSpeed();

  bool playing() const { return playing_; }
  // Throws shown so far, and on the saved match.
  int shown() const { return shown_; }
  int total() const;
  int speed() const { return kSpeeds[speedIndex_]; }
  // The saved match could not be played; why, shown on the status line.
  const std::string& damage() const { return damage_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayOn();
  bool Settled() const;
  void ShowThrows(int throws);
  void Refuse(std::string why);
  void ShowStatus();
  std::string ResultLine() const;

  std::optional<SavedMatch> match_;
  std::string damage_;
  int shown_ = 0;
  bool playing_ = false;
  bool begun_ = false;
  size_t speedIndex_ = 0;
  engine::RoutineId run_ = 0;
};

}  // namespace replays
