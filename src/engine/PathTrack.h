// A tween track along a path: from the object's anchored position through the given points,
// each segment taking a share of the time proportional to its length.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/TweenTrack.h"

namespace engine {

class GameObject;

enum class PathType {
  Linear,      // straight segments
  CatmullRom,  // a smooth curve through the same points
};

class PathTrack final : public TweenTrack {
 public:
  PathTrack(GameObject& object, std::vector<Vec2> points, PathType type);

  void Begin(bool from) override;
  void Apply(float t, bool snap) override;

 private:
  Vec2 PointAt(float t) const;
  Vec2 Point(long index) const;

  GameObject& object_;
  std::vector<Vec2> given_;
  PathType type_;
  std::vector<Vec2> points_;    // the start, then the given points
  std::vector<float> reached_;  // fraction of the whole length at each point
};

}  // namespace engine
