/*
 * Steps both clocks by one frame, counting a negative delta as zero; only game time is scaled.
 */
#include "engine/Time.h"

namespace engine {

void Time::Advance(double unscaledDelta) {
  if (unscaledDelta < 0) unscaledDelta = 0;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
