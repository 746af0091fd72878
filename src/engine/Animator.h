// Plays named states (AnimatorState) on its object and its descendants, sampled in Update on
// game time (or real time after SetUnscaled). A state plays from 0 to its length, then holds its
// last frame, or wraps round when it loops.
//
//   auto& animator = bubble.AddComponent<Animator>();
//   animator.AddState("ShowScreen", ShowState());
//   animator.Play("ShowScreen");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorState.h"
#include "engine/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;

class Animator : public Component {
 public:
  // Playback rate: 1 normal, 2 twice as fast, 0 holds; negative rates count as 0.
  float speed = 1;

  // Adds or replaces a state; replacing the playing one stops it.
  void AddState(std::string name, AnimatorState state);
  bool HasState(std::string_view name) const;
  // Plays the state from its start, showing its first frame at once. Unknown names are
  // logged and change nothing.
  void Play(std::string_view name);
  // Stops where it is; the objects keep the values last written.
  void Stop();
  // The state last played ("" before any), playing or not.
  const std::string& CurrentState() const { return currentName_; }
  // A state is under way: looping ones until stopped, others until their length is reached.
  bool IsPlaying() const { return playing_; }
  // Seconds into the current state.
  float StateTime() const { return time_; }
  // Runs on real time, so time scale 0 does not hold it.
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

 protected:
  void Update() override;

 private:
  // A track's resolved object; its token tells whether the object still exists.
  struct Binding {
    GameObject* object = nullptr;
    std::weak_ptr<const bool> life;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;

    void Write(AnimatedProperty property, Vec2 value) const;
    void Write(AnimatedProperty property, float value) const;
    void Write(AnimatedProperty property, bool value) const;
  };

  void Bind();
  void Sample();

  std::map<std::string, AnimatorState, std::less<>> states_;
  const AnimatorState* current_ = nullptr;
  std::string currentName_;
  std::vector<Binding> bindings_;  // one per track of the current state
  float time_ = 0;
  bool playing_ = false;
  bool unscaled_ = false;
};

}  // namespace engine
