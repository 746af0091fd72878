// A match played from the keyboard: Space throws for the seats played at this screen only, the
// number keys, the arrows and Enter play the highlighted pawns with the focus ring on the pawn
// that would move, P pauses, and keys typed into the chat's field do nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/TextField.h"
#include "match/MatchFixture.h"

namespace {

class MatchKeysTest : public testsupport::MatchFixture {
 protected:
  void Key(const std::string& name) {
    ASSERT_EQ(driver_->PressKey(name), "");
    Frame();
  }
  engine::KeyboardNavigator& Navigator() {
    return game_->engine().FindService<engine::EventSystem>()->navigator();
  }
  const engine::GameObject* FocusedObject() {
    const engine::Selectable* focused = Navigator().Focused();
    return focused ? &focused->gameObject() : nullptr;
  }
  int SeatToAct() { return State().PlayerTurnNum; }
  std::vector<PawnController*> Highlighted(int seat) {
    std::vector<PawnController*> shown;
    for (PawnController* pawn : Match().PawnsOf(seat))
      if (pawn->highlightMarker->activeInHierarchy() && pawn->canmove()) shown.push_back(pawn);
    return shown;
  }
  // The yard pawns of a seat as a reader meets them: the upper pair left to right, then the lower.
  std::vector<PawnController*> YardInReadingOrder(int seat) {
    std::vector<PawnController*> pawns(Match().PawnsOf(seat).begin(), Match().PawnsOf(seat).end());
    std::ranges::sort(pawns, [](const PawnController* a, const PawnController* b) {
      const engine::Vec2 p = a->gameObject().CanvasPosition(), q = b->gameObject().CanvasPosition();
      return p.y - q.y > 1 || (std::abs(p.y - q.y) <= 1 && p.x < q.x);
    });
    return pawns;
  }
};

TEST_F(MatchKeysTest, TheKeyboardAlonePlaysAWholeLocalMatch) {
  BootMatch(kLocalTwo);
  // Sixes and fives keep the match short; the fours and ones finish pawns on the home column.
  const std::vector<int> faces = {6, 5, 6, 4, 5, 1, 6, 3, 2, 5, 4, 1};
  size_t thrown = 0;
  int pressesOfEnter = 0, pressesOfNumbers = 0;
  for (int round = 0; round < 20000 && State().winner == 0; ++round) {
    const int seat = SeatToAct();
    if (DieInteractable(seat)) {
      LoadNextThrow(faces[thrown++ % faces.size()]);
      Key("space");
    } else if (!Highlighted(seat).empty()) {
      // Enter moves the pawn the ring is on; the number keys pick among the highlighted ones.
      if (round % 2 == 0) {
        const auto offered = Highlighted(seat);
        ASSERT_TRUE(std::ranges::any_of(offered, [&](const PawnController* p) {
          return FocusedObject() == &p->gameObject();
        })) << "the ring waits on a highlighted pawn";
        Key("Return");
        ++pressesOfEnter;
      } else {
        Key(std::to_string(Highlighted(seat).size()));
        ++pressesOfNumbers;
      }
    }
    Advance(0.2);
  }
  ASSERT_NE(State().winner, 0) << "the match did not end";
  EXPECT_TRUE(IsActive("FinishPanelOffline"));
  EXPECT_EQ(Match().throws(), static_cast<int>(thrown)) << "every throw came from Space";
  EXPECT_GT(pressesOfEnter, 0);
  EXPECT_GT(pressesOfNumbers, 0);
}

TEST_F(MatchKeysTest, SpaceThrowsOnlyForTheSeatPlayedAtThisScreen) {
  BootMatch(kComputer);
  ThrowAndShow(1, 3);  // all pawns in the yard: the turn passes to the computer
  Advance(0.6);
  ASSERT_EQ(SeatToAct(), 3);
  const int before = Match().throws();
  Key("space");
  Key("space");
  EXPECT_EQ(Match().throws(), before) << "Space never throws for the computer";
  for (int wait = 0; wait < 100 && SeatToAct() == 3; ++wait) Advance(0.1);
  ASSERT_EQ(SeatToAct(), 1);
  LoadNextThrow(2);
  Key("space");
  EXPECT_EQ(Match().throws(), before + 2) << "the computer's throw, then the player's";
  EXPECT_EQ(Match().history().back().seat, 1);
}

TEST_F(MatchKeysTest, TheRingWaitsOnTheOfferedPawnsAndNumbersPickInReadingOrder) {
  BootMatch(kLocalTwo);
  EXPECT_EQ(FocusedObject(), &Match().Dice[0]->gameObject()) << "at the throw, the die";
  LoadNextThrow(6);
  Key("space");
  Advance(0.2);
  EXPECT_EQ(FocusedObject(), &Match().Dice[0]->gameObject()) << "the ring waits while it rolls";
  Advance(0.3);  // the result display, and the frame that sees the offer
  const std::vector<PawnController*> reading = YardInReadingOrder(1);
  ASSERT_EQ(Highlighted(1).size(), 4u);
  EXPECT_EQ(FocusedObject()->Path(), reading[0]->gameObject().Path());
  Key("Right");  // Space showed the ring already: the arrows move it at once
  EXPECT_EQ(FocusedObject(), &reading[1]->gameObject()) << "the arrows walk only the pawns";
  Key("Left");
  Key("Left");
  EXPECT_EQ(FocusedObject(), &reading[3]->gameObject()) << "round from the first to the last";
  Key("3");
  EXPECT_FALSE(reading[2]->ishome()) << "3 plays the third highlighted pawn";
  EXPECT_TRUE(reading[0]->ishome() && reading[1]->ishome() && reading[3]->ishome());
}

TEST_F(MatchKeysTest, PPausesAndThePauseButtonsTakeTheRing) {
  BootMatch(kLocalTwo);
  Key("p");
  Frame();  // the ring moves onto the panel the frame after it opened
  EXPECT_TRUE(IsActive("PausePanel"));
  EXPECT_EQ(game_->engine().time.timeScale(), 0);
  ASSERT_NE(FocusedObject(), nullptr);
  EXPECT_EQ(FocusedObject()->name(), "ResumeButton") << "the first button of the panel";
  Key("shift+Tab");
  EXPECT_EQ(FocusedObject()->name(), "MenuButton") << "back round to the panel's last button";
  Key("Tab");
  Key("space");
  EXPECT_EQ(Match().throws(), 0) << "the panel covers the die";
  Key("Return");
  EXPECT_FALSE(IsActive("PausePanel"));
}

TEST_F(MatchKeysTest, KeysTypedIntoTheChatFieldDoNothingElse) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  Tap("TextChatPanel/InputField");
  auto* field = game_->engine().scenes.FindObjectOfType<engine::TextField>();
  ASSERT_TRUE(field && field->isFocused());
  ASSERT_TRUE(DieInteractable(1));
  for (const char* typed : {"p", "1", "space"}) {
    Key(typed);
    Type(std::string(typed) == "space" ? " " : typed);
  }
  EXPECT_FALSE(IsActive("PausePanel"));
  EXPECT_EQ(Match().throws(), 0);
  EXPECT_EQ(field->text(), "p1 ");
  Key("Return");
  EXPECT_TRUE(IsActive("myChatBox/Text")) << "Return sends from the chat's field";
  EXPECT_EQ(Text("myChatBox/Text"), "p1 ");
}

TEST_F(MatchKeysTest, TheTurnComingBackLeavesTheTypingAlone) {
  BootMatch(kOnline);
  ThrowAndShow(1, 3);  // nothing to move: the turn passes to the opponent
  Tap("Textchatbtn");
  Tap("TextChatPanel/InputField");
  for (int wait = 0; wait < 200 && !(SeatToAct() == 1 && DieInteractable(1)); ++wait) Advance(0.1);
  ASSERT_TRUE(DieInteractable(1)) << "the turn came back";
  Advance(0.1);
  Type("hi");
  auto* field = game_->engine().scenes.FindObjectOfType<engine::TextField>();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->text(), "hi");
}

TEST_F(MatchKeysTest, ReturnSendsTheChatOnlyFromItsField) {
  BootMatch(kOnline);
  Tap("Textchatbtn");
  auto* field = game_->engine().scenes.FindObjectOfType<engine::TextField>();
  ASSERT_NE(field, nullptr);
  field->SetText("hello");
  ASSERT_FALSE(field->isFocused());
  Key("Return");
  EXPECT_FALSE(IsActive("myChatBox/Text")) << "the open panel alone does not send";
}

}  // namespace
