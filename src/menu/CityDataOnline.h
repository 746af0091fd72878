// One city card of the online bet panel: its prize, its entry fee and an invented count of
// players online that drifts while the card shows.
#pragma once

#include <span>

#include "engine/Component.h"
#include "engine/Label.h"
#include "record/Prizes.h"

class CityDataOnline : public engine::Component {
 public:
  static constexpr int kDriftMin = 240;
  static constexpr int kDriftMax = 1200;  // excluded

  int price = 0;
  int MinimumPlayrs = 0;
  int MaximumPlayrs = 0;  // excluded from the starting draw
  engine::Label* OnlinePlayersText = nullptr;
  int rand = 0;
  // The stake levels whose short labels replace the plain figures.
  std::span<const record::StakeLevel> stakes;

  // A whole number from [min, max); min itself when the range is empty.
  static int DrawBelow(int min, int max);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Label* LabelAt(int index) const;
  void ShowPlayers();
  engine::Routine PlayersCounter();
};
