// The match screen's panels and controls.
#include "scenes/MatchPanels.h"

#include <functional>
#include <string>

#include "art/Palette.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "scenes/MatchLayout.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace match;

constexpr engine::Color kDim{12, 16, 36, 170};
// The height is used almost to the edges: the status line at y 480 reaches 555 and the bottom
// buttons at -465 reach -530, against a half height of 590.
constexpr engine::Vec2 kCardSize{900, 1180};
constexpr engine::Vec2 kSmallButton{380, 130};

// Two of these at x -200 and 200 leave 20 units between them, as each is 380 wide; a wider button
// would make the pairs overlap.
engine::Button& AddSmallButton(engine::GameObject& parent, std::string name, std::string caption,
                               engine::Vec2 position, std::function<void()> onClick) {
  return AddButton(parent, std::move(name), std::move(caption), position, kSmallButton, 52,
                   std::move(onClick));
}

// The buttons capture gui by reference, so it must live as long as they do; BuildGameOffline puts
// it on the same canvas that holds the panel.
void AddPausePanel(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  engine::GameObject& panel = AddModal(canvas, "PausePanel", {760, 820}, kDim);
  AddInk(panel, "Title", "Paused", 96, {0, 270}, {700, 140}).bold = true;
  AddButton(panel, "ResumeButton", "Resume", {0, 90}, [&gui] { gui.Resume(); });
  gui.RestartButton = &AddButton(panel, "RestartButton", "Restart", {0, -90}, [&gui] {
                         gui.Restart();
                       }).gameObject();
  AddButton(panel, "MenuButton", "Menu", {0, -270}, [&gui] { gui.LoadMainMenu(); });
  gui.PausePanel = &panel;
}

// Leaving goes through LoadMainMenuOnline here, not the LoadMainMenu of the pause and finish
// panels. The text line is created blank and its pointer kept, so that gui can word it.
void AddOnlineQuitPanel(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  engine::GameObject& panel = AddModal(canvas, "OnlineQuitPanel", {860, 640}, kDim);
  AddInk(panel, "Title", "Leave the match?", 72, {0, 190}, {800, 110}).bold = true;
  gui.OnlineQuitText = &AddInk(panel, "Text", "", 44, {0, 60}, {780, 130});
  AddSmallButton(panel, "ConfirmQuitButton", "Leave", {-200, -170},
                 [&gui] { gui.LoadMainMenuOnline(); });
  AddSmallButton(panel, "CancelQuitButton", "Stay", {200, -170},
                 [&gui] { gui.CancelOnlineQuit(); });
  gui.OnlineQuitPanel = &panel;
}

// One finish panel: the result, the winner's and the loser's picture and name, and its buttons.
FinishPanel AddFinishPanel(engine::GameObject& canvas, GameGuiControllerOffline& gui,
                           const char* name, const char* suffix, const char* statusName) {
  // The suffix is appended as given, so the names become WinnerImageOffline and WinnerImageonline.
  // Crown, Versus, ShareButton and MenuButton are named alike in both finish panels, so look those
  // up from the panel, not from the canvas.
  engine::GameObject& panel = AddModal(canvas, name, kCardSize, kDim);
  FinishPanel finish;
  finish.panel = &panel;
  engine::Label& status = AddInk(panel, statusName, "", 110, {0, 480}, {820, 150});
  status.bold = true;
  status.outlineColor = art::palette::kWhite;
  status.outlineWidth = 4;
  finish.winstatus = &status;
  AddPicture(panel, "Crown", "shop/Badges/25", {0, 345}, {100, 100});
  finish.winnerImage = &AddPicture(panel, std::string("WinnerImage") + suffix,
                                   "Profile_images/user", {0, 215}, {240, 240});
  finish.winnerName =
      &AddInk(panel, std::string("WinnerName") + suffix, "", 60, {0, 65}, {800, 90});
  finish.winnerName->bold = true;
  // The prize line sits right under the winner's name; the loser's line comes after "beat".
  AddInk(panel, "Versus", "beat", 40, {0, -105}, {300, 60});
  finish.looserImage = &AddPicture(panel, std::string("LooserImage") + suffix,
                                   "Profile_images/user", {-170, -185}, {120, 120});
  finish.looserName =
      &AddInk(panel, std::string("LooserName") + suffix, "", 48, {90, -185}, {460, 80});
  AddSmallButton(panel, "ShareButton", "Share", {-200, -465},
                 [&gui] { gui.shareFromFinishscreen(); });
  AddSmallButton(panel, "MenuButton", "Menu", {200, -465}, [&gui] { gui.LoadMainMenu(); });
  return finish;
}

