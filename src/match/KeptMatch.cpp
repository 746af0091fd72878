// The kept match: its tape in the store, written, read back and replayed.
#include "match/KeptMatch.h"

#include <spdlog/spdlog.h>

#include "record/PrefKeys.h"

bool KeptMatch::Keep(const rules::MatchTape& tape) {
  const std::string text = rules::WriteTape(tape);
  return store_.Transaction([&] { record::Set(store_, record::kKeptMatch, text); });
}

// With nothing kept this succeeds without a delete, so false means a stored match could not be
// removed.
bool KeptMatch::Forget() { return !Has() || record::Delete(store_, record::kKeptMatch); }

bool KeptMatch::Has() const { return record::Has(store_, record::kKeptMatch); }

std::optional<ResumableMatch> KeptMatch::Load() {
  if (!Has()) return std::nullopt;
  // Every rejection goes through here, so a bad tape is dropped at once and not offered again by
  // the next `Load`.
  const auto discard = [this](std::string_view why) -> std::optional<ResumableMatch> {
    spdlog::warn("the kept match is discarded: {}", why);
    Forget();
    return std::nullopt;
  };
  rules::TapeReading reading = rules::ReadTape(record::Get(store_, record::kKeptMatch));
  if (!reading.tape) return discard(reading.error);
  if (reading.tape->mode == rules::MatchMode::kOnline) return discard("an online match");
  rules::ReplayedMatch replayed = rules::ReplayTape(*reading.tape);
  if (!replayed.ok()) return discard(replayed.error);
  // The tape holds throws and moves, so the winner is known only from the replayed state.
  if (replayed.state.winner != 0) return discard("the match is decided");
  // The tape is moved out only now, after the replay has read it.
  return ResumableMatch{std::move(*reading.tape), std::move(replayed)};
}
