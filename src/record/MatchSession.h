// What the menu hands to a match and the match hands back. It lives for the whole process on
// the one surviving AdsManager and is never stored: a fresh launch starts from these values.
// Components reach it through Session(), never through its owner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace record {

struct MatchSession {
  int32_t playercount = 0;
  bool isbot = false;
  int32_t botSelectedNum = 1;
  bool isOnlinneMode = false;
  int32_t betamount = 0;
  bool GameFinished = false;
  bool RewardGiven = false;
  // The menu asks the match to go on from the kept match instead of starting afresh.
  bool resumeKept = false;
  std::vector<std::string> MusicsLinks;
};

// The running game's session. Before its owner is up, or after it is gone, a blank session that
// forgets whatever is written to it, so readers see the defaults and writers change nothing.
MatchSession& Session();
// The owner makes its session the running one as it wakes, and lets go of it as it goes.
void HoldSession(MatchSession& session);
void ReleaseSession(const MatchSession& session);

}  // namespace record
