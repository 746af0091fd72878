// Animator playback: binds a state's tracks to objects on Play and samples them every frame.
#include "engine/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/TweenMath.h"

namespace engine {

void Animator::AddState(std::string name, AnimatorState state) {
  // The bindings match the old state's tracks by index, so replacing the current state must drop
  // them along with current_. Otherwise Sample could pair a new track with the wrong object or run
  // past the bindings.
  if (name == currentName_) {
    Stop();
    current_ = nullptr;
    bindings_.clear();
  }
  states_.insert_or_assign(std::move(name), std::move(state));
}

bool Animator::HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

void Animator::Play(std::string_view name) {
  const auto it = states_.find(name);
  if (it == states_.end()) {
    spdlog::warn("animator on {}: no state '{}'", gameObject().Path(), name);
    return;
  }
  // A map keeps its elements in place, so this pointer stays good while other states are added.
  current_ = &it->second;
  currentName_ = it->first;
  time_ = 0;
  playing_ = true;
  // Sample reads one binding per track, so Bind has to run first.
  Bind();
  Sample();
}

void Animator::Stop() { playing_ = false; }

void Animator::Update() {
  if (!playing_ || !current_) return;
  const Time& clock = Engine::Get().time;
  const double delta = unscaled_ ? clock.unscaledDeltaTime() : clock.deltaTime();
  time_ += static_cast<float>(delta) * std::max(0.0f, speed);
  const float length = current_->length;
  // With a length of 2, a time of 4.5 wraps to 0.5. A looping state of length 0 cannot wrap and
  // ends at once in the branch below.
  if (current_->loop && length > 0) {
    time_ = std::fmod(time_, length);
  } else if (time_ >= length) {
    // The time is set to the exact length, and the Sample below still runs once, so the last frame
    // is written even when a long frame overshoots it.
    time_ = length;
    playing_ = false;
  }
  Sample();
}

// Paths are resolved once per Play, so an object added or renamed later is not picked up until the
// next Play. A track whose object is not found still gets a binding, which keeps bindings_[i] in
// step with tracks[i]; its empty life token makes Sample skip it.
void Animator::Bind() {
  bindings_.clear();
  for (const AnimatorState::Track& track : current_->tracks()) {
    Binding binding;
    binding.object = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (!binding.object) {
      spdlog::warn("animator on {}: state '{}' has no object '{}'", gameObject().Path(),
                   currentName_, track.path);
    } else {
      binding.life = binding.object->LifeToken();
      binding.graphic = binding.object->GetComponent<Graphic>();
      binding.group = binding.object->GetComponent<CanvasGroup>();
    }
    bindings_.push_back(binding);
  }
}

void Animator::Sample() {
  const auto& tracks = current_->tracks();
  for (size_t i = 0; i < tracks.size(); ++i) {
    const Binding& binding = bindings_[i];
    if (binding.life.expired()) continue;
    // The key type held by the track picks the Sample overload, and the type of the sampled value
    // then picks the Write overload.
    std::visit(
        [&](const auto& keys) {
          binding.Write(tracks[i].property, AnimatorState::Sample(keys, time_));
        },
        tracks[i].keys);
  }
}

void Animator::Binding::Write(AnimatedProperty property, Vec2 value) const {
  if (property == AnimatedProperty::AnchoredPosition) object->rect().anchoredPosition = value;
  if (property == AnimatedProperty::Scale) object->rect().localScale = value;
}

// An object without a Graphic or CanvasGroup ignores the matching alpha track; rotation needs
// neither.
void Animator::Binding::Write(AnimatedProperty property, float value) const {
  if (property == AnimatedProperty::Rotation) object->rect().localRotation = value;
  if (property == AnimatedProperty::GraphicAlpha && graphic) graphic->color.a = AlphaByte(value);
  if (property == AnimatedProperty::GroupAlpha && group)
    group->alpha = std::clamp(value, 0.0f, 1.0f);
}

void Animator::Binding::Write(AnimatedProperty, bool value) const {
  // Only on a change: every SetActive call runs the enable hooks of the subtree.
  if (object->activeSelf() != value) object->SetActive(value);
}

}  // namespace engine
