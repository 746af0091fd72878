// The match scene booted headless, with handles on its controller and a way to load the die.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "match/OfflineGameController.h"
#include "match/PathObject.h"
#include "match/PawnController.h"
#include "support/GameHarness.h"

namespace testsupport {

class MatchFixture : public GameHarness {
 protected:
  static constexpr const char* kLocalTwo = "playercount=2";
  static constexpr const char* kComputer = "playercount=2,isbot=1,botSelectedNum=1";
  static constexpr const char* kOnline = "playercount=2,isbot=1,isOnlinneMode=1";

  void BootMatch(const std::string& session, bool allSeatsComputer = false) {
    Boot("GameOffline", session, allSeatsComputer);
    Frame();  // the scene starts on the frame after it loads
    controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
    ASSERT_NE(controller_, nullptr);
  }

  OfflineGameController& Match() { return *controller_; }
  const rules::MatchState& State() { return controller_->state(); }

  // The next throw of the die shows `value`.
  void LoadNextThrow(int value) { ASSERT_TRUE(controller_->ForceNextThrows({value})); }

  // Taps seat `seat`'s die with the next throw loaded, then lets the result display run.
  void ThrowAndShow(int seat, int value) {
    LoadNextThrow(value);
    Tap("Seat" + std::to_string(seat) + "/Dice");
    Advance(0.46);
  }

  std::string PawnPath(int seat, int pawn) {
    return "Pawn_" + std::to_string(seat) + "/" + std::to_string(pawn);
  }

  bool DieInteractable(int seat) { return controller_->Dice[seat - 1]->interactable; }

  OfflineGameController* controller_ = nullptr;
};

}  // namespace testsupport
