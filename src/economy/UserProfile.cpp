#include "economy/UserProfile.h"

#include <cmath>

#include "engine/Engine.h"
#include "record/NumberFormat.h"
#include "record/PrefKeys.h"

namespace {
void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

std::string UserProfile::WinRateText(int gamesPlayed, int gamesWon) {
  if (gamesPlayed == 0) return "0%";
  // Single precision, as the figure has always been computed; nearbyint rounds halves to even.
  const float rate = static_cast<float>(gamesWon) / static_cast<float>(gamesPlayed) * 100.0f;
  return std::to_string(static_cast<long>(std::nearbyint(rate))) + "%";
}

int UserProfile::RankFor(int gamesWon) {
  // A third never ends in an exact half, so adding one before dividing rounds to nearest.
  return gamesWon < 4 ? 1 : static_cast<int>((int64_t{gamesWon} + 1) / 3);
}

void UserProfile::updateProfileValues() {
  engine::PreferenceStore& store = engine::Prefs();
  const int played = record::Get(store, record::kGamesPlayed);
  const int won = record::Get(store, record::kGamesWon);
  SetText(TotalCoins, record::WithThousands(record::Get(store, record::kTotalCoins)));
  SetText(CurrentMoney, record::WithThousands(record::Get(store, record::kCoins)));
  SetText(GamesPlayed, std::to_string(played));
  SetText(GamesWon, std::to_string(won));
  SetText(WinRate, WinRateText(played, won));
  record::Set(store, record::kRank, RankFor(won));
  SetText(Rank, std::to_string(record::Get(store, record::kRank)));
}

void UserProfile::openprofilepanel() {
  updateProfileValues();
  SetText(MyName, record::Get(engine::Prefs(), record::kPlayerName));
  if (userpanel) userpanel->SetActive(true);
}
