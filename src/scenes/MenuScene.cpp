/*
 * Assembles the whole menu. BuildLauncher makes the session object, the sounds, the canvas and the
 * Launcher hub, then runs one builder for each group of panels. The hub is the meeting point:
 * builders store panels in its slots, and button callbacks read those slots when pressed, so a
 * button may be built before the panel it opens. The order still matters where a step looks at
 * earlier work: the header comes before the shop, the play services after the wheel and the shop,
 * and the loading screen last.
 */
#include "scenes/MenuScene.h"

#include <algorithm>

#include "art/Palette.h"
#include "economy/AdsControl.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/TextField.h"
#include "menu/Launcher.h"
#include "menu/MainMenuBanner.h"
#include "menu/OnilneButtonWifi.h"
#include "menu/ShowNHidePanel.h"
#include "menu/SplashLogo.h"
#include "menu/WelcomeScreen.h"
#include "record/PrefKeys.h"
#include "record/Prizes.h"
#include "scenes/MenuData.h"
#include "scenes/MenuHeader.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuModePanels.h"
#include "scenes/MenuMusicPanels.h"
#include "scenes/MenuPlayServicesPanels.h"
#include "scenes/MenuProfilePanels.h"
#include "scenes/MenuResumePanel.h"
#include "scenes/MenuSettingsPanels.h"
#include "scenes/MenuShopPanels.h"
#include "scenes/MenuSocialPanels.h"
#include "scenes/MenuTournamentPanels.h"
#include "scenes/MenuWheelPanels.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace menudata;

constexpr engine::Color kBarBack{255, 255, 255, 90};

// The sounds live on a root object of their own, outside the canvas. The audio source is added
// before the manager and has playOnAwake off, so nothing sounds just because the scene has
// started.
AudioManager& AddMenuSounds(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateRoot("AudioManager");
  object.AddComponent<engine::AudioSource>().playOnAwake = false;
  auto& sounds = object.AddComponent<AudioManager>();
  sounds.ButtonClick = engine::Resources::LoadClip("sounds/click");
  sounds.coinsound = engine::Resources::LoadClip("sounds/coins");
  return sounds;
}

constexpr engine::Color kWifiInk = engine::Color::Rgb(0x4a2f00);

// The connectivity icon at the online button's left end; it sets up inactive so it starts with
// its picture slot.
void AddWifiIcon(engine::Button& button) {
  constexpr float kIconX = -232, kIconSide = 68;
  engine::GameObject& icon = button.gameObject().AddChild("Wifi");
  icon.SetActive(false);
  icon.rect().Place({0.5f, 0.5f}, {kIconX, 4}, {kIconSide, kIconSide});
  // The caption starts at the icon's right edge: -232 plus half of 68 is -198. Moving or resizing
  // the icon moves the caption with it.
  CaptionRightOf(button, kIconX + kIconSide / 2);
  auto& image = icon.AddComponent<engine::Image>();
  image.raycastTarget = false;
  image.color = kWifiInk;  // the art is white; the button's ink reads on its yellow
  icon.AddComponent<OnilneButtonWifi>().wifiimage = &image;
  icon.SetActive(true);
}

void AddPlayButtons(engine::GameObject& home, Launcher& hub) {
  engine::Image& logo = AddPicture(home, "Logo", "ui/logo", {0, 470}, {760, 300});
  // The logo doubles as a button, so its picture has to take taps.
  logo.raycastTarget = true;
  logo.gameObject().AddComponent<engine::Button>().onClick.AddListener(
      [&hub] { hub.TokenmereOpen(); });
  engine::Button& online = AddButton(home, "OnlineButton", "Play Online", {0, 240},
                                     [&hub] { hub.OnlinePlaybtnpressed(); });
  AddWifiIcon(online);
  // The panel slots are read when the button is pressed, not now: AddModePanels runs long after
  // this function. Home is hidden first, so the two screens do not stand on top of each other.
  AddButton(home, "ComputerButton", "Vs Computer", {0, 60}, [&hub] {
    hub.Modeselectpanel->SetActive(false);
    hub.computerpanel->SetActive(true);
  });
  AddButton(home, "LocalButton", "Pass & Play", {0, -120}, [&hub] {
    hub.Modeselectpanel->SetActive(false);
    hub.PlayerSelectorpanel->SetActive(true);
  });
  engine::Label& offline =
      AddText(home, "internetnotconnectedImage", "No internet connection", 40, {0, 345}, {700, 60});
  offline.color = art::palette::kRed;
  offline.bold = true;
  // The hub keeps the notice's object, which starts hidden, so it can show or hide the line as a
  // whole.
  hub.internetnotconnectedImage = &offline.gameObject();
  offline.gameObject().SetActive(false);
}

