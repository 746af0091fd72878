// One pawn in the scene: shows the moves the rules make for it.
#include "match/PawnController.h"

#include <array>

#include "effects/AudioManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Button.h"
#include "engine/TweenManager.h"
#include "match/OfflineGameController.h"
#include "match/PathObject.h"
#include "match/SeatColours.h"
#include "record/MatchSession.h"
#include "record/PlayerPicture.h"

namespace {

// Turns moves already played by the rules into tweens, sounds and marker changes on the pawns.
// MakePawnMove has the controller play the move first, then ShowMove picks between leaving the
// yard and walking; a walk may add a capture and a turn pass. The match state is ahead of the
// picture by then, so the drawing takes its start, end and victim from the MoveResult. Rule values
// are read through the controller on every call, while Destination and waypoints describe only the
// drawing.
constexpr double kWalkSeconds = 0.3;
constexpr double kSlideSeconds = 0.3;
constexpr double kWalkHomeDelay = 0.5;
constexpr double kWalkHomeSeconds = 1;
// Counted from the start of the walk home, not its end: the marker goes off 2.5 seconds after the
// capture, one second after the pawn is home.
constexpr double kCaptureMarkerAfterWalk = 2;
// Seconds between step sounds for a throw of 1..6, so the sounds fill the walk.
constexpr std::array<double, 6> kStepSoundInterval = {0.3, 0.15, 0.1, 0.075, 0.06, 0.05};
// Canvas units per board unit of the side-by-side offset of stacked pawns.
constexpr float kBoardUnit = 2.5f;

rules::PawnRecord Record(const PawnController& pawn) {
  return pawn.offlinegamecontroller->state().Pawn(pawn.PawnIndexNum);
}

}  // namespace

void PawnController::Start() {
  // Taken before the pawn is moved, since a captured pawn's walk home ends at this point.
  initialposition = gameObject().rect().anchoredPosition;
  Destination = initialposition;
  record::MatchSession& session = record::Session();
  session.RewardGiven = false;
  // The simulated opponent's pawns are not the local player's to tap.
  if (session.isbot && session.isOnlinneMode && Pawncolor == SeatColour(3)) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = false;
  }
}

bool PawnController::ishome() const { return Record(*this).ishome; }
int PawnController::TotalStepsCount() const { return Record(*this).TotalStepsCount; }
bool PawnController::canmove() const { return Record(*this).canmove; }
bool PawnController::Winner() const { return Record(*this).Winner; }
int PawnController::ReturnPathIndex() const {
  return rules::ReturnPathIndex(offlinegamecontroller->state(), PawnIndexNum);
}

void PawnController::MakePawnMove() {
  const rules::MoveResult move = offlinegamecontroller->MovePawn(PawnIndexNum);
  // A refused move returns here without touching tweens or markers.
  if (move.moved) ShowMove(move);
}

void PawnController::StandAt(int place) {
  // A tween still running would pull the pawn away from the position set below.
  engine::Tweens().KillAll(gameObject());
  Destination = StackedPosition(*Path[TotalStepsCount()], place);
  gameObject().rect().anchoredPosition = Destination;
}

void PawnController::ShowMove(const rules::MoveResult& move) {
  offlinegamecontroller->ShowMarkers();
  engine::Tweens().KillAll(gameObject());
  if (move.kind == rules::MoveKind::kLeftYard) {
    ShowLeavingYard(move);
  } else {
    ShowWalk(move);
  }
  // The tweens only start above and run on by themselves, so the match ends without waiting for
  // the walk to finish.
  if (move.won) offlinegamecontroller->EndMatch(move.seat);
}

engine::Vec2 PawnController::StackedPosition(const PathObject& square, int pawnsAlready) const {
  const engine::Vec2 centre = square.Position();
  // With two pawns already there the offset is 12 board units, so 30 canvas units to the right;
  // from four pawns on it is 0.
  return {centre.x + rules::Board::StackOffset(pawnsAlready) * kBoardUnit, centre.y};
}

void PawnController::ShowLeavingYard(const rules::MoveResult& move) {
  Destination = StackedPosition(*Path[0], move.pawnsAlready);
  engine::Tweens().AnchorPos(gameObject(), Destination, kWalkSeconds);
  if (audiomanager) audiomanager->TokenMove();
  offlinegamecontroller->EnableDieAfterMove();
  offlinegamecontroller->startGame();
}

