// The simulated leaderboard and its rows.
#include "menu/LeaderboardScreen.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "menu/PlayAchievements.h"
#include "platform/PlayServices.h"
#include "record/NumberFormat.h"
#include "record/PrefKeys.h"

namespace {

constexpr float kRowHeight = 110;
constexpr engine::Color kOtherTint{255, 255, 255, 220};
constexpr engine::Color kPlayerTint{255, 214, 102, 255};

// A real in [0, 1) from the generator's bits, the same on every standard library.
double Unit(std::mt19937_64& bits) { return static_cast<double>(bits() >> 11) * 0x1.0p-53; }

}  // namespace

// Shuffles the name indices, draws one score per row and sorts. One generator feeds both steps, so
// the sequence of draws is part of the result: an extra draw, or a different number of names,
// changes the table for the same seed.
std::vector<LeaderboardScreen::Entry> LeaderboardScreen::Simulated(
    uint64_t seed, std::span<const std::string_view> names, int count) {
  std::mt19937_64 bits(seed);
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  // A Fisher-Yates shuffle written out by hand: std::shuffle may use the generator differently in
  // each standard library, which would change the table for a seed.
  for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[bits() % i]);
  const double low = std::log(static_cast<double>(kLowestScore));
  const double high = std::log(static_cast<double>(kHighestScore));
  std::vector<Entry> entries;
  for (int i = 0; i < count && !names.empty(); ++i) {
    // Interpolates between the logarithms and then undoes them: a draw of 0.5 gives the geometric
    // mean, about 2,828,427, not the roughly 200 million halfway on a plain scale.
    const auto score = static_cast<int64_t>(std::exp(low + (high - low) * Unit(bits)));
    // Names repeat once the rows outnumber them: with 12 names, row 12 takes the same name as row
    // 0.
    entries.push_back({std::string(names[order[static_cast<size_t>(i) % order.size()]]), score});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  return entries;
}

std::vector<LeaderboardScreen::Entry> LeaderboardScreen::Ranked(std::vector<Entry> others,
                                                                Entry player) {
  player.player = true;
  // Needs `others` best first. With 900, 500, 500, 100 and a player at 500 the search stops at
  // 100, so the player becomes rank 4; with no lower score the row goes last.
  const auto at = std::find_if(others.begin(), others.end(),
                               [&](const Entry& other) { return other.score < player.score; });
  others.insert(at, std::move(player));
  return others;
}

void LeaderboardScreen::Refresh() {
  if (!rows_) rows_.emplace(list, kRowHeight);
  const engine::PreferenceStore& store = engine::Prefs();
  // Without a kept score the player counts as 0 and lands below the simulated rows.
  const int64_t kept =
      platform::PlayServices::Get().BestScore(menu::PlayAchievements::kLeaderboard).value_or(0);
  const std::vector<Entry> table = Ranked(Simulated(seed, names, simulatedRows),
                                          {record::Get(store, record::kPlayerName), kept});
  if (!rows_->Reset(table.size())) return;
  size_t playerRow = 0;
  for (size_t index = 0; index < table.size(); ++index) {
    const Entry& entry = table[index];
    if (entry.player) playerRow = index;
    engine::GameObject& row = rows_->AddRow(index, entry.player ? kPlayerTint : kOtherTint);
    rows_->AddCell(row, {"Rank", std::to_string(index + 1), 42, 20, 100, 0, engine::HAlign::Right})
        .bold = true;
    rows_->AddCell(row, {"Name", entry.player ? entry.name + " (you)" : entry.name, 42, 150, 420})
        .bold = entry.player;
    rows_->AddCell(
        row, {"Score", record::WithThousands(entry.score), 42, 590, 290, 0, engine::HAlign::Right});
  }
  rows_->ShowRow(playerRow);
}
