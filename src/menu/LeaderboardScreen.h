// The leaderboard screen of the play-services games service: the player's kept score among
// simulated players whose names and scores follow from a seed, so the table reads the same on
// every visit, best first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ScrollArea.h"
#include "menu/ScrollRows.h"

class LeaderboardScreen : public engine::Component {
 public:
  struct Entry {
    std::string name;
    int64_t score = 0;
    bool player = false;
  };
  static constexpr int64_t kLowestScore = 20'000;
  static constexpr int64_t kHighestScore = 400'000'000;

  engine::ScrollArea* list = nullptr;
  std::span<const std::string_view> names;
  uint64_t seed = 0;
  int simulatedRows = 30;

  // `count` players with distinct names (as far as the names go) and scores spread evenly on a
  // log scale, best first.
  static std::vector<Entry> Simulated(uint64_t seed, std::span<const std::string_view> names,
                                      int count);
  // The table with the player's row among the others: ahead of lower scores, behind equal ones.
  static std::vector<Entry> Ranked(std::vector<Entry> others, Entry player);
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  std::optional<menu::ScrollRows> rows_;
};
