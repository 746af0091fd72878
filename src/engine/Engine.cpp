/*
 * Runs the frame loop and keeps track of which engine is current. A frame moves through fixed
 * phases: time and resource loads, services, Start, Update, routines, delayed calls, services
 * again, LateUpdate, then queued destruction and scene loads. Phases that walk components take a
 * fresh list, while destruction waits in a queue so that pointers in those lists stay valid.
 * Engines nest: a new one becomes current and hands back to the previous one when destroyed.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/PreferenceStore.h"
#include "engine/Resources.h"

namespace engine {

namespace {
Engine* current = nullptr;

// Parents come before their children, and an inactive object cuts off its whole subtree.
void CollectLive(const GameObject& object, std::vector<Component*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.Components()) {
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  }
  for (const auto& child : object.Children()) CollectLive(*child, out);
}
}  // namespace

// Since the destructor restores the engine found here, nested engines must be destroyed in the
// reverse order of their creation.
Engine::Engine(uint64_t seed) : random(seed), previous_(current) { current = this; }

Engine::~Engine() {
  // Scenes go while this engine is still current and its services exist, so components being torn
  // down can still reach them through Get.
  scenes.UnloadAll();
  current = previous_;
}

Engine& Engine::Get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::SetPrefs(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }

PreferenceStore& Engine::prefs() const {
  if (!prefs_) throw std::logic_error("the engine has no preference store");
  return *prefs_;
}

PreferenceStore& Prefs() { return Engine::Get().prefs(); }

// The two lists grow in step: the token at an index tells whether the pointer at that index still
// has a living object.
void Engine::QueueDestroy(GameObject& object) {
  destroyTokens_.push_back(object.LifeToken());
  destroyQueue_.push_back(&object);
}

std::vector<Component*> Engine::LiveComponents() const {
  std::vector<Component*> live;
  for (Scene* scene : scenes.LoadedScenes()) CollectLive(scene->canvas(), live);
  return live;
}

void Engine::Frame(double unscaledDelta) {
  time.Advance(unscaledDelta);
  Resources::CompletePendingLoads();
  // By index: a service may be added during the frame (the tween manager on first use).
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->BeforeUpdate();

  // One snapshot per phase: objects made during the frame join from the next phase on, and
  // destroyed ones stay in memory until the end of the frame.
  const auto canRun = [](Component* c) { return c->isActiveAndEnabled() && !c->destroyed_; };
  // canRun is asked again right before the call, because a component earlier in the list may have
  // disabled or destroyed this one.
  for (Component* c : LiveComponents()) {
    if (canRun(c)) c->CallStart();
  }
  // An object made during the Start phase is already in this list; the started_ test keeps Update
  // from coming before its Start.
  for (Component* c : LiveComponents()) {
    if (canRun(c) && c->started_) c->Update();
  }
  for (Component* c : LiveComponents()) {
    if (canRun(c)) c->StepRoutines(time.time(), time.unscaledTime(), time.frameCount());
  }
  // Delayed calls also reach components on inactive objects.
  for (Scene* scene : scenes.LoadedScenes()) {
    std::vector<Component*> all;
    scene->canvas().CollectComponentsInChildren(all, true);
    for (Component* c : all) {
      if (!c->destroyed_ && c->awoken_ && !c->invokes_.empty()) c->RunDueInvokes(time.time());
    }
  }
  for (size_t i = 0; i < services_.size(); ++i) services_[i]->AfterUpdate();
  for (Component* c : LiveComponents()) {
    if (canRun(c) && c->started_) c->LateUpdate();
  }
  DestroyQueued();
  scenes.ProcessPendingLoads();
}

void Engine::DestroyQueued() {
  // The queues are moved out first, so what a destroy hook queues lands in empty lists and waits
  // for the next frame instead of disturbing this loop.
  auto tokens = std::move(destroyTokens_);
  auto queue = std::move(destroyQueue_);
  destroyTokens_.clear();
  destroyQueue_.clear();
  for (size_t i = 0; i < queue.size(); ++i) {
    // The object may be gone already, for instance along with a parent destroyed earlier in this
    // loop.
    if (tokens[i].expired()) continue;
    GameObject& object = *queue[i];
    object.CallDestroyHooks();
    if (object.parent_) object.Detach();
  }
}

}  // namespace engine
