// The one door to the running game's session.
#include "record/MatchSession.h"

namespace record {

namespace {
MatchSession* held = nullptr;
}  // namespace

MatchSession& Session() {
  if (held) return *held;
  static MatchSession blank;
  blank = MatchSession{};
  return blank;
}

void HoldSession(MatchSession& session) { held = &session; }

void ReleaseSession(const MatchSession& session) {
  if (held == &session) held = nullptr;
}

}  // namespace record
