#include "effects/DeviceVibration.h"

#include "engine/Engine.h"
#include "platform/Vibration.h"
#include "record/PrefKeys.h"

namespace effects {

namespace {
// Read at every call, so a change in the settings applies to the next vibration.
bool VibrationOn() { return record::Get(engine::Prefs(), record::kPlayerVibration) == 1; }
}  // namespace

void TapVibration() {
  if (VibrationOn()) platform::Vibration::Get().Vibrate();
}

void RefusalVibration() {
  if (VibrationOn()) platform::Vibration::Get().VibrateError();
}

}  // namespace effects
