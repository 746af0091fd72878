// Base of every behaviour attached to a GameObject. The engine calls the life-cycle hooks in the
// usual order: Awake once (when the object is first active in a live scene), OnEnable each time
// it becomes active and enabled, Start before its first Update, Update every frame, OnDisable,
// and OnDestroy once. A component owns its routines and its delayed named calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Engine;

using RoutineId = uint64_t;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in its live scene: the component takes part in the frame.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  // Runs the routine at once up to its first wait; later frames resume it. Refused (with a log
  // line) while the component is not active and enabled.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;

  // Delayed calls by name, on game time. Names are registered per class with RegisterInvokable.
  void Invoke(const std::string& name, double delay);
  void InvokeRepeating(const std::string& name, double delay, double interval);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const { return !invokes_.empty(); }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void RegisterInvokable(const std::string& name, std::function<void()> call);
  template <typename T>
  void RegisterInvokable(const std::string& name, void (T::*method)()) {
    RegisterInvokable(name, [this, method] { (static_cast<T*>(this)->*method)(); });
  }

 private:
  friend class GameObject;
  friend class Engine;

  struct RunningRoutine {
    RoutineId id;
    Routine routine;
    uint64_t lastFrame;
  };
  struct PendingInvoke {
    std::string name;
    double at;
    double interval;  // 0 for a single call
  };

  void CallAwake();
  void SetActiveAndEnabled(bool on);
  void CallStart();
  void StepRoutines(double gameTime, double realTime, uint64_t frame);
  void RunDueInvokes(double gameTime);
  void CallDestroy();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<RunningRoutine> routines_;
  std::vector<PendingInvoke> invokes_;
  std::map<std::string, std::function<void()>, std::less<>> invokables_;
};

}  // namespace engine
