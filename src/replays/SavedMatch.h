// One finished match as the replays file keeps it: when it ended, the local player's name then,
// the winning seat, the opponent's badge and figures as the player record held them, and the
// match's tape (session figures, die seed, every throw and move). Written as text: a few header
// lines, then the tape's own text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "match/rules/MatchTape.h"
#include "record/PrefKeys.h"

namespace replays {

// The record's keys an online match reads about its opponent (badge and figures): saved with
// the match and shown again by its replay.
inline constexpr std::array<const record::IntKey*, 7> kOpponentKeys = {
    &record::kBadgeOther,           &record::kOtherPlayerRank,    &record::kOthertotalgamesrand,
    &record::kOthergameswonrand,    &record::kOtherwinrationrand, &record::kOthertotalmoneyrand,
    &record::kOthercurrentmoneyrand};

struct SavedMatch {
  int64_t finishedAt = 0;  // seconds since 1970, UTC
  std::string player;      // the local player's name when the match was played
  int winner = 0;          // the seat that won, 1..4
  // The record's values the match read about its opponent, by key (badge and figures).
  std::map<std::string, int32_t, std::less<>> values;
  rules::MatchTape tape;

  bool operator==(const SavedMatch&) const = default;
};

struct SavedMatchReading {
  std::optional<SavedMatch> match;  // empty when the text was refused
  std::string error;                // why
};

std::string WriteSavedMatch(const SavedMatch& match);
// Refuses, with the reason, text that WriteSavedMatch could not have written, and a match that
// does not replay: a tape the rules refuse, or one that does not end with `winner`'s win.
SavedMatchReading ReadSavedMatch(std::string_view text);

}  // namespace replays
