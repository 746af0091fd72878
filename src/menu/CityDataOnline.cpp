/*
 * Fills a city card and keeps its player count moving. Start writes the prize and fee from the
 * stake level matching `price`, or from the plain figures when none matches, and draws the first
 * count into `rand`. OnEnable starts the counter only when connected; it waits briefly, shows
 * `rand`, then changes it at intervals.
 */
#include "menu/CityDataOnline.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "menu/Connectivity.h"
#include "record/NumberFormat.h"

namespace {
constexpr double kFirstShowDelay = 0.1;
constexpr double kDriftSeconds = 10;
}  // namespace

int CityDataOnline::DrawBelow(int min, int max) {
  // Range includes its upper end, hence max - 1: limits 240 and 1200 give 240 to 1199.
  return max <= min ? min : engine::Engine::Get().random.Range(min, max - 1);
}

// The card's labels are its first three children: prize, entry fee, players online.
engine::Label* CityDataOnline::LabelAt(int index) const {
  engine::GameObject* child = gameObject().Child(static_cast<size_t>(index));
  return child ? child->GetComponent<engine::Label>() : nullptr;
}

void CityDataOnline::Start() {
  OnlinePlayersText = LabelAt(2);
  rand = DrawBelow(MinimumPlayrs, MaximumPlayrs);
  engine::Label* prize = LabelAt(0);
  engine::Label* fee = LabelAt(1);
  const auto level = record::ByPrize(stakes, price);
  if (prize) prize->text = level ? std::string(level->prizeLabel) : record::WithThousands(price);
  if (fee)
    fee->text =
        level ? std::string(level->feeLabel) : "Entry Fee: " + record::WithThousands(price / 2);
}

void CityDataOnline::OnEnable() {
  if (menu::IsConnected()) StartCoroutine(PlayersCounter());
}

void CityDataOnline::ShowPlayers() {
  if (OnlinePlayersText) OnlinePlayersText->text = "Players Online: " + record::WithThousands(rand);
}

engine::Routine CityDataOnline::PlayersCounter() {
  co_await engine::WaitForSeconds{kFirstShowDelay};
  ShowPlayers();
  // The direction flips each round while the size is drawn anew, so the count swings instead of
  // climbing: 5000 might go up 700 to 5700, then down 300 to 5400.
  for (int direction = 1;; direction = -direction) {
    co_await engine::WaitForSeconds{kDriftSeconds};
    rand += direction * DrawBelow(kDriftMin, kDriftMax);
    ShowPlayers();
  }
}
