/*
 * Polls the safe area from a routine and passes changes to a process-wide list of listeners, held
 * by id and shared by all instances. Awake takes the first reading as the baseline, so listeners
 * hear later changes only and must read the starting area themselves.
 */
#include "menu/SafeAreaDetection.h"

#include <map>

#include "engine/Application.h"

namespace {

struct Listeners {
  std::map<SafeAreaDetection::Subscription, SafeAreaChanged> byId;
  SafeAreaDetection::Subscription next = 0;
};

// The local static is built on first use, so Subscribe works however early it is called.
Listeners& OnSafeAreaChanged() {
  static Listeners listeners;
  return listeners;
}

bool Same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

SafeAreaDetection::Subscription SafeAreaDetection::Subscribe(SafeAreaChanged listener) {
  Listeners& listeners = OnSafeAreaChanged();
  listeners.byId.emplace(++listeners.next, std::move(listener));
  return listeners.next;
}

void SafeAreaDetection::Unsubscribe(Subscription subscription) {
  OnSafeAreaChanged().byId.erase(subscription);
}

void SafeAreaDetection::Awake() { _safeArea = engine::App().safeArea(); }

void SafeAreaDetection::OnEnable() { StartCoroutine(Watch()); }

// Real time: a paused game still follows a rotated screen.
engine::Routine SafeAreaDetection::Watch() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{kCheckSeconds};
    Check();
  }
}

void SafeAreaDetection::Check() {
  const engine::Rect current = engine::App().safeArea();
  if (Same(current, _safeArea)) return;
  _safeArea = current;
  // A copy: a listener may subscribe or unsubscribe while being told.
  const auto listeners = OnSafeAreaChanged().byId;
  // Runs in order of id, which is the order of subscription; a listener removed during this round
  // is still called from the copy.
  for (const auto& [id, listener] : listeners) listener(current);
}
