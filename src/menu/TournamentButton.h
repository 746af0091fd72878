// One tournament card: its prize and entry fee from the total prize, and an invented count of
// players that changes every few seconds while the card shows.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Label.h"

class TournamentButton : public engine::Component {
 public:
  static constexpr double kPlayersSeconds = 10;

  int TotalPrize = 0;
  int MinPlayers = 0;
  int MaxPlayrs = 0;  // excluded

  // The card's figures: an eighth of the total prize to enter, six of those eighths to win.
  int EntryFee() const { return TotalPrize / 8; }
  int64_t Prize() const { return int64_t{EntryFee()} * 6; }
  void ComingSoonToast();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  // The labels sit at fixed places among the card's children.
  engine::Label* LabelAt(size_t child) const;
  engine::Routine PlayersCounter();

  engine::Label* Prize_ = nullptr;
  engine::Label* Players_ = nullptr;
  engine::Label* EntryFees_ = nullptr;
};
