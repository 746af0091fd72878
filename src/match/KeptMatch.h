// The unfinished local or computer match kept in the store, so that closing the window, a crash
// or a kill does not lose it: its tape is written after every throw and move, read back at the
// next start and replayed through the rules to where it stood.
#pragma once

#include <optional>

#include "engine/PreferenceStore.h"
#include "match/rules/MatchReplay.h"
#include "match/rules/MatchTape.h"

// A kept match read back and replayed to its last throw.
struct ResumableMatch {
  rules::MatchTape tape;
  rules::ReplayedMatch replayed;
};

class KeptMatch {
 public:
  explicit KeptMatch(engine::PreferenceStore& store) : store_(store) {}

  // Writes the tape over the kept one in one store transaction; joins one already open.
  bool Keep(const rules::MatchTape& tape);
  // No match is kept any more; joins an open transaction, as a win's payout does.
  bool Forget();
  bool Has() const;
  // The kept match, replayed. One that cannot be read or replayed, one that is decided and an
  // online one (never kept on purpose) are forgotten with a log line, and nothing is offered.
  std::optional<ResumableMatch> Load();

 private:
  engine::PreferenceStore& store_;
};
