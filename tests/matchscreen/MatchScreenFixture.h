// The match scene with its screen controller at hand, and a way to win a match at once.
#pragma once

#include <string>

#include "match/MatchFixture.h"
#include "match/rules/Positions.h"
#include "matchscreen/GameGuiControllerOffline.h"

namespace testsupport {

class MatchScreenFixture : public MatchFixture {
 protected:
  GameGuiControllerOffline& Gui() {
    auto* gui = game_->engine().scenes.FindObjectOfType<GameGuiControllerOffline>();
    EXPECT_NE(gui, nullptr);
    return *gui;
  }

  // Seat `seat` has three pawns home and brings the fourth in with the next throw.
  void WinWith(int seat) {
    rules::testing::Positions positions(State().TotalPlayers);
    for (int pawn = 0; pawn < 3; ++pawn) positions.OnBoard(seat, pawn, 56);
    positions.OnBoard(seat, 3, 52);
    positions.state().PlayerTurnNum = seat;
    Match().SetPosition(positions.state());
    LoadNextThrow(4);
    Match().RollDice(seat - 1);
    Advance(0.46);
    // A person taps the pawn; the computer and the simulated opponent play it themselves.
    if (Match().ComputerSeat(seat) || Match().SimulatedSeat(seat)) {
      Advance(4.5);
    } else {
      Tap(PawnPath(seat, 3));
    }
    ASSERT_EQ(State().winner, seat);
  }

  int Pref(const char* key) { return Prefs().GetInt(key, 0); }
  std::string SpriteOf(engine::Image* image) {
    return image && image->sprite ? image->sprite->Name() : "";
  }
};

}  // namespace testsupport
