/*
 * Draws a slice by weight, pays for it, then plays a turn that ends on it. A click checks the
 * stored spins and the wheel's settings, draws, and exchanges one spin for the prize before any
 * movement starts. Update then drives two phases, told apart by isSpinning and isSpinningFianl:
 * full speed for all but the last two rounds, then a slowing stretch to finalRotation. The stop,
 * or closing the panel early, reloads the coins from the store and frees the button. shownCoins_
 * holds the balance on screen, so it lags behind the store during a turn.
 */
#include "menu/SpinWheelManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "menu/WeightedDraw.h"
#include "menu/WheelSound.h"
#include "platform/Toast.h"
#include "record/NumberFormat.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace {

constexpr int kMinimumItems = 3;
constexpr int kMinimumRounds = 3;
constexpr float kPointerSwing = 45;
constexpr double kCountStepSeconds = 0.02;

int64_t StoredCoins() { return record::Wallet(engine::Prefs()).Balance(record::Currency::kCoins); }

int32_t StoredSpins() { return record::Wallet(engine::Prefs()).Balance(record::Currency::kSpins); }

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

int SpinWheelManager::PrizeAt(int position) {
  return position >= 0 && position < static_cast<int>(kPrizes.size()) ? kPrizes[position] : 0;
}

void SpinWheelManager::OnEnable() {
  // Twenty slices give 18 degrees each. Zero for an empty wheel makes UpdatePointer return before
  // it divides by the slice width.
  itemDegree = items.empty() ? 0 : 360.0f / static_cast<float>(items.size());
  shownCoins_ = StoredCoins();
  ShowFigures();
}

void SpinWheelManager::ShowFigures() {
  if (spinlefttext) spinlefttext->text = "Spin Left: " + std::to_string(StoredSpins());
  if (txtCoinCount) txtCoinCount->text = record::WithThousands(shownCoins_);
}

void SpinWheelManager::OnSpinButtonClick() {
  // Both flags are checked because exactly one is set in each phase, and a second click in either
  // would pay for another spin.
  if (isSpinning || isSpinningFianl) return;
  if (StoredSpins() <= 0) {
    effects::RefusalVibration();
    platform::Toast::ShowNative(std::string(kNoSpinText));
    return;
  }
  // The settings and the draw are checked before the exchange, so a wheel that cannot turn costs
  // no spin.
  if (!WheelIsValid()) return;
  const std::optional<size_t> slice = DrawSlice();
  if (!slice) {
    spdlog::error("The spin wheel has no weight to draw by.");
    return;
  }
  // The position in items is also the position in kPrizes, so reordering the slices changes what
  // each one pays.
  const int prize = PrizeAt(static_cast<int>(*slice));
  // The result is decided and paid here, so leaving mid-turn can neither lose nor repeat it.
  if (!record::Wallet(engine::Prefs())
           .Exchange({.spins = 1}, {.coins = prize, .totalCoins = prize})) {
    spdlog::error("The spin could not be written; the wheel stays still.");
    return;
  }
  Spin(static_cast<int>(*slice));
}

bool SpinWheelManager::WheelIsValid() const {
  if (static_cast<int>(items.size()) < kMinimumItems) {
    spdlog::error("Minimum Items Count Is 3.");
    return false;
  }
  if (spinRounds < kMinimumRounds) {
    spdlog::error("Minimum Spin Count Is 3.");
    return false;
  }
  if (spinSpeed <= 0 || minSpinSpeed <= 0) {
    spdlog::error("Negative speed or 0 value will not work.");
    return false;
  }
  return true;
}

std::optional<size_t> SpinWheelManager::DrawSlice() const {
  std::vector<int> weights;
  weights.reserve(items.size());
  for (const SpinItem& item : items) weights.push_back(item.chance);
  return menu::DrawWeighted(weights, engine::Engine::Get().random);
}

// Both angles restart from zero because the turn is measured from there. The button stays off
// until SettleFigures.
void SpinWheelManager::Spin(int slice) {
  SetInteractable(startButton, false);
  if (wheel) wheel->rect().localRotation = 0;
  if (handle) handle->rect().localRotation = 0;
  mSpinCount = 0;
  rotationSpin = 0;
  selectedItem = slice;
  // Aims at the middle of the slice, turning in the negative direction. With 18-degree slices,
  // slice 3 gives -9 - 54 = -63. The value stays between -360 and 0, so it is reached within one
  // round.
  finalRotation = -itemDegree * 0.5f - itemDegree * static_cast<float>(selectedItem);
  tickSFXPlayed = false;
  isSpinning = true;
  isSpinningFianl = false;
  if (reportSpinAchievement) reportSpinAchievement();
}

void SpinWheelManager::Update() {
  if (!isSpinning && !isSpinningFianl) return;
  const auto dt = static_cast<float>(engine::Engine::Get().time.deltaTime());
  if (isSpinning) {
    TurnFast(dt);
  } else {
    TurnSlow(dt);
  }
  UpdatePointer();
}

void SpinWheelManager::TurnFast(float dt) {
  rotationSpin -= spinSpeed * dt;
  if (rotationSpin <= -360) {
    // Keeps rotationSpin within one round while mSpinCount holds the whole ones.
    rotationSpin += 360;
    ++mSpinCount;
    // With 7 rounds the fast phase ends after the fifth. The count climbs by one from 0 and
    // spinRounds is at least 3, so the equality is met.
    if (mSpinCount == spinRounds - 2) {
      isSpinning = false;
      // The slow phase measures its distance from exactly zero, so the small overshoot of this
      // frame is dropped.
      rotationSpin = 0;
      mFinalSpinSpeed = spinSpeed;
      isSpinningFianl = true;
    }
  }
  ShowRotation();
}

