// What one tween animates: it reads its start when the tween starts and writes eased values.
#pragma once

namespace engine {

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Reads the start value (and resolves the end); `from` swaps them, so the tween runs from
  // its given value back to the current one.
  virtual void Begin(bool from) = 0;
  // Writes the value at eased progress t (0 the start, 1 the end; may overshoot).
  virtual void Apply(float t, bool snap) = 0;
};

}  // namespace engine
