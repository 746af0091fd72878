// The "GameOffline" scene.
#include "scenes/MatchScene.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "match/OfflineGameController.h"
#include "match/SeatColours.h"
#include "matchscreen/AudioManager.h"
#include "platform/Vibration.h"
#include "scenes/MatchBoard.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchSeats.h"
#include "scenes/OpponentNames.h"
#include "scenes/SceneKit.h"
#include "scenes/SceneNames.h"

namespace scenes {

namespace {

using namespace match;

MatchSceneOptions sceneOptions;

constexpr engine::Color kStripColor{20, 24, 48, 170};
constexpr engine::Color kPanelText = engine::Color::Rgb(0xffffff);

// The computer opponent's picture and name for the easy, hard and pro levels.
const std::vector<std::string> kBotPictures = {"match/bot/1", "match/bot/2", "match/bot/3"};
const std::vector<std::string> kBotNames = {"Robo Rookie", "Captain Cog", "Grand Gizmo"};

AudioManager& AddSounds(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateRoot("AudioManager");
  object.AddComponent<engine::AudioSource>().playOnAwake = false;
  auto& sounds = object.AddComponent<AudioManager>();
  using engine::Resources;
  sounds.DiceRollAud = Resources::LoadClip("sounds/dice");
  sounds.TurnChangeAud = Resources::LoadClip("sounds/turn");
  sounds.tokenMoveAud = Resources::LoadClip("sounds/step");
  sounds.WinSound = Resources::LoadClip("sounds/arrive");
  sounds.KillSound = Resources::LoadClip("sounds/capture");
  sounds.ButtonClick = Resources::LoadClip("sounds/click");
  sounds.coinsound = Resources::LoadClip("sounds/coins");
  return sounds;
}

void FillSceneData(OfflineGameController& controller) {
  controller.botpics = kBotPictures;
  controller.botnames = kBotNames;
  controller.OtherPlayerName.assign(kOpponentNames.begin(), kOpponentNames.end());
  for (int skin = 1; skin <= OfflineGameController::kDiceSkins; ++skin) {
    controller.DiceMainFace[skin - 1] = fmt::format("dice/{}/0", skin);
    for (int face = 1; face <= 6; ++face)
      controller.DiceFaces[skin - 1][face - 1] = fmt::format("dice/{}/{}", skin, face);
  }
  controller.allSeatsComputer = sceneOptions.allSeatsComputer;
}

engine::GameObject& AddStrip(engine::GameObject& canvas, std::string name, float y) {
  engine::GameObject& strip = canvas.AddChild(std::move(name));
  strip.rect().Place({0.5f, 0.5f}, {0, y}, {1080, kStripHeight});
  auto& image = strip.AddComponent<engine::Image>();
  image.color = kStripColor;
  return strip;
}

void AddAutoPlayPanel(engine::GameObject& canvas, OfflineGameController& controller) {
  engine::GameObject& panel = AddStrip(canvas, "AutoPlayPanel", -kStripY);
  engine::Label& text = AddText(panel, "Text", "Auto-play is on: the game plays your turns.", 40,
                                {-190, 0}, {640, 120});
  text.color = kPanelText;
  engine::Button& off = AddButton(panel, "DisableAutoPlayButton", "Play myself", {345, 0},
                                  [&controller] { controller.DisableMyAutoPlay(); });
  off.gameObject().rect().sizeDelta = {330, 110};
  off.gameObject().Find("Text")->rect().sizeDelta = {330, 110};
  off.gameObject().Find("Text")->GetComponent<engine::Label>()->fontSize = 44;
  panel.SetActive(false);
  controller.AutoPlayPanel = &panel;
}

std::string WinnerText(int seat) {
  std::string colour(SeatColour(seat));
  colour[0] = static_cast<char>(colour[0] - 'a' + 'A');
  return fmt::format("{} wins!", colour);
}

// Until the finish panels arrive: who won, and the way back to the menu.
void AddWinnerPanel(engine::GameObject& canvas, OfflineGameController& controller) {
  engine::GameObject& panel = canvas.AddChild("WinnerPanel");
  panel.rect().Place({0.5f, 0.5f}, {0, 0}, {820, 520});
  auto& background = panel.AddComponent<engine::Image>();
  background.SetSprite("ui/panel");
  engine::Label& text = AddText(panel, "WinnerText", "", 90, {0, 110}, {760, 160});
  text.bold = true;
  text.outlineColor = art::palette::kInk;
  text.outlineWidth = 5;
  AddButton(panel, "MenuButton", "Menu", {0, -120},
            [] { engine::Engine::Get().scenes.LoadScene(kSplash); });
  panel.SetActive(false);
  controller.onMatchEnd.AddListener([&panel, &text](int seat) {
    text.text = WinnerText(seat);
    text.color = art::palette::kSeatColours[seat - 1];
    panel.SetActive(true);
  });
}

void AddTopStrip(engine::GameObject& canvas) {
  engine::GameObject& strip = AddStrip(canvas, "TopStrip", kStripY);
  engine::Button& back = AddButton(strip, "BackButton", "Back", {-410, 0},
                                   [] { engine::Engine::Get().scenes.LoadScene(kSplash); });
  back.gameObject().rect().sizeDelta = {220, 100};
  back.gameObject().Find("Text")->rect().sizeDelta = {220, 100};
}

}  // namespace

void SetMatchSceneOptions(MatchSceneOptions options) { sceneOptions = options; }

void BuildGameOffline(engine::Scene& scene) {
  AddSessionObject(scene);
  AudioManager& sounds = AddSounds(scene);
  engine::GameObject& canvas = AddCanvas(scene);
  canvas.AddComponent<BackKeyLoads>(kSplash);
  ShowAppliedTheme(AddBackground(canvas, "BgImage"));

  engine::GameObject& controllerObject = scene.CreateRoot("OfflineGameController");
  auto& controller = controllerObject.AddComponent<OfflineGameController>();
  controller.audiomanager = &sounds;
  FillSceneData(controller);

  AddTopStrip(canvas);
  AddBoard(canvas, controller, sounds);
  AddSeats(canvas, controller);
  AddAutoPlayPanel(canvas, controller);
  AddWinnerPanel(canvas, controller);
  if (engine::GameObject* board = canvas.Find("Board"))
    platform::Vibration::Get().SetShakeTarget(*board);
}

}  // namespace scenes