void PawnController::ShowWalk(const rules::MoveResult& move) {
  if (move.sixTurnStart) offlinegamecontroller->startGame();
  const PathObject& destination = *Path[move.toIndex];
  Destination = destination.Position();
  waypoints.clear();
  // Both ends are included: from index 10 to 13 gives four points, the first being the centre of
  // the square the pawn leaves.
  for (int index = move.fromIndex; index <= move.toIndex; ++index)
    waypoints.push_back(Path[index]->Position());
  engine::Sequence walk = engine::Tweens().NewSequence(gameObject());
  walk.Append(engine::Tweens().Path(gameObject(), waypoints, kWalkSeconds));
  // No slide is needed for an empty square, nor from four pawns on, where the offset is 0 and the
  // walk already ends at the centre.
  if (move.pawnsAlready >= 1 && move.pawnsAlready <= 3) {
    walk.Append(engine::Tweens().AnchorPos(
        gameObject(), StackedPosition(destination, move.pawnsAlready), kSlideSeconds));
  }
  StartCoroutine(MakePawnStepsSound(move.steps));

  if (move.arrived) {
    if (audiomanager) audiomanager->WinSoundPlay();
    if (offlinegamecontroller->isbot) offlinegamecontroller->startGame();
  }
  if (move.captured()) ShowCapture(move);
  // The pawn runs its own turn pass, so the next throw's clean-up does not cancel it.
  if (move.passTurn) StartCoroutine(offlinegamecontroller->changeTurnDelay());
  offlinegamecontroller->EnableDieAfterMove();
}

void PawnController::ShowCapture(const rules::MoveResult& move) {
  effects::TapVibration();
  if (audiomanager) audiomanager->KillSoundPlay();
  if (offlinegamecontroller->isbot) offlinegamecontroller->startGame();
  PawnController* victim = offlinegamecontroller->PawnByIndex(move.victim);
  std::vector<engine::Vec2> waypoint;
  // Steps backwards along the victim's own path: a victim at step 3 passes squares 3, 2, 1 and 0,
  // then its yard spot.
  for (int index = move.victimSteps; index >= 0; --index)
    waypoint.push_back(victim->Path[index]->Position());
  waypoint.push_back(victim->initialposition);
  victim->Destination = victim->initialposition;
  if (victim->captureMarker) victim->captureMarker->SetActive(true);
  // Runs on the capturing pawn, so the victim has to be passed in.
  StartCoroutine(Killpawnandmoveit(victim, std::move(waypoint)));
}

engine::Routine PawnController::MakePawnStepsSound(int steps) {
  // Keeps steps - 1 inside the six-entry interval table.
  if (steps < 1 || steps > 6) co_return;
  for (int step = 0; step < steps; ++step) {
    if (audiomanager) audiomanager->TokenMove();
    // No wait follows the last sound; a throw of 3 sounds at 0, 0.1 and 0.2 seconds.
    if (step + 1 < steps) co_await engine::WaitForSeconds{kStepSoundInterval[steps - 1]};
  }
}

engine::Routine PawnController::Killpawnandmoveit(PawnController* obj,
                                                  std::vector<engine::Vec2> waypoint) {
  co_await engine::WaitForSeconds{kWalkHomeDelay};
  // Done after the delay, so a tween started on the victim meanwhile cannot compete with the walk
  // home.
  engine::Tweens().KillAll(obj->gameObject());
  engine::Tweens().Path(obj->gameObject(), std::move(waypoint), kWalkHomeSeconds);
  co_await engine::WaitForSeconds{kCaptureMarkerAfterWalk};
  if (obj->captureMarker) obj->captureMarker->SetActive(false);
}

void PawnController::setProfilePic(engine::Image& image) {
  if (const auto gallery = record::GalleryPicture()) LoadSprite(gallery->string(), &image);
}

engine::SpritePtr PawnController::LoadSprite(const std::string& path, engine::Image* image) {
  if (path.empty()) return nullptr;
  engine::SpritePtr sprite = record::ReadPictureSprite(path);
  // When reading fails the image keeps the sprite it had, and the caller gets the null sprite
  // back.
  if (sprite && image) image->sprite = sprite;
  return sprite;
}
