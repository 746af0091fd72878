// The city selector of the online match: one card at a time, stepped up and down, and the stake
// placed on the card on show.
#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "menu/CityDataOnline.h"

class Launcher;

class OnlineBetPanel : public engine::Component {
 public:
  std::vector<CityDataOnline*> cities;
  int currentcity = 0;
  engine::Button* PlusBtn = nullptr;
  engine::Button* MinusBtn = nullptr;
  Launcher* _launcher = nullptr;

  void Plus();
  void Minus();
  void play();

 protected:
  void OnEnable() override;

 private:
  int LastCity() const { return static_cast<int>(cities.size()) - 1; }
  void ShowCity(int index);
};
