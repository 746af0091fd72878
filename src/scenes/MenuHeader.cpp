/*
 * Builds the top of the home panel and the links pop-up as trees of game objects. While building,
 * it stores plain pointers to the labels, bars and pictures in two places: Launcher gets the
 * profile picture, coins, gems and rank figure, and MainMenuBanner gets the name, rank bar, chest
 * and confetti. Both can then update the widgets without searching the tree. The header stays
 * inactive until the banner has its last pointer, so the order of the steps in AddMenuHeader
 * matters. The pop-up is separate and needs just the launcher, whose methods its buttons call.
 */
#include "scenes/MenuHeader.h"

#include <string>

#include "art/Palette.h"
#include "economy/InAppReviewManager.h"
#include "engine/ScrollArea.h"
#include "menu/ConfettiRain.h"
#include "menu/Launcher.h"
#include "menu/MainMenuBanner.h"
#include "menu/Marquee.h"
#include "menu/SafeAreaDetection.h"
#include "menu/SafeAreaPanel.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace menudata;

constexpr engine::Color kHeaderColor{20, 24, 48, 210};
constexpr engine::Color kBarBack{255, 255, 255, 70};
constexpr engine::Color kTickerBack{20, 24, 48, 150};
constexpr float kTopRow = 50;
constexpr float kBottomRow = -55;
constexpr int kConfettiPieces = 36;

engine::Label& AddWhiteText(engine::GameObject& parent, std::string name, std::string text,
                            float size, engine::Vec2 position, engine::Vec2 box) {
  engine::Label& label = AddText(parent, std::move(name), std::move(text), size, position, box);
  label.bold = true;
  label.color = art::palette::kWhite;
  return label;
}

// An icon that says what the figure beside it counts.
engine::Label& AddFigure(engine::GameObject& header, std::string name, std::string_view icon,
                         engine::Vec2 at) {
  // The icon's name is built from `name` before the next line moves the string away, so the two
  // lines can't be swapped. The 80-wide icon ends at at.x + 40, exactly where the 160-wide figure
  // box centred on at.x + 120 begins.
  AddPicture(header, name + "Icon", icon, at, {80, 80});
  return AddWhiteText(header, std::move(name), "0", 48, {at.x + 120, at.y}, {160, 80});
}

// Makes a bar from two images with the same box: a faint back and, over it, a coloured one cut off
// horizontally by fillAmount. It starts empty, and the coloured image is returned so that the
// caller can set the amount. The back's name must be formed before `name` is moved.
engine::Image& AddBar(engine::GameObject& header, std::string name, engine::Vec2 at, float width,
                      engine::Color fill) {
  AddPicture(header, name + "Back", "ui/bar", at, {width, 36}).color = kBarBack;
  engine::Image& bar = AddPicture(header, std::move(name), "ui/bar", at, {width, 36});
  bar.preserveAspect = false;
  bar.color = fill;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0;
  return bar;
}

// Lays the chest, its counter and its bar side by side on the bottom row: 105 to 195, 200 to 330
// and 340 to 510, inside the header's half width of 540. The click handler keeps a reference to
// the banner, which lives on the header itself.
void AddChest(engine::GameObject& header, MainMenuBanner& banner) {
  engine::Image& chest =
      AddPicture(header, "ChestButton", "menu/chest", {150, kBottomRow}, {90, 90});
  chest.raycastTarget = true;
  chest.gameObject().AddComponent<engine::Button>().onClick.AddListener(
      [&banner] { banner.Chestclicked(); });
  banner.rewardChesttext =
      &AddWhiteText(header, "rewardChesttext", "0/12", 40, {265, kBottomRow}, {130, 70});
  banner.rewardChestSlider =
      &AddBar(header, "rewardChestSlider", {425, kBottomRow}, 170, art::palette::kGold);
}

// Returns the header still inactive and passes the banner out through `bannerOut`. The caller must
// set the banner's remaining fields and then activate the header.
engine::GameObject& AddHeaderPanel(engine::GameObject& home, Launcher& hub,
                                   MainMenuBanner*& bannerOut) {
  engine::GameObject& header = home.AddChild("Header");
  // Switched off before the banner component is added, so the banner does not become active while
  // its pointers are unset.
  header.SetActive(false);
  header.rect().Place({0.5f, 1}, {0, -20}, {1080, 240});
  header.AddComponent<engine::Image>().color = kHeaderColor;
  auto& banner = header.AddComponent<MainMenuBanner>();
  hub.MenuprofilePic = &AddPicture(header, "ProfilePic", "", {-445, 0}, {160, 160});
  banner.Name = &AddWhiteText(header, "Name", "User", 50, {-185, kTopRow}, {330, 80});
  banner.Name->alignment.horizontal = engine::HAlign::Left;
  hub.PlayerCoins = &AddFigure(header, "CoinsText", "menu/coin", {110, kTopRow});
  hub.PlayerGemsMenu = &AddFigure(header, "GemsText", "menu/gem", {360, kTopRow});
  hub.PlayerRank = &AddFigure(header, "RankText", "menu/rank", {-300, kBottomRow});
  banner.Rankslider = &AddBar(header, "Rankslider", {0, kBottomRow}, 180, art::palette::kGreen);
  AddChest(header, banner);
  bannerOut = &banner;
  return header;
}

