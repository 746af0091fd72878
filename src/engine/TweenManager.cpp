// The tween service: makes tracks for the kinds of tween and steps the registry every frame.
#include "engine/TweenManager.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PropertyTrack.h"
#include "engine/TweenRegistry.h"
#include "engine/TweenTrack.h"

namespace engine {

namespace {
// Wraps a value known when the tween is made as the getter that a track expects.
template <typename T>
auto Fixed(T value) {
  return [value] { return value; };
}

// A track over the field that `field()` returns, to the value `end()` gives at the start.
template <typename T, typename Field, typename End>
std::unique_ptr<TweenTrack> FieldTrack(Field field, End end) {
  // The setter writes through the reference that `field()` returns, so the callers' lambdas spell
  // out a reference return type; by default a lambda would return a copy.
  return MakePropertyTrack<T>([field] { return field(); }, [field](T v) { field() = v; },
                              std::move(end));
}
}  // namespace

// Shared so that handles can hold weak pointers: once the manager is gone their lock fails and
// their calls do nothing.
TweenManager::TweenManager() : registry_(std::make_shared<TweenRegistry>()) {}
TweenManager::~TweenManager() = default;

// The registry owns the record, and the returned handle carries only the id. The record is running
// from here on, so options and nesting belong before the next AfterUpdate().
Tween TweenManager::Make(const GameObject& target, double duration,
                         std::unique_ptr<TweenTrack> track) {
  const TweenId id = registry_->NextId();
  registry_->Add(std::make_unique<TweenRecord>(id, target, std::move(track), duration));
  return Tween(registry_, id);
}

Tween TweenManager::AnchorPos(GameObject& object, Vec2 to, double duration) {
  // The track's closures keep this raw pointer; TweenRecord::PlayTo checks the object's life token
  // before it applies the track.
  RectTransform* rect = &object.rect();
  return Make(object, duration,
              FieldTrack<Vec2>([rect]() -> Vec2& { return rect->anchoredPosition; }, Fixed(to)));
}

Tween TweenManager::Move(GameObject& object, Vec2 canvasTo, double duration) {
  GameObject* target = &object;
  // The end is computed rather than Fixed(), so a parent that moves during the delay is accounted
  // for.
  return Make(
      object, duration,
      FieldTrack<Vec2>([target]() -> Vec2& { return target->rect().anchoredPosition; },
                       [target, canvasTo] { return target->AnchoredPositionAt(canvasTo); }));
}

Tween TweenManager::Scale(GameObject& object, Vec2 to, double duration) {
  RectTransform* rect = &object.rect();
  return Make(object, duration,
              FieldTrack<Vec2>([rect]() -> Vec2& { return rect->localScale; }, Fixed(to)));
}

Tween TweenManager::Scale(GameObject& object, float to, double duration) {
  return Scale(object, {to, to}, duration);
}

// The angle is a plain number and is not wrapped: from 350 to 10 it turns back through 180.
Tween TweenManager::Rotate(GameObject& object, float toDegrees, double duration) {
  RectTransform* rect = &object.rect();
  return Make(
      object, duration,
      FieldTrack<float>([rect]() -> float& { return rect->localRotation; }, Fixed(toDegrees)));
}

Tween TweenManager::Fade(Graphic& graphic, float to, double duration) {
  Graphic* g = &graphic;
  // Alpha is stored as a byte, so it needs a converting getter and setter instead of FieldTrack:
  // 0.5 is written as 128. AlphaByte also holds easing overshoot inside the range.
  return Make(graphic.gameObject(), duration,
              MakePropertyTrack<float>([g] { return AlphaOf(g->color); },
                                       [g](float a) { g->color.a = AlphaByte(a); }, Fixed(to)));
}

Tween TweenManager::Fade(CanvasGroup& group, float to, double duration) {
  CanvasGroup* g = &group;
  return Make(
      group.gameObject(), duration,
      MakePropertyTrack<float>([g] { return g->alpha; },
                               [g](float a) { g->alpha = std::clamp(a, 0.0f, 1.0f); }, Fixed(to)));
}

// Writes the whole colour, alpha included, so a Fade running on the same graphic competes with it
// for alpha.
Tween TweenManager::ColorTo(Graphic& graphic, Color to, double duration) {
  Graphic* g = &graphic;
  return Make(graphic.gameObject(), duration,
              FieldTrack<Color>([g]() -> Color& { return g->color; }, Fixed(to)));
}

Tween TweenManager::Value(const GameObject& owner, float from, float to, double duration,
                          std::function<void(float)> setter) {
  // An empty setter is skipped, since calling an empty std::function throws; the tween still runs
  // its time and its callbacks.
  auto set = [setter = std::move(setter)](float v) {
    if (setter) setter(v);
  };
  return Make(owner, duration, MakePropertyTrack<float>(Fixed(from), std::move(set), Fixed(to)));
}

Tween TweenManager::Path(GameObject& object, std::vector<Vec2> points, double duration,
                         PathType type) {
  return Make(object, duration, std::make_unique<PathTrack>(object, std::move(points), type));
}

// Having no track is what makes the record a sequence. Add items before its first step: once
// played it refuses them, and an empty one without delay finishes on that step.
Sequence TweenManager::NewSequence(const GameObject& owner) {
  const TweenId id = registry_->NextId();
  registry_->Add(std::make_unique<TweenRecord>(id, owner));
  return Sequence(registry_, id);
}

int TweenManager::KillAll(const GameObject& object, bool complete) {
  return registry_->KillAll(object, complete);
}

size_t TweenManager::ActiveCount() const { return registry_->ActiveCount(); }

// Passes both deltas of the frame, as each record chooses its clock by its `unscaled` option.
void TweenManager::AfterUpdate() {
  const Time& time = Engine::Get().time;
  registry_->Step(time.deltaTime(), time.unscaledDeltaTime());
}

TweenManager& Tweens() {
  Engine& engine = Engine::Get();
  // Looked up on each call rather than cached, so the result follows the current engine.
  if (auto* tweens = engine.FindService<TweenManager>()) return *tweens;
  return engine.AddService(std::make_unique<TweenManager>());
}

}  // namespace engine
