// Tweens of objects over time, advanced after the components' updates. Every tween is bound to
// its object and dies silently (no callbacks) when the object is destroyed. Game-time tweens
// stop at time scale 0 (the match pause); SetUnscaled() ones run on real time.
//
//   Tweens().AnchorPos(panel, {0, 0}, 0.5).SetEase(Ease::OutBack).SetSnapping();
//   Tweens().Move(coin, target.LocalToCanvas().Apply({0, 0}), 1.2).OnComplete([&] { Pool(coin); });
//   Tweens().Path(pawn, waypoints, 1.0).SetEase(Ease::Linear);
//
// Start values are read when a tween starts (after its delay), not when it is made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/PathTrack.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Graphic;
class TweenRegistry;
class TweenTrack;

class TweenManager final : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;

  // The object's anchored position.
  Tween AnchorPos(GameObject& object, Vec2 to, double duration);
  // The object's pivot to a point of the canvas; converted through its parent's canvas
  // mapping when the tween starts, then run as an anchored-position tween.
  Tween Move(GameObject& object, Vec2 canvasTo, double duration);
  Tween Scale(GameObject& object, Vec2 to, double duration);
  Tween Scale(GameObject& object, float to, double duration);
  // Local rotation in degrees, counter-clockwise.
  Tween Rotate(GameObject& object, float toDegrees, double duration);
  // Opacity from 0 to 1: the alpha of the graphic's colour, or the group's alpha.
  Tween Fade(Graphic& graphic, float to, double duration);
  Tween Fade(CanvasGroup& group, float to, double duration);
  Tween ColorTo(Graphic& graphic, Color to, double duration);
  // A number handed to `setter` every frame; bound to `owner`'s lifetime.
  Tween Value(const GameObject& owner, float from, float to, double duration,
              std::function<void(float)> setter);
  // Anchored positions visited in order, from where the object is when the tween starts.
  Tween Path(GameObject& object, std::vector<Vec2> points, double duration,
             PathType type = PathType::Linear);
  // An empty sequence; it and its callbacks are bound to `owner`'s lifetime.
  Sequence NewSequence(const GameObject& owner);

  // Ends every tween of the object (nested ones too), completing them if asked; returns how many.
  int KillAll(const GameObject& object, bool complete = false);
  // Top-level tweens and sequences still playing.
  size_t ActiveCount() const;

  void AfterUpdate() override;

 private:
  Tween Make(const GameObject& target, double duration, std::unique_ptr<TweenTrack> track);

  std::shared_ptr<TweenRegistry> registry_;
};

// The tween manager of the current engine, added to it on first use.
TweenManager& Tweens();

}  // namespace engine
