// A tween track over one value reached through a getter and a setter, with the end resolved
// when the tween starts (a canvas point becomes an anchored position only then).
#pragma once

#include <memory>
#include <utility>

#include "engine/TweenMath.h"
#include "engine/TweenTrack.h"

namespace engine {

template <typename T, typename Get, typename Set, typename End>
class PropertyTrack final : public TweenTrack {
 public:
  PropertyTrack(Get get, Set set, End end)
      : get_(std::move(get)), set_(std::move(set)), end_(std::move(end)) {}

  void Begin(bool from) override {
    start_ = get_();
    target_ = end_();
    if (from) std::swap(start_, target_);
  }
  void Apply(float t, bool snap) override {
    const T value = Mix(start_, target_, t);
    set_(snap ? Snap(value) : value);
  }

 private:
  Get get_;
  Set set_;
  End end_;
  T start_{};
  T target_{};
};

template <typename T, typename Get, typename Set, typename End>
std::unique_ptr<TweenTrack> MakePropertyTrack(Get get, Set set, End end) {
  return std::make_unique<PropertyTrack<T, Get, Set, End>>(std::move(get), std::move(set),
                                                           std::move(end));
}

}  // namespace engine