// Lays the small buttons out four to a row, centred on x 0, in the order of kSmallButtons. Index 5
// gives column 1 and row 1, so x is -0.5 gaps and y is one row below the first. A name that is not
// in the list gets the index after the last one and so takes the next free place; a new button
// needs its name added there.
engine::Vec2 SmallButtonAt(std::string_view button) {
  const auto found = std::find(kSmallButtons.begin(), kSmallButtons.end(), button);
  const int index = static_cast<int>(found - kSmallButtons.begin());
  const int column = index % 4;
  const int row = index / 4;
  return {(static_cast<float>(column) - 1.5f) * kSmallButtonGap,
          kFirstRowY - static_cast<float>(row) * kRowGap};
}

void AddLogoutPanel(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "LogoutPanel", "Log out?", {900, 700});
  AddInk(panel, "Line", "Your name and picture are forgotten; your coins stay.", 46, {0, 60},
         {760, 160});
  auto& slide = panel.AddComponent<ShowNHidePanel>();
  // The hub gets a pointer to the sliding component along with its other shop panels, so the
  // component has to live as long as that list is used.
  hub.shopPanels.push_back(&slide);
  AddSmallButton(panel, "LogoutYesButton", "Log out", {-180, -180}, {320, 120},
                 [&hub] { hub.LogOut(); });
  // Staying closes the card through its sliding component, not by switching the panel off
  // directly.
  AddSmallButton(panel, "LogoutNoButton", "Stay", {180, -180}, {320, 120},
                 [&slide] { slide.Close(); });
  hub.LogoutPanel = &panel;
  AddSmallButton(home, "LogoutButton", "Log out", SmallButtonAt("LogoutButton"), kSmallButtonSize,
                 [&panel] { panel.SetActive(true); });
}

// Built before the other groups because they hang their buttons on it. It is switched off at the
// end, and later builders go on adding children to the inactive panel.
engine::GameObject& AddHome(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& home = canvas.AddChild("Modeselectpanel");
  home.rect().Stretch();
  hub.Modeselectpanel = &home;
  AddPlayButtons(home, hub);
  home.SetActive(false);
  return home;
}

// The advert component sits on the canvas, so hiding the home panel that carries its button does
// not switch off the component's object.
void AddFreeCoins(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                  AudioManager& sounds) {
  auto& adverts = canvas.AddComponent<AdsControl>();
  adverts.launcher = &hub;
  adverts.audiomanger = &sounds;
  AddSmallButton(home, "FreeCoinsButton", "Free coins", SmallButtonAt("FreeCoinsButton"),
                 kSmallButtonSize, [&adverts] { adverts.ShowRewarded(); });
}

// Makes the two first-run screens: the login page, which starts hidden, and the name card. The
// confirm button passes no text; the hub reads the field through hub.nameField, so that slot has
// to be set before the button can be pressed.
void AddLoginPanels(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& login = canvas.AddChild("LoginPanel");
  login.rect().Stretch();
  AddPicture(login, "Logo", "ui/logo", {0, 380}, {900, 450});
  AddButton(login, "GuestLoginButton", "Play as Guest", {0, -200},
            [&hub] { hub.GuestLoginButtonclicked(); });
  login.SetActive(false);
  hub.LoginPanel = &login;

  engine::GameObject& name = AddCardPanel(canvas, "namePanel", "Your name", {900, 700});
  engine::GameObject& fieldObject = name.AddChild("NameField");
  fieldObject.rect().Place({0.5f, 0.5f}, {0, 40}, {700, 120});
  fieldObject.AddComponent<engine::Image>().SetSprite("ui/button");
  auto& field = fieldObject.AddComponent<engine::TextField>();
  field.characterLimit = record::kPlayerNameLimit;
  field.placeholder().text = "Type your name";
  hub.nameField = &field;
  AddButton(name, "ConfirmNameButton", "Let's play", {0, -180}, [&hub] { hub.SavePlayerName(); });
  hub.namePanel = &name;
}

// In the gap between the play buttons and the small buttons, clear of the logo; a part of the
// home screen, so a panel opened over home during the greeting covers it.
WelcomeScreen& AddWelcome(engine::GameObject& home) {
  engine::GameObject& holder = home.AddChild("WelcomeScreen");
  holder.rect().Place({0.5f, 0.5f}, {0, -345}, {1000, 200});
  // The component sits on the holder and only the child card is switched off below, so hiding the
  // greeting leaves the component's own object active.
  auto& welcome = holder.AddComponent<WelcomeScreen>();
  engine::GameObject& panel = holder.AddChild("WelcomePanel");
  panel.rect().Place({0.5f, 0.5f}, {0, 600}, {1000, 200});
  auto& card = panel.AddComponent<engine::Image>();
  card.SetSprite("ui/panel");
  card.raycastTarget = false;  // a greeting, not a dialog: taps go through to the menu
  welcome.WelcomePanel = &panel;
  welcome.welcomenameText = &AddInk(panel, "Text", "Welcome", 64, {0, 0}, {940, 150});
  welcome.welcomenameText->bold = true;
  panel.SetActive(false);
  return welcome;
}

