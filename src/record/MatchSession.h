// What the menu hands to a match and the match hands back. It lives for the whole process on
// the one surviving AdsManager and is never stored: a fresh launch starts from these values.
// Components reach it through Session(), never through its owner.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace record {

// A saved match shown again on the match screen instead of a live match.
struct Replay {
  std::string savedMatch;  // the saved match's text, which the replay plays throw by throw
  // The player record's values as the live match read them (the opponent's number, badge and
  // figures), by key: the replay shows these instead of the record's.
  std::map<std::string, int32_t, std::less<>> values;
};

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
  // Set while the match scene shows a replay; a live match has none.
  std::optional<Replay> replay;
};

// The running game's session. Before its owner is up, or after it is gone, a blank session that
// forgets whatever is written to it, so readers see the defaults and writers change nothing.
MatchSession& Session();
// The owner makes its session the running one as it wakes, and lets go of it as it goes.
void HoldSession(MatchSession& session);
void ReleaseSession(const MatchSession& session);

}  // namespace record
