// A handle to a sequence: tweens, intervals and callbacks on one timeline. The sequence owns
// the timing of the tweens put into it; build it in full before its first frame.
//
//   Tweens().NewSequence(gameObject())
//       .Append(Tweens().AnchorPos(coin, {0, 300}, 0.4))
//       .Join(Tweens().Fade(coinImage, 0, 0.4))
//       .AppendInterval(0.2)
//       .AppendCallback([this] { Land(); });
#pragma once

#include <functional>

#include "engine/Tween.h"
#include "engine/TweenHandle.h"

namespace engine {

class Sequence final : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  Sequence(std::weak_ptr<TweenRegistry> registry, TweenId id)
      : TweenHandle(std::move(registry), id) {}

  // Adds the tween (with its delay and loops) at the end of the timeline.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // Adds the tween alongside the last appended tween or interval, starting with it.
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  Sequence& AppendInterval(double seconds);
  // Calls `callback` when the timeline reaches the current end.
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  Sequence& Adopt(TweenId tween, TweenRecord::Placement placement);
};

}  // namespace engine
