// Space, the number keys and P in a match, and where the focus ring starts.
#include "matchscreen/MatchKeys.h"

#include <algorithm>

#include "effects/AudioManager.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/FocusOrder.h"
#include "match/OfflineGameController.h"
#include "match/PawnController.h"
#include "matchscreen/GameGuiControllerOffline.h"

namespace {

constexpr engine::Key kNumberKeys[] = {engine::Key::Digit1, engine::Key::Digit2,
                                       engine::Key::Digit3, engine::Key::Digit4};

// Null while no event system is current, so callers test the result before using it.
engine::KeyboardNavigator* Navigator() {
  engine::EventSystem* events = engine::EventSystem::Current();
  return events ? &events->navigator() : nullptr;
}

bool IsPawn(const engine::Selectable& selectable) {
  return selectable.gameObject().GetComponent<PawnController>() != nullptr;
}

bool KeyDown(engine::Key key) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  return events && events->KeyDownOutsideText(key);
}

}  // namespace

void MatchKeys::Start() {
  auto& scenes = engine::Engine::Get().scenes;
  if (!offlineGameController)
    offlineGameController = scenes.FindObjectOfType<OfflineGameController>();
  if (!gameGui) gameGui = scenes.FindObjectOfType<GameGuiControllerOffline>();
  if (!audiomanager) audiomanager = scenes.FindObjectOfType<AudioManager>();
}

void MatchKeys::OnEnable() {
  // The callback captures this component, so it is registered under `this` and OnDisable clears it
  // by the same key.
  if (engine::KeyboardNavigator* navigator = Navigator())
    navigator->SetNarrowing(this, [this](auto& order) { KeepOnlyOffered(order); });
}

void MatchKeys::OnDisable() {
  if (engine::KeyboardNavigator* navigator = Navigator()) navigator->ClearNarrowing(this);
}

bool MatchKeys::SeatToActPlaysHere() const {
  if (!offlineGameController || offlineGameController->MatchFinished()) return false;
  const int seat = offlineGameController->state().PlayerTurnNum;
  return !offlineGameController->ComputerSeat(seat) && !offlineGameController->SimulatedSeat(seat);
}

engine::Button* MatchKeys::DieToThrow() const {
  if (!SeatToActPlaysHere()) return nullptr;
  // Seats count from 1 and the dice from 0, so seat 3 throws Dice[2].
  engine::Button* die =
      offlineGameController->Dice[offlineGameController->state().PlayerTurnNum - 1];
  // A die that is hidden or not interactable counts as no throw at all: Space then does nothing
  // and the ring gets no target from it.
  return die && die->isActiveAndEnabled() && die->IsInteractable() ? die : nullptr;
}

std::vector<engine::Button*> MatchKeys::OfferedPawns() const {
  std::vector<engine::Button*> offered;
  if (!SeatToActPlaysHere()) return offered;
  for (PawnController* pawn :
       offlineGameController->PawnsOf(offlineGameController->state().PlayerTurnNum)) {
    const bool highlighted =
        pawn && pawn->highlightMarker && pawn->highlightMarker->activeInHierarchy();
    // The rules are asked only about a pawn whose marker is visible, so a pawn is offered only
    // when the screen and the rules agree.
    auto* button = highlighted && pawn->canmove()
                       ? pawn->gameObject().GetComponent<engine::Button>()
                       : nullptr;
    if (button && button->IsInteractable()) offered.push_back(button);
  }
  // The rectangles stand in the same order as `offered`, so the indices that come back pick pawns
  // directly. If the reading order is 2, 0, 1, key 1 plays offered[2].
  std::vector<engine::Rect> rects;
  for (const engine::Button* pawn : offered) rects.push_back(pawn->gameObject().CanvasBounds());
  std::vector<engine::Button*> ordered;
  for (size_t index : engine::ReadingOrder(rects)) ordered.push_back(offered[index]);
  return ordered;
}

void MatchKeys::KeepOnlyOffered(std::vector<engine::Selectable*>& order) const {
  const std::vector<engine::Button*> offered = OfferedPawns();
  const auto isOffered = [&](const engine::Selectable* s) {
    return std::ranges::count(offered, s) > 0;
  };
  // An open panel covers the pawns: then the panel's buttons are what the keys walk.
  if (std::ranges::any_of(order, isOffered)) {
    // With at least one offered pawn in the walk, everything else leaves it, buttons included.
    std::erase_if(order, [&](const engine::Selectable* s) { return !isOffered(s); });
  } else {
    // With no offered pawn in the walk, only the pawns leave it and the buttons stay within reach.
    std::erase_if(order, [&](const engine::Selectable* s) { return IsPawn(*s); });
  }
}

// `number` counts from 0: key 3 passes 2, and with just two pawns offered the press is ignored.
void MatchKeys::PlayPawn(size_t number) {
  engine::KeyboardNavigator* navigator = Navigator();
  const std::vector<engine::Button*> offered = OfferedPawns();
  if (!navigator || number >= offered.size()) return;
  navigator->Focus(*offered[number]);
  navigator->Press(*offered[number]);
}

// The ring starts where the turn needs the player: on the offered pawn Enter would move, or on
// the die to throw; a target is given once, so walking away from it sticks.
void MatchKeys::FollowTheTurn() {
  const std::vector<engine::Button*> offered = OfferedPawns();
  engine::Selectable* target = offered.empty() ? DieToThrow() : offered.front();
  // The comparison is with the last target given, not with the present focus; otherwise the ring
  // would be pulled back every frame after the player moved it.
  if (target == lastTarget_) return;
  // A null target is remembered too, so a die that comes up again after a spell with nothing to do
  // counts as new and gets the ring again.
  lastTarget_ = target;
  if (engine::KeyboardNavigator* navigator = Navigator(); navigator && target)
    navigator->Focus(*target);
}

void MatchKeys::Update() {
  engine::KeyboardNavigator* navigator = Navigator();
  if (!navigator) return;
  if (KeyDown(engine::Key::P) && gameGui) {
    gameGui->Pause();
    if (audiomanager) audiomanager->ButtonclickSound();
  }
  if (KeyDown(engine::Key::Space)) {
    if (engine::Button* die = DieToThrow()) navigator->Press(*die);
  }
  for (size_t number = 0; number < std::size(kNumberKeys); ++number) {
    if (KeyDown(kNumberKeys[number])) PlayPawn(number);
  }
  // This comes after the keys, so the ring follows the turn as this frame's throw or move left it.
  FollowTheTurn();
}
