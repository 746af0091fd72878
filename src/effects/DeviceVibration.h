// The game's vibrations, each only while the player's vibration setting is on: every caller
// comes through here, so switching vibration off silences all of them at once.
#pragma once

namespace effects {

// A short pulse: a tap, a turn start, a capture.
void TapVibration();
// The refusal pattern: a payment, a connection or an action refused.
void RefusalVibration();

}  // namespace effects
