// Puts a toast in the toast layer and takes it down when its time is up.
#include "platform/Toast.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/Overlay.h"

namespace platform {

namespace {

// Keeps one object for each of two toast names in the toast layer and reuses it. Both ways of
// showing a toast lead to Put, which hides the other one, finds or builds its own object and has
// Restart fill, size and activate it. Update then counts the time down and deactivates the object
// at the end instead of destroying it.
constexpr std::string_view kToastName = "Toast";
constexpr std::string_view kNativeName = "NativeToast";
constexpr engine::Color kBackground = engine::Color::Rgb(0x222222, 225);
constexpr engine::Color kInk = engine::Color::Rgb(0xffffff);
constexpr float kFontSize = 44;
constexpr float kTextWidth = 860;
constexpr engine::Vec2 kPadding{64, 36};

// Builds only the parts that stay the same from one message to the next. Text, position and size
// are left to Restart, which Put calls right afterwards.
engine::GameObject& MakeToastObject(engine::GameObject& layer, std::string_view name) {
  engine::GameObject& object = layer.AddChild(std::string(name));
  // Anchored at the layer's bottom left, so positions are canvas points; pivot at the centre.
  object.rect().anchorMin = object.rect().anchorMax = {0, 0};
  auto& background = object.AddComponent<engine::Image>();
  background.SetSprite("ui/bar");
  background.color = kBackground;
  // A toast never takes a tap from what is under it.
  background.raycastTarget = false;
  auto& label = object.AddComponent<engine::Label>("", kFontSize);
  label.color = kInk;
  label.wrap = true;
  label.raycastTarget = false;
  object.AddComponent<Toast>();
  return object;
}

}  // namespace

void Toast::Show(std::string text, double seconds, engine::Vec2 position) {
  Put(kToastName, std::move(text), seconds, position);
}

void Toast::ShowNative(std::string text) {
  Put(kNativeName, std::move(text), kNativeSeconds, kNativePosition);
}

void Toast::Put(std::string_view name, std::string text, double seconds, engine::Vec2 position) {
  engine::GameObject& layer = Overlay::Layer(OverlayLayer::kToasts);
  // Only the toast under the other name is hidden. One already showing under the same name is
  // restarted in place, with the new text and its full time.
  for (const std::string_view other : std::array{kToastName, kNativeName}) {
    if (engine::GameObject* shown = layer.Find(other); shown && other != name) {
      shown->SetActive(false);
    }
  }
  engine::GameObject* object = layer.Find(name);
  if (!object) object = &MakeToastObject(layer, name);
  object->GetComponent<Toast>()->Restart(std::move(text), seconds, position);
}

void Toast::Restart(std::string text, double seconds, engine::Vec2 position) {
  engine::GameObject& object = gameObject();
  auto& label = *object.GetComponent<engine::Label>();
  label.text = std::move(text);
  // Measured after the text is set, because the size depends on it. The padding is then added on
  // both sides: a text of 400 by 50 gives a background of 528 by 122.
  const engine::Vec2 textSize = label.PreferredSize(kTextWidth);
  object.rect().anchoredPosition = position;
  object.rect().sizeDelta = {textSize.x + 2 * kPadding.x, textSize.y + 2 * kPadding.y};
  remaining_ = seconds;
  // Needed on reuse, since a toast that ran out or was replaced has been left inactive.
  object.SetActive(true);
}

void Toast::Update() {
  remaining_ -= engine::Engine::Get().time.unscaledDeltaTime();
  if (remaining_ <= 0) gameObject().SetActive(false);
}

}  // namespace platform
