/*
 * Reads the stored coins and tournament fee each time the panel is enabled and writes them to
 * whichever labels are set, without changing the store.
 */
#include "menu/TournamentJoinPanel.h"

#include "engine/Engine.h"
#include "record/NumberFormat.h"
#include "record/PrefKeys.h"

void TournamentJoinPanel::OnEnable() {
  const engine::PreferenceStore& store = engine::Prefs();
  const int64_t fee = record::Get(store, record::kTournamentAmount);
  if (CurrentCoins)
    CurrentCoins->text =
        "Current Coins : " + record::WithThousands(record::Get(store, record::kCoins));
  if (EntryFee) EntryFee->text = "Entry Fee : " + record::WithThousands(fee);
  // Six times the fee, the ratio TournamentButton uses: 125 gives 750.
  if (WinPrize) WinPrize->text = "Prize Amount : " + record::WithThousands(6 * fee);
}
