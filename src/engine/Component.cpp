/*
 * Drives a component's life cycle and its deferred work. Flags guard the hooks, so Awake, Start
 * and OnDestroy run at most once and OnEnable and OnDisable alternate. Deferred work sits in two
 * lists: routines, resumed at most once per frame number, and named calls, due at a game time. The
 * code they run may change either list, so both are walked from a snapshot.
 */
#include "engine/Component.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
RoutineId NextRoutineId() {
  // Starts at 1 because StartCoroutine returns 0 when no routine is left running. The counter is
  // shared by all components.
  static RoutineId next = 1;
  return next++;
}
}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no hook runs here.
  if (gameObject_ && gameObject_->activeInHierarchy()) {
    if (enabled) CallAwake();
    SetActiveAndEnabled(enabled);
  }
}

void Component::CallAwake() {
  if (awoken_) return;
  // Set before the hook, so a nested call from inside Awake cannot run it twice.
  awoken_ = true;
  Awake();
}

void Component::SetActiveAndEnabled(bool on) {
  if (activeAndEnabled_ == on || destroyed_) return;
  // Set before the hooks: OnEnable may already start routines, while StartCoroutine refuses them
  // during OnDisable, so the cleared list stays empty.
  activeAndEnabled_ = on;
  if (on) {
    OnEnable();
  } else {
    // Routines belong to the component's active life; delayed calls outlive a deactivation.
    routines_.clear();
    OnDisable();
  }
}

void Component::CallStart() {
  if (started_) return;
  started_ = true;
  Start();
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!activeAndEnabled_) {
    spdlog::warn("routine not started: {} is inactive",
                 gameObject_ ? gameObject_->Path() : "a component");
    return 0;
  }
  const Time& time = Engine::Get().time;
  // The first step runs before the routine has an id or a place in the list; one that finishes
  // here is never stored.
  if (routine.Step(time.time(), time.unscaledTime())) return 0;
  const RoutineId id = NextRoutineId();
  // Recording the current frame stops StepRoutines from resuming the routine again in the frame
  // that started it.
  routines_.push_back({id, std::move(routine), time.frameCount()});
  return id;
}

void Component::StopCoroutine(RoutineId id) {
  std::erase_if(routines_, [id](const RunningRoutine& r) { return r.id == id; });
}

void Component::StopAllCoroutines() { routines_.clear(); }

bool Component::IsRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RunningRoutine& r) { return r.id == id; });
}

void Component::StepRoutines(double gameTime, double realTime, uint64_t frame) {
  // A routine may start or stop others while it runs, so walk by id, not by iterator.
  std::vector<RoutineId> ids;
  ids.reserve(routines_.size());
  for (const auto& r : routines_) ids.push_back(r.id);
  for (RoutineId id : ids) {
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [id](const RunningRoutine& r) { return r.id == id; });
    if (it == routines_.end() || it->lastFrame == frame) continue;
    it->lastFrame = frame;
    // Moved out of the list so the routine can stop itself or start others while running: erasing
    // or growing the vector would otherwise destroy or move it mid-step. The entry is then looked
    // up again, since the old iterator may be invalid.
    Routine routine = std::move(it->routine);
    const bool finished = routine.Step(gameTime, realTime);
    it = std::find_if(routines_.begin(), routines_.end(),
                      [id](const RunningRoutine& r) { return r.id == id; });
    if (it == routines_.end()) continue;  // stopped from inside itself
    if (finished) {
      routines_.erase(it);
    } else {
      it->routine = std::move(routine);
    }
  }
}

void Component::RegisterInvokable(const std::string& name, std::function<void()> call) {
  invokables_[name] = std::move(call);
}

void Component::Invoke(const std::string& name, double delay) { InvokeRepeating(name, delay, 0); }

void Component::InvokeRepeating(const std::string& name, double delay, double interval) {
  if (!invokables_.contains(name)) {
    spdlog::error("Invoke: no method \"{}\" registered on {}", name,
                  gameObject_ ? gameObject_->Path() : "?");
    return;
  }
  invokes_.push_back(
      {name, Engine::Get().time.time() + std::max(0.0, delay), std::max(0.0, interval)});
}

void Component::CancelInvoke(const std::string& name) {
  std::erase_if(invokes_, [&name](const PendingInvoke& p) { return p.name == name; });
}

void Component::CancelInvoke() { invokes_.clear(); }

bool Component::IsInvoking(const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&name](const PendingInvoke& p) { return p.name == name; });
}

void Component::RunDueInvokes(double gameTime) {
  std::vector<std::string> due;
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (it->at > gameTime) {
      ++it;
      continue;
    }
    due.push_back(it->name);
    if (it->interval > 0) {
      // Steps from the scheduled time, not from now, so repeats do not drift. At most one call is
      // made per pass: due at 1.0 with interval 0.5 and game time 2.2, it runs once and moves to
      // 1.5, which is due again on the next pass.
      it->at += it->interval;
      ++it;
    } else {
      it = invokes_.erase(it);
    }
  }
  for (const auto& name : due) {
    // An earlier call in this batch may have destroyed the component; the rest are then dropped.
    if (destroyed_) return;
    invokables_[name]();
  }
}

void Component::CallDestroy() {
  if (destroyed_) return;
  // Must come before destroyed_ is set, because SetActiveAndEnabled ignores a destroyed component
  // and OnDisable would be skipped.
  SetActiveAndEnabled(false);
  destroyed_ = true;
  routines_.clear();
  invokes_.clear();
  // A component that never woke gets no OnDestroy, which keeps the two hooks paired.
  if (awoken_) OnDestroy();
}

}  // namespace engine
