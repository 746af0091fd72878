// Whatever shows the player's coins and must show a new balance after a payout (the menu hub's
// coin counter); payouts made outside it tell it through this.
#pragma once

class CoinDisplay {
 public:
  virtual ~CoinDisplay() = default;
  virtual void RefreshCoins() = 0;
};
