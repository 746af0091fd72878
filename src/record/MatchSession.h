// What the menu hands to a match and the match hands back. It lives for the whole process on
// the one surviving AdsManager and is never stored: a fresh launch starts from these values.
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
  std::vector<std::string> MusicsLinks;
};

}  // namespace record
