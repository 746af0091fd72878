/*
 * Turns player actions into input events and reads the results back from the scene. Taps, Back and
 * typed text are pushed to the current input, while named keys go through Game; the next
 * Game::Step takes them up, so a frame must run before their effect can be read. Tap, PressKey,
 * ResizeWindow and ForceNextThrows return an empty string on success and a message otherwise.
 */
#include "app/Driver.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "match/OfflineGameController.h"

namespace app {

namespace {
// Walks from the hit object up through its parents, so a tap that lands on a button's caption
// counts for the button. A null hit gives false.
bool IsSelfOrBelow(const engine::GameObject* hit, const engine::GameObject& target) {
  for (; hit; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

engine::Label* FirstActiveLabel(engine::GameObject& object) {
  return object.GetComponentInChildren<engine::Label>();
}
}  // namespace

engine::PathLookup Driver::Find(std::string_view path) const {
  return engine::ResolvePath(game_.engine().scenes, path);
}

std::string Driver::Tap(std::string_view path) {
  const auto found = Find(path);
  if (!found.object) return found.error;
  engine::GameObject& target = *found.object;
  if (!target.activeInHierarchy()) return fmt::format("\"{}\" is not active", target.Path());
  const engine::Rect bounds = target.CanvasBounds();
  const engine::Vec2 centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  auto* events = game_.engine().FindService<engine::EventSystem>();
  const engine::GameObject* hit = events ? events->HitTest(centre) : nullptr;
  // A hit on something unrelated names the object in the way; no hit at all, or no event system,
  // means the target takes no taps.
  if (!IsSelfOrBelow(hit, target)) {
    return hit ? fmt::format("\"{}\" is covered by \"{}\"", target.Path(), hit->Path())
               : fmt::format("\"{}\" does not take taps", target.Path());
  }
  auto& input = engine::CurrentInput();
  // Both events are queued together, with no frame between press and release.
  input.Push(engine::PointerDown{centre});
  input.Push(engine::PointerUp{centre});
  return "";
}

std::string Driver::ResizeWindow(int width, int height) {
  if (game_.ResizeWindow({width, height})) return "";
  return fmt::format("the window could not be made {}x{}", width, height);
}

void Driver::Back() { engine::CurrentInput().Push(engine::KeyPressed{engine::Key::Back}); }

void Driver::Type(std::string_view text) {
  engine::CurrentInput().Push(engine::TextTyped{std::string(text)});
}

std::string Driver::PressKey(std::string_view name) {
  return game_.PressKey(name) ? "" : fmt::format("\"{}\" is not a key name", name);
}

std::string Driver::ForceNextThrows(const std::vector<int>& faces) {
  auto* match = game_.engine().scenes.FindObjectOfType<OfflineGameController>();
  if (!match) return "no match is running";
  return match->ForceNextThrows(faces) ? "" : "a face is outside 1 to 6";
}

std::optional<std::string> Driver::Text(std::string_view path, std::string& error) const {
  const auto found = Find(path);
  if (!found.object) {
    error = found.error;
    return std::nullopt;
  }
  // The object's own label wins; those below it are searched only when it has none.
  auto* label = found.object->GetComponent<engine::Label>();
  if (!label) label = FirstActiveLabel(*found.object);
  if (!label) {
    error = fmt::format("\"{}\" shows no label", found.object->Path());
    return std::nullopt;
  }
  return label->text;
}

void Driver::Frame() { game_.Step(kFrameSeconds); }

void Driver::Advance(double seconds) {
  // The small slack absorbs rounding in the summed steps, so that a whole number of frames does
  // not gain an extra one. A part frame is rounded up: 0.02 s runs two frames, and 0 runs none.
  for (double stepped = 0; stepped < seconds - 1e-9; stepped += kFrameSeconds) Frame();
}

bool Driver::Screenshot(const std::filesystem::path& file) { return game_.Screenshot(file); }

}  // namespace app