// Stretches over the whole canvas with the applied theme as its background. The progress bar is
// two pictures of the same place and size: a pale one that stays full and a gold one whose fill
// grows over it.
void AddLoadingScreen(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& screen = canvas.AddChild("splashscreen");
  screen.rect().Stretch();
  engine::Image& back = screen.AddComponent<engine::Image>();
  ShowAppliedTheme(back);
  auto& loading = screen.AddComponent<SplashLogo>();
  AddPicture(screen, "Logo", "ui/logo", {0, 250}, {900, 450});
  engine::Label& text = AddText(screen, "LoadingText", "Loading", 64, {0, -200}, {600, 100});
  text.bold = true;
  text.color = art::palette::kWhite;
  text.outlineColor = art::palette::kInk;
  text.outlineWidth = 4;
  loading.LoadingText = &text;
  AddPicture(screen, "SliderBack", "ui/bar", {0, -320}, {800, 60}).color = kBarBack;
  engine::Image& bar = AddPicture(screen, "Slider", "ui/bar", {0, -320}, {800, 60});
  // The bar has to fill its whole 800 by 60 box to match the pale one behind it. The fill then
  // reveals it along its width: a fillAmount of 0.25 shows 200 units, and 0 shows none.
  bar.preserveAspect = false;
  bar.color = art::palette::kGold;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0;
  loading.slider = &bar;
  // Hidden once its parts are in place; the hub gets the object and can show it again.
  screen.SetActive(false);
  hub.splashscreen = &screen;
}

void AddShop(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
             AudioManager& sounds) {
  engine::GameObject& shop = AddShopPanels(canvas, hub, sounds);
  // Capturing shop by reference refers to the panel object itself and not to the local name, so
  // the callback still works after this function has returned.
  AddSmallButton(home, "ShopButton", "Shop", SmallButtonAt("ShopButton"), kSmallButtonSize,
                 [&hub, &shop] {
                   hub.Modeselectpanel->SetActive(false);
                   shop.SetActive(true);
                 });
}

}  // namespace

// The hub and home references made at the start are passed to nearly every builder, so these
// objects have to come first. Later children of the canvas cover earlier ones, which makes the
// order of the calls the order of the layers too.
void BuildLauncher(engine::Scene& scene, const GameSceneOptions& options) {
  AddSessionObject(scene, options.sessionObject);
  AudioManager& sounds = AddMenuSounds(scene);
  engine::GameObject& canvas = AddCanvas(scene);
  auto& hub = canvas.AddComponent<Launcher>();
  hub.stakes = record::kCities;
  hub.BgImage = &AddBackground(canvas, "BgImage");
  engine::GameObject& home = AddHome(canvas, hub);
  MainMenuBanner& banner = AddMenuHeader(canvas, home, hub);  // before the shop badges its picture
  AddFreeCoins(canvas, home, hub, sounds);
  AddLogoutPanel(canvas, home, hub);
  AddSettingsPanels(canvas, home, hub, sounds, SmallButtonAt("SettingsButton"));
  // Gets the placing function itself and not one position, as AddPlayServicesPanels does, so the
  // builder can ask for a place by button name.
  AddWheelPanels(canvas, home, hub, sounds, SmallButtonAt);
  AddProfilePanels(canvas, home, hub, SmallButtonAt("ProfileButton"));
  AddMusicPanels(canvas, home, hub, SmallButtonAt("MusicButton"));
  AddTournamentPanels(canvas, home, hub, SmallButtonAt("TournamentButton"),
                      options.tournamentNumberAddress);
  AddModePanels(canvas, hub, sounds);
  AddShop(canvas, home, hub, sounds);
  // Has to follow AddWheelPanels and AddShop: it searches the canvas for their wheels, avatars and
  // stickers, and would find none of them if it ran earlier.
  AddPlayServicesPanels(canvas, home, hub, SmallButtonAt);
  AddLoginPanels(canvas, hub);
  AddSocialPanels(canvas, hub);
  AddLinksPanel(canvas, home, hub, SmallButtonAt("MoreButton"));
  // The banner was made near the start, but the greeting is added to home only now, after the
  // other home buttons, so the banner's slot is filled late.
  banner.welcome = &AddWelcome(home);
  AddResumePanel(canvas, hub);
  // The last child of the canvas, so that it covers every panel built before it, the resume offer
  // included. A new panel belongs above this call.
  AddLoadingScreen(canvas, hub);
}

}  // namespace scenes
