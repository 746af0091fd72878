// The achievements screen of the play-services games service: one row per achievement, locked,
// on its way (how far the record has come, with a bar) or unlocked with the day it was unlocked.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/ScrollArea.h"
#include "menu/PlayAchievements.h"
#include "menu/ScrollRows.h"

class AchievementsScreen : public engine::Component {
 public:
  enum class State { kLocked, kProgress, kUnlocked };
  struct Row {
    State state = State::kLocked;
    std::string status;  // "Locked", "7 / 20" or "Unlocked 2025-03-01"
    float fill = 0;      // how far, 0 to 1
  };

  engine::ScrollArea* list = nullptr;

  // What the row of `achievement` shows, from the service's record and the player record.
  static Row Describe(const menu::PlayAchievement& achievement);
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  std::optional<menu::ScrollRows> rows_;
};
