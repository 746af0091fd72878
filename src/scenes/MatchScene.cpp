// The "GameOffline" scene.
#include "scenes/MatchScene.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "effects/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "matchscreen/MatchKeys.h"
#include "platform/Vibration.h"
#include "scenes/MatchBoard.h"
#include "scenes/MatchChatPanels.h"
#include "scenes/MatchHistoryPanel.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchLayoutFitter.h"
#include "scenes/MatchPanels.h"
#include "scenes/MatchPlayerCards.h"
#include "scenes/MatchReplayPanel.h"
#include "scenes/MatchSeats.h"
#include "scenes/OpponentNames.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace match;

constexpr engine::Color kAutoPlayColor{20, 24, 48, 235};
constexpr engine::Color kPanelText = engine::Color::Rgb(0xffffff);

// The computer opponent's picture and name for the easy, hard and pro levels.
const std::vector<std::string> kBotPictures = {"match/bot/1", "match/bot/2", "match/bot/3"};
const std::vector<std::string> kBotNames(kComputerNames.begin(), kComputerNames.end());

// The source is told not to play on awake, so loading the scene makes no sound. Fields and clips
// are named differently: WinSound takes the "arrive" clip and KillSound the "capture" one.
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

void FillSceneData(OfflineGameController& controller, const GameSceneOptions& options) {
  controller.botpics = kBotPictures;
  controller.botnames = kBotNames;
  controller.OtherPlayerName.assign(kOpponentNames.begin(), kOpponentNames.end());
  // Skins and faces count from 1 in the picture paths but from 0 in the arrays: skin 2 with face 5
  // puts "dice/2/5" in DiceFaces[1][4], and its main face "dice/2/0" in DiceMainFace[1].
  for (int skin = 1; skin <= OfflineGameController::kDiceSkins; ++skin) {
    controller.DiceMainFace[skin - 1] = fmt::format("dice/{}/0", skin);
    for (int face = 1; face <= 6; ++face)
      controller.DiceFaces[skin - 1][face - 1] = fmt::format("dice/{}/{}", skin, face);
  }
  controller.allSeatsComputer = options.allSeatsComputer;
}

// Beside the local player's seat, leaving its picture, name and rank in sight, while the game
// plays the player's turns.
void AddAutoPlayPanel(engine::GameObject& canvas, OfflineGameController& controller) {
  // Spans x 20 to 320 at the height of seat 1, which ends at -82. Seat 4 would start at 82, so the
  // panel fits only where that seat is free.
  engine::GameObject& panel = canvas.AddChild("AutoPlayPanel");
  panel.rect().Place({0.5f, 0.5f}, {kAutoPlayX, -kSeatY}, {kAutoPlayWidth, kSeatSize.y});
  auto& back = panel.AddComponent<engine::Image>();
  back.SetSprite("match/seatpanel");
  back.color = kAutoPlayColor;
  engine::Label& text = AddText(panel, "Text", "Auto-play", 34, {0, 92}, {226, 50});
  text.color = kPanelText;
  text.bold = true;
  AddText(panel, "Hint", "the game plays for you", 24, {0, 36}, {220, 60}).color = kPanelText;
  AddButton(panel, "DisableAutoPlayButton", "Play myself", {0, -70}, {216, 100}, 30,
            [&controller] { controller.DisableMyAutoPlay(); });
  panel.SetActive(false);
  controller.AutoPlayPanel = &panel;
}

}  // namespace

// Builds from the back forwards, since later children of the canvas are drawn over earlier ones.
// The controller and gui come before the parts because those store pointers in them and bind
// buttons to them.
void BuildGameOffline(engine::Scene& scene, const GameSceneOptions& options) {
  scene.SetCanvasShape(engine::CanvasShape::Widening);
  AddSessionObject(scene, options.sessionObject);
  AudioManager& sounds = AddSounds(scene);
  engine::GameObject& canvas = AddCanvas(scene);
  engine::Image& background = AddBackground(canvas, "BgImage");
  ShowAppliedTheme(background);

  engine::GameObject& controllerObject = scene.CreateRoot("OfflineGameController");
  auto& controller = controllerObject.AddComponent<OfflineGameController>();
  controller.audiomanager = &sounds;
  FillSceneData(controller, options);
  auto& gui = canvas.AddComponent<GameGuiControllerOffline>();
  gui.BgImage = &background;
  gui.offlineGameController = &controller;
  gui.audiomanager = &sounds;
  canvas.AddComponent<MatchKeys>();

  AddBoard(canvas, controller, sounds, gui);
  AddSeats(canvas, controller, gui);
  AddMatchControls(canvas, gui);
  AddAutoPlayPanel(canvas, controller);
  AddChatPanels(canvas, controller);
  AddPlayerCards(canvas, controller);
  // Before the match panels, so that a replay's bar lies under the finish and pause panels.
  AddReplayParts(scene, canvas, controller);
  AddMatchPanels(canvas, gui);
  AddThrowHistory(canvas, controller, gui);
  // Needs the splash that AddMatchPanels stored in gui. It gets the same theme as the background,
  // so the cover fades into a matching scene.
  ShowAppliedTheme(*gui.splashimage);
  // Looks the parts up by name once, so it must follow all the calls that add them; a part added
  // later would never be moved. The wide arrangement needs a canvas over 2020 wide and over 1300
  // high: at 2400 x 1920 the board side is min(1620, 1380) = 1380.
  FitMatchToWindow(canvas);
  // The shake moves the board alone, leaving the seats and buttons still; with no board found, no
  // target is set.
  if (engine::GameObject* board = canvas.Find("Board"))
    platform::Vibration::Get().SetShakeTarget(*board);
}

}  // namespace scenes
