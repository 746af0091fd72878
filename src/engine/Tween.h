// A handle to one tween made by the TweenManager: chain its options, hold it, kill it.
//
//   Tweens().AnchorPos(panel, {0, 0}, 0.5).SetEase(Ease::OutBack).SetSnapping().OnComplete(done);
#pragma once

#include "engine/TweenHandle.h"

namespace engine {

class Tween final : public TweenHandle<Tween> {
 public:
  // An empty handle: never active.
  Tween() = default;
  Tween(std::weak_ptr<TweenRegistry> registry, TweenId id) : TweenHandle(std::move(registry), id) {}

  // Rounds the written value to whole units (positions that must land on whole canvas units).
  Tween& SetSnapping(bool snapping = true) {
    return Edit([snapping](TweenRecord& r) { r.snapping = snapping; });
  }
  // Runs from the given value to the current one instead (both read when it starts).
  Tween& From() {
    return Edit([](TweenRecord& r) { r.from = true; });
  }
};

}  // namespace engine
