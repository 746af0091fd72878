/*
 * Runs a timed loading screen whose bar measures elapsed game time, not real loading progress. A
 * start resets the bar, looks up the launcher and sets two coroutines going: the dots and a fill
 * run. The plain run ends in a delayed sliderfinsished, which opens the next panel and hides this
 * one; the scene run begins its load once the bar is full. The fill amount is the state the runs
 * share, so each ends when the bar is full, whichever run filled it.
 */
#include "menu/SplashLogo.h"

#include <array>

#include "economy/AdsManager.h"
#include "engine/Engine.h"
#include "menu/BackgroundSceneLoad.h"
#include "menu/Launcher.h"
#include "record/PrefKeys.h"

namespace {

constexpr std::array<std::string_view, 4> kDots = {"Loading", "Loading.", "Loading..",
                                                   "Loading..."};
constexpr double kDotSeconds = 0.5;
constexpr double kPlainStep = 0.02;
constexpr double kSceneStep = 0.01;
constexpr float kFillPerStep = 0.001f;
constexpr double kFinishDelay = 2;
constexpr int kTopBannerSize = 150;
constexpr int kBottomBannerSize = 180;

// Whole steps of `step` seconds of game time passed since the last call; the remainder carries
// over, so the bar fills at its rate whatever the frame rate.
class StepClock {
 public:
  explicit StepClock(double step) : step_(step) {}
  int Steps() {
    pending_ += engine::Engine::Get().time.deltaTime();
    int steps = 0;
    // A frame of 0.05 s with a step of 0.02 s gives two steps and keeps 0.01 s for the next call.
    // Very short frames may give none.
    for (; pending_ >= step_; pending_ -= step_) ++steps;
    return steps;
  }

 private:
  double step_;
  double pending_ = 0;
};

}  // namespace

void SplashLogo::Awake() { RegisterInvokable("sliderfinsished", &SplashLogo::sliderfinsished); }

void SplashLogo::OnEnable() { openSplash(); }

void SplashLogo::OnDisable() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->HideAdaptiveBannerTop();
    ads->HideAdaptiveBannerBottom();
    ads->HideBannerTop();
  }
}

void SplashLogo::openSplash() {
  // Nothing starts on an inactive screen; activating it later starts a run through OnEnable.
  if (!isActiveAndEnabled()) return;
  Begin();
  StartCoroutine(PlainRun());
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowAdaptiveBannerTop(kTopBannerSize);
    ads->ShowAdaptiveBannerBottom(kBottomBannerSize);
  }
}

void SplashLogo::openSplash(engine::GameObject& obj) {
  OnAfterSplash = &obj;
  // Stored before the start, so that sliderfinsished finds it. It stays set for later runs too.
  openSplash();
}

void SplashLogo::Openscene(std::string_view scenename) {
  if (!isActiveAndEnabled()) return;
  Begin();
  StartCoroutine(SceneRun(std::string(scenename)));
}

float SplashLogo::value() const { return slider ? slider->fillAmount : 0; }

void SplashLogo::Begin() {
  // A second start empties the bar for the run already going as well.
  if (slider) slider->fillAmount = 0;
  _launcher = engine::Engine::Get().scenes.FindObjectOfType<Launcher>();
  StartCoroutine(Dots());
}

void SplashLogo::Advance(float amount) {
  if (slider) slider->fillAmount += amount;
}

void SplashLogo::sliderfinsished() {
  // The follow-up panel comes first. Without one, a stored player name leads to Modeselectpanel
  // and its absence to LoginPanel.
  if (OnAfterSplash) {
    OnAfterSplash->SetActive(true);
  } else if (_launcher) {
    const bool named = record::Has(engine::Prefs(), record::kPlayerName);
    engine::GameObject* home = named ? _launcher->Modeselectpanel : _launcher->LoginPanel;
    if (home) home->SetActive(true);
  }
  // Comes last; deactivating the screen also takes the banners down through OnDisable.
  gameObject().SetActive(false);
}

engine::Routine SplashLogo::Dots() {
  for (size_t i = 0;; i = (i + 1) % kDots.size()) {
    if (LoadingText) LoadingText->text = kDots[i];
    co_await engine::WaitForSeconds{kDotSeconds};
  }
}

engine::Routine SplashLogo::PlainRun() {
  StepClock clock(kPlainStep);
  // One run alone needs about 1000 steps of 0.02 s, some 20 seconds; two plain runs together need
  // about half that. The finishing call follows 2 seconds later.
  while (value() < 1) {
    co_await engine::NextFrame{};
    Advance(kFillPerStep * static_cast<float>(clock.Steps()));
  }
  Invoke("sliderfinsished", kFinishDelay);
}

engine::Routine SplashLogo::SceneRun(std::string scene) {
  // The shorter step fills the bar twice as fast as PlainRun, in about 10 seconds when alone.
  StepClock clock(kSceneStep);
  while (value() < 1) {
    co_await engine::NextFrame{};
    Advance(kFillPerStep * static_cast<float>(clock.Steps()));
  }
  co_await menu::LoadSceneInBackground(std::move(scene));
}
