/*
 * Keeps one city card on show and places the stake from its price. Plus, Minus and OnEnable all
 * change the card through ShowCity, which also updates the step buttons.
 */
#include "menu/OnlineBetPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "menu/Launcher.h"

void OnlineBetPanel::OnEnable() {
  // ShowCity hides only the card at `currentcity`, so any others left active are hidden here.
  for (CityDataOnline* city : cities) city->gameObject().SetActive(false);
  ShowCity(0);
}

// The buttons keep the index in range; the clamp keeps it there even if a tap slips through.
void OnlineBetPanel::ShowCity(int index) {
  // An empty list must leave here: LastCity() would be -1, and std::clamp is undefined when its
  // upper bound lies below its lower one.
  if (cities.empty()) return;
  cities[static_cast<size_t>(currentcity)]->gameObject().SetActive(false);
  currentcity = std::clamp(index, 0, LastCity());
  cities[static_cast<size_t>(currentcity)]->gameObject().SetActive(true);
  if (MinusBtn) MinusBtn->interactable = currentcity > 0;
  if (PlusBtn) PlusBtn->interactable = currentcity < LastCity();
}

void OnlineBetPanel::Plus() { ShowCity(currentcity + 1); }

void OnlineBetPanel::Minus() { ShowCity(currentcity - 1); }

void OnlineBetPanel::play() {
  if (cities.empty()) return;
  _launcher = engine::Engine::Get().scenes.FindObjectOfType<Launcher>();
  if (_launcher)
    _launcher->BetPlacedNFindPlayerPanel(cities[static_cast<size_t>(currentcity)]->price);
}