// The prize of the finish panels: one line, shown over whichever panel is open.
void AddFinishPrize(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  // At y -30 and 80 high the line spans 10 to -70, which fits between the winner's name, ending at
  // 20, and "beat", starting at -75. The x of 30 balances the coin on the left: together they run
  // from -235 to 240.
  engine::Label& amount = AddInk(canvas, "WinnerBetCoinsonline", "0", 64, {30, -30}, {420, 80});
  amount.bold = true;
  AddPicture(amount.gameObject(), "Coin", "ui/circle", {-230, 0}, {70, 70}).color =
      art::palette::kGold;
  // A child of the canvas, not of a finish panel, so opening or closing a panel does not show or
  // hide it; that has to be done through the pointer. The coin is its child and goes with it.
  amount.gameObject().SetActive(false);
  gui.WinnerBetCoinsonline = &amount;
}

// Reads the online panel back from gui, so FinishPanelOnline must be filled first. The button
// spans y -265 to -395, between the loser's picture, ending at -245, and the Share and Menu row,
// starting at -400.
void AddRematchButton(GameGuiControllerOffline& gui) {
  engine::GameObject& panel = *gui.FinishPanelOnline.panel;
  gui.rematchbutton =
      &AddSmallButton(panel, "rematchbutton", "Rematch", {0, -330}, [&gui] { gui.rematch(); });
}

// MatchLayoutFitter finds this object by the name "BetPanel" and moves it; under another name it
// would stay at its portrait place in a wide window.
void AddPrizeBanner(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  engine::GameObject& banner = canvas.AddChild("BetPanel");
  banner.rect().Place({0.5f, 0.5f}, kPrizeAt, kPrizeSize);
  auto& back = banner.AddComponent<engine::Image>();
  back.SetSprite("ui/button");
  back.color = art::palette::kInk;
  AddText(banner, "Caption", "Prize", 30, {0, 34}, {150, 44}).color = art::palette::kGold;
  engine::Label& amount = AddText(banner, "BetText", "", 46, {0, -18}, {150, 64});
  amount.bold = true;
  amount.color = art::palette::kWhite;
  gui.BetPanel = &banner;
  gui.BetText = &amount;
}

}  // namespace

void AddMatchControls(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  engine::Button& pause =
      AddButton(canvas, "PauseButton", "II", kPauseAt, kPauseSize, 60, [&gui] { gui.Pause(); });
  pause.gameObject().GetComponent<engine::Image>()->SetSprite("ui/circle");
  AddPrizeBanner(canvas, gui);
}

// The order of calls is the drawing order: the prize line comes after both finish panels to lie
// over them, and the splash comes last to cover everything.
void AddMatchPanels(engine::GameObject& canvas, GameGuiControllerOffline& gui) {
  gui.FinishPanelOffline =
      AddFinishPanel(canvas, gui, "FinishPanelOffline", "Offline", "WinstatusOffline");
  gui.FinishPanelOnline =
      AddFinishPanel(canvas, gui, "FinishPanelOnline", "online", "WinstatusOnline");
  AddRematchButton(gui);
  AddFinishPrize(canvas, gui);
  AddPausePanel(canvas, gui);
  AddOnlineQuitPanel(canvas, gui);
  // The theme over everything until the match is dressed, then it fades away.
  engine::Image& splash = AddPicture(canvas, "splashimage", "", {0, 0}, {0, 0});
  // Created with no size of its own; stretching makes it follow the canvas, also when the window
  // is resized.
  splash.gameObject().rect().Stretch();
  splash.preserveAspect = false;
  gui.splashimage = &splash;
}

}  // namespace scenes
