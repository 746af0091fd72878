// One named animation of an Animator, defined in code: keyframed tracks on the animator's
// object ("" path) or on descendants by relative path, over a length in seconds.
//
//   AnimatorState show(0.4f);
//   show.Scale("", {{0, {0.6f, 0.6f}, Ease::OutBack}, {0.4f, {1, 1}}})
//       .GroupAlpha("", {{0, 0}, {0.2f, 1}})
//       .Active("Sparkle", {{0, false}, {0.3f, true}});
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/Ease.h"
#include "engine/Geometry.h"

namespace engine {

class GameObject;

// A value at a time; `ease` shapes the way from this key to the next.
template <typename T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

// A step key: the value holds from its time until the next key.
struct StepKey {
  float time = 0;
  bool value = false;
};

enum class AnimatedProperty { AnchoredPosition, Scale, Rotation, GraphicAlpha, GroupAlpha, Active };

class AnimatorState {
 public:
  struct Track {
    std::string path;
    AnimatedProperty property;
    std::variant<std::vector<Keyframe<Vec2>>, std::vector<Keyframe<float>>, std::vector<StepKey>>
        keys;
  };

  explicit AnimatorState(float length = 1, bool loop = false);

  float length;
  bool loop;

  AnimatorState& AnchorPos(std::string path, std::vector<Keyframe<Vec2>> keys);
  AnimatorState& Scale(std::string path, std::vector<Keyframe<Vec2>> keys);
  // Degrees, counter-clockwise.
  AnimatorState& Rotation(std::string path, std::vector<Keyframe<float>> keys);
  // Opacity 0..1 of the Graphic's colour on the object.
  AnimatorState& GraphicAlpha(std::string path, std::vector<Keyframe<float>> keys);
  // Alpha of the CanvasGroup on the object.
  AnimatorState& GroupAlpha(std::string path, std::vector<Keyframe<float>> keys);
  // The object's own active flag.
  AnimatorState& Active(std::string path, std::vector<StepKey> keys);

  const std::vector<Track>& tracks() const { return tracks_; }

  // Track values at `time`: before the first key the first value, after the last the last.
  static Vec2 Sample(const std::vector<Keyframe<Vec2>>& keys, float time);
  static float Sample(const std::vector<Keyframe<float>>& keys, float time);
  static bool Sample(const std::vector<StepKey>& keys, float time);

 private:
  template <typename Key>
  AnimatorState& AddTrack(std::string path, AnimatedProperty property, std::vector<Key> keys);

  std::vector<Track> tracks_;
};

}  // namespace engine
