// What it costs to start a match against the computer, taken by the one check the menu and the
// match screen's restart share.
#pragma once

#include "engine/PreferenceStore.h"

namespace economy {

// Takes the entry fee and counts a game played, both or neither. False, with nothing changed,
// when the coins are short or the record could not be written.
bool StakeComputerMatch(engine::PreferenceStore& store);

}  // namespace economy
