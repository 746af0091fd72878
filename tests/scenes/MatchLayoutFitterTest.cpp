// The match screen at any window size: nothing drawn outside the window, the seat panels clear
// of the board and of one another, the controls clear of them, every label inside its box; a wide
// window shows a larger board beside its seat columns, and a window resized during a match lays
// it out again with the match as it was.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "matchscreen/MatchScreenFixture.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchLayoutFitter.h"
#include "support/NamedCase.h"

namespace {

using engine::Rect;
using engine::Vec2;

struct WindowCase : testsupport::NamedCase {
  int width, height;
  bool wide;
};

const WindowCase kWindows[] = {
    {{"small square 400x400"}, 400, 400, false},
    {{"default portrait 540x960"}, 540, 960, false},
    {{"tall portrait 800x1280"}, 800, 1280, false},
    {{"narrow tall 400x1000"}, 400, 1000, false},
    {{"just too square 1040x1000"}, 1040, 1000, false},
    {{"just wide enough 1060x1000"}, 1060, 1000, true},
    {{"four by three 1024x768"}, 1024, 768, true},
    {{"landscape 960x540"}, 960, 540, true},
    {{"hd 1280x720"}, 1280, 720, true},
    {{"full hd 1920x1080"}, 1920, 1080, true},
    {{"qhd 2560x1440"}, 2560, 1440, true},
    {{"4k 3840x2160"}, 3840, 2160, true},
    {{"ultra wide 3840x1080"}, 3840, 1080, true},
};

struct MatchCase : testsupport::NamedCase {
  const char* session;
  std::vector<int> seats;
};

const MatchCase kMatches[] = {
    {{"online"}, "playercount=2,isbot=1,isOnlinneMode=1,betamount=250", {1, 3}},
    {{"four at one screen"}, "playercount=4", {1, 2, 3, 4}},
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

// Half a canvas unit of rounding either way.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
         inner.y >= outer.y - kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

Rect CanvasRect(const engine::DrawItem& item) {
  const Rect& r = item.localRect;
  const Vec2 corners[] = {item.toCanvas.Apply(r.Min()), item.toCanvas.Apply({r.Max().x, r.y}),
                          item.toCanvas.Apply({r.x, r.Max().y}), item.toCanvas.Apply(r.Max())};
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The size a label's text takes as drawn in its box: fitted to the width, wrapped if it wraps.
Vec2 DrawnTextSize(const engine::Label& label, const Rect& box) {
  const engine::Label::Fitted fitted = label.FitTo(box.width);
  engine::Label probe(fitted.text, fitted.fontSize);
  probe.bold = label.bold;
  probe.wrap = label.wrap;
  return probe.PreferredSize(label.wrap ? box.width : 0);
}

class MatchWindowFixture : public testsupport::MatchScreenFixture {
 protected:
  void BootMatchAt(int width, int height, const char* session) {
    app::GameOptions options = HeadlessOptions("GameOffline");
    options.session = session;
    options.windowSize = {width, height};
    BootWith(options);
    Frame();
    controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
    ASSERT_NE(controller_, nullptr);
    fitter_ = game_->engine().scenes.FindObjectOfType<scenes::MatchLayoutFitter>();
    ASSERT_NE(fitter_, nullptr);
  }

  // Everything an online match may show at once: auto-play on, both chat bubbles up.
  void ShowEverything() {
    if (Match().isOnlinneMode) Match().MyAutoPlayOnline();
    for (const char* bubble : {"myChatBox", "otherchatox"}) {
      if (engine::GameObject* object = driver_->Find(bubble).object;
          object && Match().isOnlinneMode)
        object->SetActive(true);
    }
    Advance(0.5);
  }

  Vec2 Canvas() { return game_->engine().scenes.canvasSize(); }
  Rect Bounds(const std::string& path) {
    const auto found = driver_->Find(path);
    EXPECT_NE(found.object, nullptr) << path;
    return found.object ? found.object->CanvasBounds() : Rect{};
  }
  bool Shown(const std::string& path) {
    const auto found = driver_->Find(path);
    return found.object && found.object->activeInHierarchy();
  }
  // The board's side on the screen, in window pixels.
  float BoardPixels() { return Bounds("Board").width * game_->renderer().Scale(); }

  std::vector<engine::DrawItem> DrawnItems() {
    engine::DrawList list;
    list.Build(game_->engine().scenes);
    std::vector<engine::DrawItem> drawn;
    for (const engine::DrawItem& item : list.Items()) {
      if (item.alpha > 0 && item.graphic->DrawColor(item.alpha).a > 0) drawn.push_back(item);
    }
    return drawn;
  }

  // Every drawing inside the window, and every label's text inside its box.
  void ExpectNothingCutAndLabelsFit(const char* screen) {
    SCOPED_TRACE(screen);
    const Rect canvas{0, 0, Canvas().x, Canvas().y};
    for (const engine::DrawItem& item : DrawnItems()) {
      const std::string path = item.graphic->gameObject().Path();
      EXPECT_TRUE(Inside(CanvasRect(item), canvas)) << path << " is cut by the window's edge";
      const auto* label = dynamic_cast<const engine::Label*>(item.graphic);
      if (!label || label->text.empty()) continue;
      const Vec2 text = DrawnTextSize(*label, item.localRect);
      EXPECT_LE(text.x, item.localRect.width + 1) << path << " \"" << label->text << "\"";
      EXPECT_LE(text.y, item.localRect.height + 1) << path << " \"" << label->text << "\"";
    }
  }

  scenes::MatchLayoutFitter* fitter_ = nullptr;
};

class MatchAtWindowSizeTest
    : public MatchWindowFixture,
      public ::testing::WithParamInterface<std::tuple<WindowCase, MatchCase>> {};

TEST_P(MatchAtWindowSizeTest, NothingIsCutOrOverlaps) {
  const auto& [window, match] = GetParam();
  BootMatchAt(window.width, window.height, match.session);
  ShowEverything();
  EXPECT_EQ(fitter_->arrangement().wide, window.wide);
  ExpectNothingCutAndLabelsFit("the match");
  // The seats and the controls keep clear of the board and of one another; only the chat
  // bubbles may speak over the board's edge, where a portrait screen has no room beside it.
  std::vector<std::string> parts;
  for (int seat : match.seats) parts.push_back(fmt::format("Seat{}/Panel", seat));
  for (const char* control : {"PauseButton", "BetPanel", "ThrowHistoryButton", "AutoPlayPanel",
                              "Textchatbtn", "emogjchatbtn", "myChatBox", "otherchatox"})
    if (Shown(control)) parts.push_back(control);
  EXPECT_EQ(parts.size(), Match().isOnlinneMode ? 10u : 6u) << "everything the match shows";
  const auto isBubble = [](const std::string& part) {
    return part == "myChatBox" || part == "otherchatox";
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool mayTouchBoard = isBubble(parts[i]) && !window.wide;
    EXPECT_TRUE(mayTouchBoard || !Overlap(Bounds(parts[i]), Bounds("Board")))
        << parts[i] << " covers the board";
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(Overlap(Bounds(parts[i]), Bounds(parts[j]))) << parts[i] << ", " << parts[j];
  }

  // The screens over the match: the player's card, the pause panel, the finish panel.
  Tap("Seat1/ProfileButton");
  Advance(0.5);
  ASSERT_TRUE(Shown("UserProfilePanel"));
  ExpectNothingCutAndLabelsFit("the player's card");
  Tap("UserProfilePanel/Card/CloseButton");
  Tap("PauseButton");
  Advance(0.5);
  ASSERT_TRUE(Shown("PausePanel"));
  ExpectNothingCutAndLabelsFit("the pause panel");
  Tap("PausePanel/ResumeButton");
  if (Match().isOnlinneMode) Match().DisableMyAutoPlay();
  WinWith(1);
  Advance(3);
  ASSERT_TRUE(Shown("FinishPanelOffline") || Shown("FinishPanelOnline"));
  ExpectNothingCutAndLabelsFit("the finish panel");
}

INSTANTIATE_TEST_SUITE_P(Windows, MatchAtWindowSizeTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(kMatches)),
                         [](const auto& info) {
                           return testsupport::TestName(std::get<0>(info.param).name) +
                                  testsupport::TestName(std::get<1>(info.param).name);
                         });

class MatchWindowTest : public MatchWindowFixture {};

TEST_F(MatchWindowTest, AWideWindowShowsALargerBoardThanAPortraitOneAsHigh) {
  for (const int height : {540, 1080, 2160}) {
    BootMatchAt(height * 9 / 16, height, kComputer);
    const float portrait = BoardPixels();
    TearDown();
    BootMatchAt(height * 16 / 9, height, kComputer);
    Advance(1);  // the shake of the first turn's vibration settles
    const float wide = BoardPixels();
    EXPECT_GT(wide, portrait * 1.5f) << height;
    // The board stands in the middle, as high as the banner strips leave, with a seat column on
    // each side: seat 2 over seat 1 on the left, seat 3 over seat 4 on the right, by their yards.
    const Rect board = Bounds("Board");
    EXPECT_NEAR(board.x + board.width / 2, Canvas().x / 2, 0.5) << height;
    EXPECT_NEAR(board.height, Canvas().y - 2 * scenes::match::kBannerStrip, 0.5) << height;
    const Rect one = Bounds("Seat1"), two = Bounds("Seat2"), three = Bounds("Seat3"),
               four = Bounds("Seat4");
    EXPECT_LT(one.Max().x, board.x) << height;
    EXPECT_GT(three.x, board.Max().x) << height;
    EXPECT_EQ(one.x, two.x);
    EXPECT_EQ(three.x, four.x);
    EXPECT_GT(two.y, one.y);
    EXPECT_GT(three.y, four.y);
    TearDown();
  }
}

TEST_F(MatchWindowTest, AResizedWindowLaysTheMatchOutAgainAndKeepsIt) {
  BootMatchAt(540, 960, "playercount=4");
  ThrowAndShow(1, 6);
  Tap(PawnPath(1, 0));
  Advance(1);
  // A second six: the pawn out may walk on, or another may come out; the player chooses.
  ThrowAndShow(1, 6);
  const int turn = State().PlayerTurnNum;
  const size_t throws = Match().history().size();
  const Vec2 pawn = Match().PawnsOf(1)[0]->gameObject().rect().anchoredPosition;
  const int steps = State().TotalStepsCount[rules::PawnIndexNum(1, 0)];
  const Rect seatPortrait = Bounds("Seat1");
  const float boardPortrait = Bounds("Board").width;

  ASSERT_TRUE(game_->ResizeWindow({1920, 1080}));
  Frame();
  EXPECT_TRUE(fitter_->arrangement().wide);
  EXPECT_GT(Bounds("Board").width, boardPortrait * 1.5f);
  EXPECT_LT(Bounds("Seat1").Max().x, Bounds("Board").x) << "beside the board now";
  EXPECT_EQ(State().PlayerTurnNum, turn);
  EXPECT_EQ(Match().history().size(), throws);
  EXPECT_EQ(Match().PawnsOf(1)[0]->gameObject().rect().anchoredPosition, pawn)
      << "on its square of the grown board";
  // The match goes on: the pawn tapped on the grown board walks the six.
  Tap(PawnPath(1, 0));
  Advance(2);
  EXPECT_EQ(State().TotalStepsCount[rules::PawnIndexNum(1, 0)], steps + 6);

  ASSERT_TRUE(game_->ResizeWindow({540, 960}));
  Frame();
  EXPECT_FALSE(fitter_->arrangement().wide);
  EXPECT_EQ(Bounds("Seat1"), seatPortrait) << "back where the portrait screen has it";
  EXPECT_EQ(Bounds("Board").width, boardPortrait);
}

}  // namespace
