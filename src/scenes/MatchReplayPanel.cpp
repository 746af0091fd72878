// The replay's controls and the keeping of finished matches.
#include "scenes/MatchReplayPanel.h"

#include "art/Palette.h"
#include "engine/Image.h"
#include "record/MatchRecord.h"
#include "replays/ReplayPlayer.h"
#include "replays/ReplayRecorder.h"
#include "scenes/OpponentNames.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

// The strip under the lower seats, clear of the board and the seats.
constexpr engine::Vec2 kBarAt{0, -885};
// Centred at y -885, the bar spans -810 to -960: its foot is the edge of the 1920 high canvas, and
// its top is 5 units under the lower seats, which end at -805.
constexpr engine::Vec2 kBarSize{1060, 150};
constexpr engine::Color kBarBack{20, 24, 48, 225};
constexpr engine::Vec2 kButtonSize{240, 84};
// The buttons span y 14 to -70 in the bar, just under the status line, which ends at 19.
constexpr float kButtonY = -28;
constexpr float kButtonFont = 38;

// The same two name lists that FillSceneData gives the controller of a match.
replays::OpponentNames Names() {
  return {.computer = {kComputerNames.begin(), kComputerNames.end()},
          .online = {kOpponentNames.begin(), kOpponentNames.end()}};
}

// The label is dereferenced unchecked, so this is only for buttons that have a caption.
engine::Label& Caption(engine::Button& button) {
  return *button.gameObject().GetComponentInChildren<engine::Label>(true);
}

// The player is added before the buttons because their callbacks refer to it. Only the Play and
// speed captions are handed to it; the step buttons keep theirs.
void AddReplayControls(engine::GameObject& canvas, OfflineGameController& controller) {
  engine::GameObject& bar = canvas.AddChild("ReplayPanel");
  bar.rect().Place({0.5f, 0.5f}, kBarAt, kBarSize);
  auto& back = bar.AddComponent<engine::Image>();
  back.SetSprite("ui/panel");
  back.color = kBarBack;
  auto& player = bar.AddComponent<replays::ReplayPlayer>();
  player.controller = &controller;
  player.names = Names();
  engine::Label& status = AddText(bar, "StatusText", "", 34, {0, 44}, {1020, 50});
  status.color = art::palette::kWhite;
  status.bold = true;
  player.statusText = &status;
  AddButton(bar, "StepBackButton", "\u25C0 Back", {-390, kButtonY}, kButtonSize, kButtonFont,
            [&player] { player.StepBack(); });
  player.playText = &Caption(AddButton(bar, "PlayButton", "Play", {-130, kButtonY}, kButtonSize,
                                       kButtonFont, [&player] { player.TogglePlay(); }));
  AddButton(bar, "StepForwardButton", "Next \u25B6", {130, kButtonY}, kButtonSize, kButtonFont,
            [&player] { player.StepForward(); });
  player.speedText = &Caption(AddButton(bar, "SpeedButton", "x1", {390, kButtonY}, kButtonSize,
                                        kButtonFont, [&player] { player.NextSpeed(); }));
}

}  // namespace

// A scene gets either the controls or the recorder, never both, so watching a replay does not
// record it again.
void AddReplayParts(engine::Scene& scene, engine::GameObject& canvas,
                    OfflineGameController& controller) {
  if (record::Replaying()) {
    AddReplayControls(canvas, controller);
    return;
  }
  auto& recorder = scene.CreateRoot("ReplayRecorder").AddComponent<replays::ReplayRecorder>();
  recorder.controller = &controller;
}

}  // namespace scenes