// The speed falls linearly with the distance covered, from spinSpeed to minSpinSpeed at the stop.
void SpinWheelManager::TurnSlow(float dt) {
  // Degrees turned since the slow phase began. With 7 rounds it opens at count 5 and rotation 0,
  // which gives 0; at count 7 and rotation -63 it gives 720 + 63 = 783, the same as whole.
  const float covered = static_cast<float>(mSpinCount - spinRounds + 2) * 360 - rotationSpin;
  const float whole = 720 - finalRotation;
  // At speeds 400 and 40, half of the distance leaves 40 + 360 * 0.5 = 220.
  mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1 - covered / whole);
  rotationSpin -= mFinalSpinSpeed * dt;
  // finalRotation is tested after the last full round; before that, the wheel would stop on its
  // first pass over the slice.
  if (mSpinCount < spinRounds) {
    if (rotationSpin <= -360) {
      rotationSpin += 360;
      ++mSpinCount;
    }
  } else if (rotationSpin <= finalRotation) {
    isSpinningFianl = false;
    ShowRotation();
    OnFinishedSpin();
    return;
  }
  ShowRotation();
}

void SpinWheelManager::ShowRotation() {
  // Reversing mirrors the picture alone; the counting above keeps running towards negative angles.
  if (wheel) wheel->rect().localRotation = (reverseWheelRotation ? -1.0f : 1.0f) * rotationSpin;
}

// Swings out over the first quarter of each slice, back over the second, rests over the second
// half, and ticks once per slice.
void SpinWheelManager::UpdatePointer() {
  if (itemDegree <= 0) return;
  // How far the wheel is into the current slice. fmod keeps the sign of rotationSpin, so the minus
  // makes it positive: -40 with 18-degree slices leaves -4, hence x = 4, and the pointer swings to
  // 45 * 4 / 4.5 = 40 degrees.
  float x = -std::fmod(rotationSpin, -itemDegree);
  if (x > itemDegree / 2) {
    // Holding x at the half makes the return swing come out at angle 0. Clearing the flag here
    // readies the tick for the next slice.
    x = itemDegree / 2;
    tickSFXPlayed = false;
  }
  const float quarter = itemDegree / 4;
  const float side = reverseHandleRotation ? -1.0f : 1.0f;
  float angle = 0;
  if (x <= quarter) {
    angle = side * kPointerSwing * x / quarter;
    if (!tickSFXPlayed) {
      menu::PlayWheelSound(audioSource, beepAudio);
      tickSFXPlayed = true;
    }
  } else {
    angle = side * (kPointerSwing - kPointerSwing * (x - quarter) / quarter);
  }
  if (handle) handle->rect().localRotation = angle;
}

void SpinWheelManager::OnFinishedSpin() {
  // Read before SettleFigures replaces shownCoins_, or the count would have no starting value.
  const int64_t previous = shownCoins_;
  SettleFigures();
  StartCoroutine(AnimateCountText(txtCoinCount, previous, shownCoins_));
  StartCoroutine(Celebrate());
  menu::PlayWheelSound(audioSource, winAudio);
}

void SpinWheelManager::SettleFigures() {
  shownCoins_ = StoredCoins();
  ShowFigures();
  if (launcher) launcher->RefreshCoins();
  SetInteractable(startButton, true);
}

// Closing the panel mid-turn skips the rest of the show: the prize was paid when it started.
void SpinWheelManager::OnDisable() {
  // Done even when the wheel is at rest, since Celebrate may still be waiting to hide the
  // particles.
  if (happyParticle) happyParticle->SetActive(false);
  if (!isSpinning && !isSpinningFianl) return;
  isSpinning = false;
  isSpinningFianl = false;
  // Puts the wheel on the drawn slice at once, matching the prize already paid.
  rotationSpin = finalRotation;
  ShowRotation();
  if (handle) handle->rect().localRotation = 0;
  SettleFigures();
}

engine::Routine SpinWheelManager::AnimateCountText(engine::Label* text, int64_t preValue,
                                                   int64_t nextValue) {
  if (!text) co_return;
  const int64_t diff = nextValue - preValue;
  if (diff != 0) {
    // A gain of 1000 hits the 2-second cap, as does any change of 25 or more. The step is then
    // 1000 / (2 / 0.06) = 30, so the figure arrives in 34 steps with a wait after each.
    const double duration = std::min(static_cast<double>(std::llabs(diff)) / 5 * 0.4, 2.0);
    const double step = static_cast<double>(diff) / (duration / 0.06);
    double remaining = static_cast<double>(std::llabs(diff));
    double current = static_cast<double>(preValue);
    const auto last = static_cast<double>(nextValue);
    while (remaining > 0) {
      remaining -= std::abs(step);
      // The last step is cut at the target, so the count never runs past it in either direction.
      current = diff > 0 ? std::min(current + step, last) : std::max(current + step, last);
      text->text = std::to_string(static_cast<int64_t>(current));
      co_await engine::WaitForSecondsRealtime{kCountStepSeconds};
    }
  }
  // Writes the exact target, also when the balance did not change and the loop was skipped.
  text->text = std::to_string(nextValue);
}

engine::Routine SpinWheelManager::Celebrate() {
  if (!happyParticle) co_return;
  happyParticle->SetActive(true);
  co_await engine::WaitForSeconds{kCelebrationSeconds};
  happyParticle->SetActive(false);
}
