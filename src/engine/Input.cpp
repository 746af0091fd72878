/*
 * Turns pushed events into one batch per frame. BeforeUpdate takes over what was queued since its
 * last call, and the queries then scan that batch without consuming it, so several readers can see
 * the same event.
 */
#include "engine/Input.h"

namespace engine {

namespace {
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
}  // namespace

void Input::BeforeUpdate() {
  frame_ = std::move(queued_);
  // A moved-from vector has no guaranteed contents; the clear makes sure no event is delivered
  // twice.
  queued_.clear();
  for (const InputEvent& event : frame_) {
    std::visit(
        Overloaded{[this](const PointerDown& e) { pointer_ = e.position; },
                   [this](const PointerMove& e) { pointer_ = e.position; },
                   [this](const PointerUp& e) { pointer_ = e.position; }, [](const auto&) {}},
        event);
  }
}

bool Input::GetKeyDown(Key key) const {
  for (const InputEvent& event : frame_) {
    if (const auto* pressed = std::get_if<KeyPressed>(&event); pressed && pressed->key == key)
      return true;
  }
  return false;
}

std::optional<std::string> Input::DroppedFile() const {
  for (const InputEvent& event : frame_) {
    if (const auto* drop = std::get_if<FileDropped>(&event)) return drop->path;
  }
  return std::nullopt;
}

Input& CurrentInput() {
  Engine& engine = Engine::Get();
  if (auto* input = engine.FindService<Input>()) return *input;
  return engine.AddService(std::make_unique<Input>());
}

}  // namespace engine