// Follows the same pattern as the header, but switches itself on at the end, because the ticker's
// fields are complete by then.
void AddTicker(engine::GameObject& home) {
  engine::GameObject& view = home.AddChild("Marquee");
  view.SetActive(false);
  // The offset of 262 clears the header: its own offset of 20 plus its height of 240 makes 260,
  // with 2 to spare.
  view.rect().Place({0.5f, 1}, {0, -262}, {1080, 64});
  view.AddComponent<engine::Image>().color = kTickerBack;
  auto& scroll = view.AddComponent<engine::ScrollArea>();
  scroll.horizontal = true;
  scroll.vertical = false;
  // The label is 6200 wide in a view of 1080, which gives the ticker its distance to scroll. A
  // longer text needs a wider box.
  engine::Label& text =
      AddWhiteText(view, "MarqueText", Marquee::TickerText(), 40, {0, 0}, {6200, 64});
  text.raycastTarget = false;
  scroll.content = &text.gameObject();
  auto& ticker = view.AddComponent<Marquee>();
  ticker.myScrollRect = &scroll;
  ticker.MarqueText = &text;
  view.SetActive(true);
}

engine::GameObject& AddConfetti(engine::GameObject& home) {
  engine::GameObject& confetti = home.AddChild("confetti");
  confetti.rect().Stretch();
  confetti.AddComponent<ConfettiRain>();
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Even pieces are 30 by 18 and odd ones 22 by 40, for a mix of flat and tall scraps. The
    // colours run through the seat palette and start again at its end.
    engine::Image& piece = AddPicture(confetti, "Piece" + std::to_string(i), "ui/white", {0, 0},
                                      {i % 2 ? 22.0f : 30.0f, i % 2 ? 40.0f : 18.0f});
    piece.preserveAspect = false;
    piece.color = art::palette::kSeatColours[i % art::palette::kSeatColours.size()];
  }
  confetti.SetActive(false);
  return confetti;
}

}  // namespace

MainMenuBanner& AddMenuHeader(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub) {
  canvas.AddComponent<SafeAreaDetection>();
  home.AddComponent<SafeAreaPanel>();
  // Null until AddHeaderPanel fills it, so that call must come before the lines that use the
  // banner.
  MainMenuBanner* banner = nullptr;
  engine::GameObject& header = AddHeaderPanel(home, hub, banner);
  AddTicker(home);
  banner->_inAppReviewManager = &canvas.AddComponent<InAppReviewManager>();
  banner->confetti = &AddConfetti(home);
  // The banner now has its review manager and confetti, so the header can go live.
  header.SetActive(true);
  return *banner;
}

void AddLinksPanel(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                   engine::Vec2 buttonAt) {
  hub.developerPage = std::string(kLinks.developerPage);
  hub.privacyPolicy = std::string(kLinks.privacyPolicy);
  hub.otherStorePage = std::string(kLinks.otherStorePage);
  engine::GameObject& panel = AddCardPanel(canvas, "LinksPanel", "More", {900, 1100});
  // Pairs each button with a Launcher method, so one loop builds them all. A new link needs one
  // more row here and room below.
  const struct {
    std::string_view name;
    std::string_view caption;
    void (Launcher::*action)();
  } links[] = {
      {"RateButton", "Rate us", &Launcher::Rateus},
      {"StorePageButton", "Our store page", &Launcher::Rateussimple},
      {"MoreGamesButton", "More games", &Launcher::MoreGames},
      {"PrivacyButton", "Privacy policy", &Launcher::PrivcyPolicy},
      {"ShareButton", "Share the game", &Launcher::ShareUs},
      {"NoRateButton", "Don't ask me to rate", &Launcher::dontratebutsave},
  };
  // Six buttons in steps of 125 run from 300 down to -325. The last one ends at -380, and the
  // close button at -460, 120 high, begins at -400, so a seventh would run into it.
  float y = 300;
  for (const auto& link : links) {
    // The method pointer is copied into the handler because the table is a local that is gone when
    // the button is tapped.
    AddSmallButton(panel, std::string(link.name), std::string(link.caption), {0, y}, {640, 110},
                   [&hub, action = link.action] { (hub.*action)(); });
    y -= 125;
  }
  MakePopUp(panel, hub, {0, -460});
  AddSmallButton(home, "MoreButton", "More", buttonAt, kSmallButtonSize,
                 [&panel] { panel.SetActive(true); });
}

}  // namespace scenes
