/*
 * Vibrates for a tap or a refusal only while the stored setting equals 1, and reads it at each
 * call so that a change takes effect at once.
 */
#include "shop/ShopFeedback.h"

#include "engine/Engine.h"
#include "platform/Vibration.h"
#include "record/PrefKeys.h"

namespace shop {

namespace {
bool VibrationOn() { return record::Get(engine::Prefs(), record::kPlayerVibration) == 1; }
}  // namespace

void TapVibration() {
  if (VibrationOn()) platform::Vibration::Get().Vibrate();
}

void RefusalVibration() {
  if (VibrationOn()) platform::Vibration::Get().VibrateError();
}

}  // namespace shop
