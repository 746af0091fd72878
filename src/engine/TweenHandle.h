// The controls shared by Tween and Sequence handles. A handle is an id: it stays safe to hold
// and to call after its tween ended, or after the manager itself is gone (calls do nothing).
//
// Options are best set right after the tween is made, before its first frame (and before it
// is appended to a sequence, which fixes its timing then).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Ease.h"
#include "engine/TweenRecord.h"
#include "engine/TweenRegistry.h"

namespace engine {

template <typename Self>
class TweenHandle {
 public:
  TweenId id() const { return id_; }
  // Playing: not finished, not killed, and its object still there.
  bool IsActive() const { return Live() != nullptr; }

  // Tweens start with OutQuad, sequences with Linear (a sequence eases its whole timeline).
  Self& SetEase(Ease ease) {
    return Edit([ease](TweenRecord& r) { r.ease = ease; });
  }
  // Waits this long before reading its start values and moving.
  Self& SetDelay(double seconds) {
    return Edit([seconds](TweenRecord& r) { r.delay = std::max(0.0, seconds); });
  }
  // Plays `loops` times (-1: forever). Yoyo runs every other loop backwards.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Edit([loops, type](TweenRecord& r) {
      r.loops = loops < 0 ? -1 : std::max(loops, 1);
      r.loopType = type;
    });
  }
  // Runs on real time, so time scale 0 (the match pause) does not stop it.
  Self& SetUnscaled(bool unscaled = true) {
    return Edit([unscaled](TweenRecord& r) { r.unscaled = unscaled; });
  }
  // Called once when the last loop ends (or on Complete), never when killed or orphaned.
  Self& OnComplete(std::function<void()> callback) {
    return Edit([&callback](TweenRecord& r) { r.onComplete = std::move(callback); });
  }
  // Called on every frame the tween moves, after it has written its values.
  Self& OnUpdate(std::function<void()> callback) {
    return Edit([&callback](TweenRecord& r) { r.onUpdate = std::move(callback); });
  }

  // Stops the tween where it is; with `complete`, jumps to the end and calls OnComplete.
  void Kill(bool complete = false) {
    if (TweenRecord* r = Live()) r->Kill(complete);
  }
  void Complete() { Kill(true); }

 protected:
  TweenHandle() = default;
  TweenHandle(std::weak_ptr<TweenRegistry> registry, TweenId id)
      : registry_(std::move(registry)), id_(id) {}

  TweenRecord* Live() const {
    const auto registry = registry_.lock();
    return registry ? registry->Find(id_) : nullptr;
  }
  template <typename Change>
  Self& Edit(Change change) {
    if (TweenRecord* r = Live()) change(*r);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenRegistry> registry_;
  TweenId id_ = 0;
};

}  // namespace engine
