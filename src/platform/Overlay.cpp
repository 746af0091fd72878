// Finds or makes the overlay layers in the surviving scene and keeps them on top, in order.
#include "platform/Overlay.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"

namespace platform {

namespace {

// In drawing order: a later layer covers an earlier one.
constexpr std::array<std::string_view, 2> kLayerNames{"Adverts", "Toasts"};

}  // namespace

engine::GameObject& Overlay::Layer(OverlayLayer layer) {
  engine::GameObject& canvas = engine::Engine::Get().scenes.persistentScene().canvas();
  const std::string_view wanted = kLayerNames[static_cast<size_t>(layer)];
  engine::GameObject* found = nullptr;
  for (const std::string_view name : kLayerNames) {
    engine::GameObject* root = canvas.Find(name);
    if (!root && name == wanted) {
      root = &canvas.AddChild(std::string(name));
      root->rect().Stretch();
    }
    if (!root) continue;
    // Other surviving objects made since (a session object, a player) stay underneath.
    root->SetAsLastSibling();
    if (name == wanted) found = root;
  }
  return *found;
}

}  // namespace platform
