// Path tracks: straight or Catmull-Rom segments, timed by chord length.
#include "engine/PathTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/TweenMath.h"

namespace engine {

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The uniform Catmull-Rom curve between p1 (u = 0) and p2 (u = 1).
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}
}  // namespace

PathTrack::PathTrack(GameObject& object, std::vector<Vec2> points, PathType type)
    : object_(object), given_(std::move(points)), type_(type) {}

void PathTrack::Begin(bool from) {
  points_.clear();
  points_.push_back(object_.rect().anchoredPosition);
  points_.insert(points_.end(), given_.begin(), given_.end());
  if (from) std::reverse(points_.begin(), points_.end());
  reached_.assign(points_.size(), 0);
  for (size_t i = 1; i < points_.size(); ++i)
    reached_[i] = reached_[i - 1] + Distance(points_[i - 1], points_[i]);
  const float total = reached_.back();
  for (float& r : reached_) r = total > 0 ? r / total : 1;
}

void PathTrack::Apply(float t, bool snap) {
  const Vec2 p = PointAt(t);
  object_.rect().anchoredPosition = snap ? Snap(p) : p;
}

Vec2 PathTrack::Point(long index) const {
  return points_[static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(points_.size()) - 1))];
}

Vec2 PathTrack::PointAt(float t) const {
  // The ends exactly, whatever the rounding of the curve.
  if (t == 0) return points_.front();
  if (t == 1 || points_.size() == 1) return points_.back();
  // The last segment starting at or before t; overshooting eases extrapolate the end segments.
  size_t i = 0;
  while (i + 2 < points_.size() && reached_[i + 1] <= t) ++i;
  const float share = reached_[i + 1] - reached_[i];
  if (share <= 0) return points_[i + 1];
  const float u = (t - reached_[i]) / share;
  if (type_ == PathType::Linear) return Mix(points_[i], points_[i + 1], u);
  const long k = static_cast<long>(i);
  return CatmullRom(Point(k - 1), Point(k), Point(k + 1), Point(k + 2), u);
}

}  // namespace engine
