/*
 * Decides from a stored flag whether the welcome panel appears, then runs its greeting and
 * departure as a coroutine.
 */
#include "menu/WelcomeScreen.h"

#include "engine/Engine.h"
#include "engine/TweenManager.h"
#include "record/PrefKeys.h"

namespace {
constexpr double kSlideSeconds = 1;
constexpr double kNameDelay = 0.2;
constexpr double kShowSeconds = 5;
}  // namespace

void WelcomeScreen::ShowWelcomeScreen() {
  if (!WelcomePanel) return;
  if (record::Get(engine::Prefs(), record::kWelcomeScreenShowed) != 0) {
    WelcomePanel->SetActive(false);
    return;
  }
  WelcomePanel->SetActive(true);
  SlideTo(kShownPosition);
  // Stored before the banner has played, so one that is cut short does not come back.
  record::Set(engine::Prefs(), record::kWelcomeScreenShowed, 1);
  StartCoroutine(Banner());
}

engine::Routine WelcomeScreen::Banner() {
  co_await engine::WaitForSeconds{kNameDelay};
  // No default for the name: a player without one is welcomed with the bare word.
  const std::string name = record::GetOr(engine::Prefs(), record::kPlayerName, "");
  // Written 0.2 s in, while the one-second slide is still running.
  if (welcomenameText) welcomenameText->text = "Welcome " + name;
  co_await engine::WaitForSeconds{kShowSeconds};
  SlideTo(kGonePosition);
  // SlideTo only starts the movement; this wait matches its length so that the panel is not hidden
  // halfway.
  co_await engine::WaitForSeconds{kSlideSeconds};
  WelcomePanel->SetActive(false);
}

void WelcomeScreen::SlideTo(engine::Vec2 position) {
  engine::Tweens()
      .AnchorPos(*WelcomePanel, position, kSlideSeconds)
      .SetEase(engine::Ease::InOutBack);
}
