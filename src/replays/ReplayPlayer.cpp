// Playing a saved match throw by throw.
#include "replays/ReplayPlayer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "match/OfflineGameController.h"
#include "match/PawnController.h"
#include "match/rules/MatchReplay.h"
#include "record/MatchSession.h"

namespace replays {

namespace {

// After a throw: the result display (0.45 s) and a moment to see the offered pawns.
constexpr double kChoiceAfter = 0.8;
// After a throw has settled, so its walk ends before the next throw.
constexpr double kBetweenThrows = 0.5;

engine::Time& Clock() { return engine::Engine::Get().time; }

}  // namespace

int ReplayPlayer::total() const {
  return match_ ? static_cast<int>(match_->tape.throws.size()) : 0;
}

void ReplayPlayer::Start() {
  const std::optional<record::Replay>& replay = record::Session().replay;
  if (!replay || !controller) return Refuse("no saved match to replay");
  SavedMatchReading reading = ReadSavedMatch(replay->savedMatch);
  if (!reading.match) return Refuse(reading.error);
  match_ = std::move(reading.match);
}

void ReplayPlayer::Refuse(std::string why) {
  spdlog::error("the replay is damaged: {}", why);
  damage_ = std::move(why);
  playing_ = false;
  StopCoroutine(run_);
  ShowStatus();
}

void ReplayPlayer::Update() {
  // The first frame's updates come after every start, the match controller's too, so the
  // replay's first position is not undone by the controller's own start.
  if (!begun_ && match_) {
    begun_ = true;
    ShowThrows(0);
    TogglePlay();
  }
  // The game's time scale is the replay's speed; a pause panel that froze time keeps it frozen.
  if (Clock().timeScale() != 0 && Clock().timeScale() != speed()) Clock().setTimeScale(speed());
}

void ReplayPlayer::OnDestroy() {
  Clock().setTimeScale(1);
  record::Session().replay.reset();
}

void ReplayPlayer::TogglePlay() {
  if (!damage_.empty() || !match_) return;
  playing_ = !playing_ && shown_ < total();
  if (playing_ && !IsRunning(run_)) run_ = StartCoroutine(PlayOn());
  ShowStatus();
}

void ReplayPlayer::StepForward() {
  if (!damage_.empty() || !match_ || IsRunning(run_) || shown_ >= total()) return;
  run_ = StartCoroutine(PlayOn());
}

void ReplayPlayer::StepBack() {
  if (!damage_.empty() || !match_) return;
  // A throw under way is undone; otherwise the last one shown.
  const int back = IsRunning(run_) ? shown_ : shown_ - 1;
  playing_ = false;
  StopCoroutine(run_);
  ShowThrows(std::max(back, 0));
}

void ReplayPlayer::NextSpeed() {
  speedIndex_ = (speedIndex_ + 1) % kSpeeds.size();
  if (Clock().timeScale() != 0) Clock().setTimeScale(speed());
  ShowStatus();
}

void ReplayPlayer::ShowThrows(int throws) {
  rules::ReplayedMatch position = rules::ReplayTape(match_->tape, static_cast<size_t>(throws));
  if (!position.ok()) return Refuse(position.error);
  controller->ShowPosition(match_->tape.seed, std::move(position));
  shown_ = throws;
  ShowStatus();
}

bool ReplayPlayer::Settled() const {
  const rules::Phase phase = controller->state().phase;
  return phase == rules::Phase::kAwaitThrow || phase == rules::Phase::kOver;
}

engine::Routine ReplayPlayer::PlayOn() {
  for (;;) {
    const rules::PlayedThrow played = match_->tape.throws[static_cast<size_t>(shown_)];
    controller->ReplayThrow(played);
    co_await engine::WaitForSeconds{kChoiceAfter};
    if (controller->state().phase == rules::Phase::kAwaitMove && played.pawn >= 0)
      controller->PawnsOf(played.seat)[played.pawn]->MakePawnMove();
    while (!Settled()) co_await engine::NextFrame{};
    if (controller->history().size() != static_cast<size_t>(shown_ + 1) ||
        controller->history().back() != played) {
      Refuse(fmt::format("throw {} does not play as it was saved", shown_ + 1));
      co_return;
    }
    ++shown_;
    if (shown_ == total()) playing_ = false;
    ShowStatus();
    if (!playing_) co_return;
    co_await engine::WaitForSeconds{kBetweenThrows};
    if (!playing_) co_return;
  }
}

std::string ReplayPlayer::ResultLine() const {
  return fmt::format("{} won", WinnerName(*match_, names));
}

void ReplayPlayer::ShowStatus() {
  if (statusText) {
    if (!damage_.empty()) {
      statusText->text = "This replay is damaged and cannot be played";
    } else if (shown_ == total()) {
      statusText->text = fmt::format("Throw {} of {}: {}", shown_, total(), ResultLine());
    } else {
      statusText->text = fmt::format("Replay: throw {} of {}", shown_, total());
    }
  }
  if (playText) playText->text = playing_ ? "Pause" : "Play";
  if (speedText) speedText->text = fmt::format("x{}", speed());
}

}  // namespace replays
