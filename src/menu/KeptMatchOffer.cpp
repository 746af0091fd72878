// The offer of the kept match on the home screen.
#include "menu/KeptMatchOffer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

#include "engine/Engine.h"
#include "menu/Launcher.h"
#include "record/MatchSession.h"
#include "record/SceneNames.h"

namespace {

// "Vs Computer: 42 throws played", the line that tells the player which match waits.
std::string Summary(const ResumableMatch& kept) {
  const int throws = kept.replayed.throws();
  const std::string played = fmt::format("{} {} played", throws, throws == 1 ? "throw" : "throws");
  if (kept.tape.mode == rules::MatchMode::kComputer) return "Vs Computer: " + played;
  return fmt::format("Pass & Play, {} players: {}", kept.tape.players, played);
}

}  // namespace

void KeptMatchOffer::Start() {
  kept_ = KeptMatch(engine::Prefs()).Load();
  if (panel) panel->SetActive(kept_.has_value());
  if (kept_ && summary) summary->text = Summary(*kept_);
}

// The session is the kept match's, and the match screen takes it up from the store; the fee
// was paid when the match began.
void KeptMatchOffer::ResumeMatch() {
  if (!kept_) return;
  record::MatchSession& session = record::Session();
  session.playercount = kept_->tape.players;
  session.isbot = kept_->tape.mode == rules::MatchMode::kComputer;
  session.isOnlinneMode = false;
  session.botSelectedNum = kept_->tape.opponent;
  session.betamount = 0;
  session.GameFinished = false;
  session.resumeKept = true;
  spdlog::info("resuming the kept match after {} throws", kept_->replayed.throws());
  Close();
  if (launcher) launcher->ShowLoadingScreenFor(record::kGameOffline);
}

void KeptMatchOffer::DiscardMatch() {
  if (!KeptMatch(engine::Prefs()).Forget()) spdlog::warn("the kept match could not be discarded");
  spdlog::info("the kept match is discarded by the player");
  Close();
}

void KeptMatchOffer::Close() {
  kept_.reset();
  if (panel) panel->SetActive(false);
}
