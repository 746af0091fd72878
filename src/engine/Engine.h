// The engine: one frame loop over the loaded scenes, with time, the random generator, scenes and
// the services (store, input, tweens, audio, drawing, application) the components use.
// One engine is current at a time; components reach it through Engine::Get().
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class PreferenceStore;

// A part of the engine that takes a turn in every frame, around the components' updates.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Before any component updates: input dispatch.
  virtual void BeforeUpdate() {}
  // After updates, routines and delayed calls: tweens, animation.
  virtual void AfterUpdate() {}
};

class Engine {
 public:
  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool HasCurrent();

  Time time;
  Random random;
  SceneManager scenes;
  // Every label's size is multiplied by this (the large-text setting); see Label.
  float textScale = 1;

  // Runs one frame that lasted `unscaledDelta` real seconds.
  void Frame(double unscaledDelta);

  void SetPrefs(std::unique_ptr<PreferenceStore> prefs);
  PreferenceStore& prefs() const;
  bool HasPrefs() const { return prefs_ != nullptr; }

  // Services are owned by the engine and found by type.
  template <typename T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    serviceByType_[std::type_index(typeid(T))] = &ref;
    services_.push_back(std::move(service));
    return ref;
  }
  template <typename T>
  T* FindService() const {
    auto it = serviceByType_.find(std::type_index(typeid(T)));
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  void QueueDestroy(GameObject& object);

 private:
  std::vector<Component*> LiveComponents() const;
  void DestroyQueued();

  std::unique_ptr<PreferenceStore> prefs_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::unordered_map<std::type_index, EngineService*> serviceByType_;
  std::vector<std::weak_ptr<const bool>> destroyTokens_;
  std::vector<GameObject*> destroyQueue_;
  Engine* previous_ = nullptr;
};

// The store of the current engine.
PreferenceStore& Prefs();

}  // namespace engine
