// Animator states: track building and keyframe sampling.
#include "engine/AnimatorState.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/TweenMath.h"

namespace engine {

namespace {
// The last key at or before `time` (the first key when `time` is before it).
template <typename Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
  // Finds the first key later than the time and steps back one. With keys at 0, 0.2 and 0.4, a
  // time of 0.2 gives index 1. Keys must be sorted, and among keys of equal time the last one is
  // chosen.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

template <typename T>
T Blend(const std::vector<Keyframe<T>>& keys, float time) {
  if (keys.empty()) return T{};
  const size_t i = KeyAt(keys, time);
  // Holds the last key's value after the end and the first key's value before the start, and
  // returns a key's value unblended exactly at its time.
  if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
  const Keyframe<T>& a = keys[i];
  const Keyframe<T>& b = keys[i + 1];
  const float span = b.time - a.time;
  // With keys at 0 and 0.4, a time of 0.1 gives u = 0.25. The earlier key's ease then shapes that
  // fraction before the values are mixed.
  const float u = span > 0 ? (time - a.time) / span : 1;
  return Mix(a.value, b.value, Evaluate(a.ease, u));
}
}  // namespace

AnimatorState::AnimatorState(float length, bool loop)
    : length(std::max(0.0f, length)), loop(loop) {}

template <typename Key>
AnimatorState& AnimatorState::AddTrack(std::string path, AnimatedProperty property,
                                       std::vector<Key> keys) {
  // Dropping an empty track here means the object's property is left alone rather than written
  // with a default value each frame.
  if (keys.empty()) {
    spdlog::warn("animator track on '{}' has no keys; ignored", path);
    return *this;
  }
  // KeyAt searches by halves and relies on this order, so callers may list keys in any order.
  // Stability keeps keys of equal time as given, which allows a jump: with values 0 and 1 both at
  // 0.3, the track runs towards 0 and shows 1 from 0.3 on.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimatorState& AnimatorState::AnchorPos(std::string path, std::vector<Keyframe<Vec2>> keys) {
  return AddTrack(std::move(path), AnimatedProperty::AnchoredPosition, std::move(keys));
}

AnimatorState& AnimatorState::Scale(std::string path, std::vector<Keyframe<Vec2>> keys) {
  return AddTrack(std::move(path), AnimatedProperty::Scale, std::move(keys));
}

AnimatorState& AnimatorState::Rotation(std::string path, std::vector<Keyframe<float>> keys) {
  return AddTrack(std::move(path), AnimatedProperty::Rotation, std::move(keys));
}

AnimatorState& AnimatorState::GraphicAlpha(std::string path, std::vector<Keyframe<float>> keys) {
  return AddTrack(std::move(path), AnimatedProperty::GraphicAlpha, std::move(keys));
}

AnimatorState& AnimatorState::GroupAlpha(std::string path, std::vector<Keyframe<float>> keys) {
  return AddTrack(std::move(path), AnimatedProperty::GroupAlpha, std::move(keys));
}

AnimatorState& AnimatorState::Active(std::string path, std::vector<StepKey> keys) {
  return AddTrack(std::move(path), AnimatedProperty::Active, std::move(keys));
}

Vec2 AnimatorState::Sample(const std::vector<Keyframe<Vec2>>& keys, float time) {
  return Blend(keys, time);
}

float AnimatorState::Sample(const std::vector<Keyframe<float>>& keys, float time) {
  return Blend(keys, time);
}

bool AnimatorState::Sample(const std::vector<StepKey>& keys, float time) {
  // No blending: with false at 0 and true at 0.3, a time of 0.29 gives false and 0.3 gives true.
  return !keys.empty() && keys[KeyAt(keys, time)].value;
}

}  // namespace engine
