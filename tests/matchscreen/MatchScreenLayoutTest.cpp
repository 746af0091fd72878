// The match screen reads right: names fit their seat panels, the auto-play panel leaves the
// player's picture, name and rank free, the prize sits with the winner, and leaving a decided
// match says what is true.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "matchscreen/MatchScreenFixture.h"

namespace {

// Boots a match, brings the screen into the state in question, and then measures it instead of
// comparing fixed coordinates: the tests ask for canvas rectangles by object path and check
// containment, overlap or distance between them. Names are measured separately, since a label's
// box can fit its panel while the drawn text runs past the box. The y axis grows upward, so
// "below" means a smaller y.
class MatchScreenLayoutTest : public testsupport::MatchScreenFixture {
 protected:
  // A missing path records a failure but still returns an empty rectangle, so the remaining checks
  // of the test run and report too.
  engine::Rect Bounds(const std::string& path) {
    const auto found = driver_->Find(path);
    EXPECT_NE(found.object, nullptr) << path;
    return found.object ? found.object->CanvasBounds() : engine::Rect{};
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap. Spans 0 to 10 and 10
    // to 20 fail at 10 < 10.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.Max().x <= outer.Max().x && inner.y >= outer.y &&
           inner.Max().y <= outer.Max().y;
  }
  // The width the name's text takes as drawn.
  float DrawnWidth(const std::string& path) {
    // The found object is used unchecked here, so the path must exist and carry a label.
    auto* label = driver_->Find(path).object->GetComponent<engine::Label>();
    const float box = label->gameObject().rect().sizeDelta.x;
    // The probe takes the text and font size FitTo chose for the box, not the label's raw ones,
    // and the same boldness.
    engine::Label::Fitted fitted = label->FitTo(box);
    engine::Label probe(fitted.text, fitted.fontSize);
    probe.bold = label->bold;
    return probe.TextWidth(fitted.text);
  }
};

TEST_F(MatchScreenLayoutTest, EveryNameFitsItsSeatPanel) {
  BootMatch(kComputer);
  Match().botPlayerName->text = "Robo Rookie";
  Match().myPlayerName->text = "Bartholomew Quin";
  for (int seat : {1, 3}) {
    const std::string name = "Seat" + std::to_string(seat) + "/Name";
    EXPECT_TRUE(Inside(Bounds(name), Bounds("Seat" + std::to_string(seat) + "/Panel"))) << seat;
    EXPECT_LE(DrawnWidth(name), Bounds(name).width) << seat;
  }
}

TEST_F(MatchScreenLayoutTest, TheAutoPlayPanelLeavesThePictureNameAndRankFree) {
  BootMatch(kOnline);
  Match().MyAutoPlayOnline();
  Frame();
  ASSERT_TRUE(IsActive("AutoPlayPanel"));
  const engine::Rect panel = Bounds("AutoPlayPanel");
  for (const char* part :
       {"Seat1/Avatar", "Seat1/Name", "Seat1/RankPanel", "Textchatbtn", "emogjchatbtn"})
    EXPECT_FALSE(Overlap(panel, Bounds(part))) << part;
  EXPECT_FALSE(Overlap(Bounds("Seat1/RankPanel"), Bounds("Seat1/Name")));
  EXPECT_FALSE(Overlap(Bounds("Seat1/RankPanel"), Bounds("Seat1/Avatar")));
}

TEST_F(MatchScreenLayoutTest, OnALossThePrizeSitsWithTheWinnerNotThePlayer) {
  BootMatch("playercount=2,isbot=1,isOnlinneMode=1,betamount=250");
  // The player sits at seat 1 and the opponent at seat 3 in a two-player match, so this is a loss.
  WinWith(3);
  const engine::Rect prize = Bounds("WinnerBetCoinsonline");
  const engine::Rect winner = Bounds("FinishPanelOnline/WinnerNameonline");
  const engine::Rect loser = Bounds("FinishPanelOnline/LooserNameonline");
  // The extra 1 lets the prize's top edge reach up to one unit into the name's box.
  EXPECT_LT(prize.Max().y, winner.y + 1) << "below the winner's name";
  EXPECT_GT(prize.y, loser.Max().y) << "above the loser's line, apart from it";
  EXPECT_GT(prize.y - loser.Max().y, 60);
}

TEST_F(MatchScreenLayoutTest, LeavingADecidedOnlineMatchSaysNothingIsLost) {
  BootMatch("playercount=2,isbot=1,isOnlinneMode=1,betamount=250");
  // The warning is read while the match is undecided. Both panels are then closed again, so that
  // the same match can be won and the text read a second time.
  Tap("PauseButton");
  Tap("PausePanel/MenuButton");
  EXPECT_EQ(Text("OnlineQuitPanel/Text"), "Your opponent wins and the entry fee is lost.");
  Tap("CancelQuitButton");
  Tap("PausePanel/ResumeButton");
  WinWith(1);
  Tap("FinishPanelOnline/MenuButton");
  ASSERT_TRUE(IsActive("OnlineQuitPanel"));
  EXPECT_EQ(Text("OnlineQuitPanel/Text"), "The match is over. Your result is kept.");
}

}  // namespace
