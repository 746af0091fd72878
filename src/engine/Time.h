// Game time and real time of the current frame. Only the backend reads a clock; the engine
// advances this by the delta it is given, so tests drive time exactly.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Advances both clocks by one frame of `unscaledDelta` real seconds.
  void Advance(double unscaledDelta);

  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  uint64_t frameCount() const { return frameCount_; }

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double timeScale_ = 1;
  uint64_t frameCount_ = 0;
};

}  // namespace engine
