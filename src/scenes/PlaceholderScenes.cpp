#include "scenes/PlaceholderScenes.h"

#include "economy/AdsControl.h"
#include "economy/AdsManager.h"
#include "economy/CoinDisplay.h"
#include "engine/Engine.h"
#include "menu/LoadSceneAsynSplash.h"
#include "record/NumberFormat.h"
#include "record/Wallet.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneNames.h"

namespace scenes {

namespace {

// The player's coins, written again after every payout made while the menu shows.
class CoinsLabel : public engine::Component, public CoinDisplay {
 public:
  explicit CoinsLabel(engine::Label& label) : label_(label) {}
  void RefreshCoins() override {
    // Reads the balance from the preferences on each call and keeps no copy, so the label follows
    // changes made elsewhere as soon as it is refreshed.
    const int32_t coins = record::Wallet(engine::Prefs()).Balance(record::Currency::kCoins);
    label_.text = "Coins: " + record::WithThousands(coins);
  }

 protected:
  // The label is built empty, and this first refresh fills it.
  void Start() override { RefreshCoins(); }

 private:
  engine::Label& label_;
};

constexpr engine::Color kTitleColor = engine::Color::Rgb(0xffffff);
constexpr engine::Color kOutlineColor = engine::Color::Rgb(0x1d2a4d);
// The end-to-end smoke test clicks the play button at this canvas point.
constexpr engine::Vec2 kPlayButtonPosition{0, 700 - 960};

engine::Label& AddTitle(engine::GameObject& canvas, std::string_view text) {
  engine::Label& title = AddText(canvas, "Title", std::string(text), 110, {0, 420}, {1000, 180});
  title.bold = true;
  title.color = kTitleColor;
  title.outlineColor = kOutlineColor;
  title.outlineWidth = 6;
  return title;
}

void AddComingLine(engine::GameObject& canvas, std::string_view text) {
  engine::Label& line = AddText(canvas, "Coming", std::string(text), 48, {0, 230}, {900, 160});
  line.color = kTitleColor;
  line.outlineColor = kOutlineColor;
  line.outlineWidth = 3;
}

}  // namespace

void BuildSplash(engine::Scene& scene) {
  AddSessionObject(scene);
  engine::GameObject& canvas = AddCanvas(scene);
  auto& loader = canvas.AddComponent<LoadSceneAsynSplash>();
  // The loader gets the background while it is still without a picture. The logo is added after
  // it, so that it lies in front.
  loader.Bgimage = &AddBackground(canvas, "Bgimage");
  loader.Bgimage->SetEnabled(false);  // empty until the theme's picture has loaded
  engine::GameObject& logo = canvas.AddChild("Logo");
  logo.rect().Place({0.5f, 0.5f}, {0, 200}, {900, 450});
  logo.AddComponent<engine::Image>().SetSprite("ui/logo");
}

// The play button stores the player count in the session before it asks for the game scene, so the
// count is in place when that scene starts. Without a session the scene is still loaded, only with
// no count set.
void BuildLauncherPlaceholder(engine::Scene& scene) {
  AddSessionObject(scene);
  engine::GameObject& canvas = AddCanvas(scene);
  ShowAppliedTheme(AddBackground(canvas, "BgImage"));
  AddTitle(canvas, kLauncher);
  AddComingLine(canvas, "The menu is on its way. Meanwhile, have a look at the board screen.");
  AddButton(canvas, "PlayButton", "Play", kPlayButtonPosition, [] {
    // Until the mode selection arrives, the button starts a local match for four.
    if (AdsManager* session = AdsManager::Instance()) session->playercount = 4;
    engine::Engine::Get().scenes.LoadScene(kGameOffline);
  });
  engine::Label& coins = AddText(canvas, "CoinsText", "", 56, {0, 640}, {900, 90});
  coins.color = kTitleColor;
  coins.outlineColor = kOutlineColor;
  coins.outlineWidth = 3;
  auto& display = canvas.AddComponent<CoinsLabel>(coins);
  auto& adverts = canvas.AddComponent<AdsControl>();
  // Connects the advert control to the coin label, which has to exist first.
  adverts.launcher = &display;
  // This puts the button at y -460. Both buttons are 150 high, so a gap of 50 stays between them.
  AddButton(canvas, "FreeCoinsButton", "Free coins", kPlayButtonPosition + engine::Vec2{0, -200},
            [&adverts] { adverts.ShowRewarded(); });
}

}  // namespace scenes
