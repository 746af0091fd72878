/*
 * Shows the chosen level's tick, hides the others and stores the choice in the session; a value
 * out of range changes neither.
 */
#include "menu/ComputerPlayPanel.h"

#include <array>

#include "record/MatchSession.h"

void ComputerPlayPanel::ChangeBotSprite(int val) {
  const std::array ticks{TickEasy, TickHard, TickPro};
  if (val < 1 || val > static_cast<int>(ticks.size())) return;
  for (int level = 1; level <= static_cast<int>(ticks.size()); ++level)
    if (ticks[level - 1]) ticks[level - 1]->SetActive(level == val);
  record::Session().botSelectedNum = val;
}
