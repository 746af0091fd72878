/*
 * Reads the balance through a new wallet at each enable; without a label it does nothing.
 */
#include "shop/CurrentCoins.h"

#include "engine/Engine.h"
#include "record/NumberFormat.h"
#include "record/Wallet.h"

void CurrentCoins::OnEnable() {
  if (!CoinText) return;
  const record::Wallet wallet(engine::Prefs());
  CoinText->text =
      "Current Coins: " + record::WithThousands(wallet.Balance(record::Currency::kCoins));
}
