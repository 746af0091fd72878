/*
 * Decides a turn's prize first and then plays it out as a rotation. TurnWheel draws a sector,
 * derives the stop angle and prize from it and settles cost and prize in the wallet; after that
 * _isStarted lets Update ease Circle from _startAngle to _finalAngle. Stop ends the show and
 * starts the coroutines for the delta label, the counting balance and the flying coins, while
 * OnDisable cuts it short. Both endings pass through SettleFigures, which readies the state for
 * the next turn.
 */
#include "menu/FortuneWheelManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "menu/WeightedDraw.h"
#include "menu/WheelSound.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace {

record::Wallet PlayerWallet() { return record::Wallet(engine::Prefs()); }

// Smoother-step: no speed at either end.
float Ease(float x) { return std::clamp(x * x * x * (x * (6 * x - 15) + 10), 0.0f, 1.0f); }

}  // namespace

// Sector 0 gets 22.5 degrees and sector 15 gets 360, a whole turn.
FortuneWheelManager::FortuneWheelManager() {
  for (int sector = 0; sector < kSectorCount; ++sector)
    _sectorsAngles[sector] = kSectorDegrees * static_cast<float>(sector + 1);
}

void FortuneWheelManager::Awake() {
  PreviousCoinsAmount = PlayerWallet().Balance(record::Currency::kCoins);
  if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(PreviousCoinsAmount);
}

void FortuneWheelManager::OnEnable() {
  PreviousCoinsAmount = PlayerWallet().Balance(record::Currency::kCoins);
  if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(PreviousCoinsAmount);
  if (TurnButton) TurnButton->interactable = PlayerWallet().Balance(record::Currency::kSpins) > 0;
}

// Comparing floats with == works because multiples of 22.5 have exact binary forms and fmod adds
// no rounding. Sector 0 stops at -(22.5 + 1800) = -1822.5, which leaves -22.5 and matches row 0,
// 20000 coins; sector 15 stops at -2160, leaves zero, matches no row and gets kRestPrize.
int FortuneWheelManager::PrizeFor(float stopAngle) {
  for (size_t row = 0; row < kPrizes.size(); ++row)
    if (stopAngle == -kSectorDegrees * static_cast<float>(row + 1)) return kPrizes[row];
  return kRestPrize;
}

// Each sector carries the same weight, so a prize's odds follow from how often it stands in
// kPrizes: 300 has two rows and is twice as likely as 900.
size_t FortuneWheelManager::DrawSector() {
  static constexpr std::array<int, kSectorCount> kEqualChances = [] {
    std::array<int, kSectorCount> chances{};
    chances.fill(1);
    return chances;
  }();
  return *menu::DrawWeighted(kEqualChances, engine::Engine::Get().random);
}

void FortuneWheelManager::Refuse() { effects::RefusalVibration(); }

void FortuneWheelManager::TurnWheel() {
  if (_isStarted) return;
  record::Wallet wallet = PlayerWallet();
  if (wallet.Balance(record::Currency::kSpins) <= 0) {
    Refuse();
    if (TurnButton) TurnButton->interactable = false;
    return;
  }
  if (wallet.Balance(record::Currency::kCoins) < TurnCost) {
    Refuse();
    if (coinsShort) coinsShort();
    return;
  }
  const size_t sector = DrawSector();
  const float finalAngle = -(_sectorsAngles[sector] + kFullTurns);
  const int prize = PrizeFor(std::fmod(finalAngle, 360.0f));
  // The result is decided and paid here, so leaving mid-turn can neither lose nor repeat it.
  if (!wallet.Exchange({.coins = TurnCost, .spins = 1}, {.coins = prize, .totalCoins = prize})) {
    spdlog::error("The fortune wheel's turn could not be written; the wheel stays still.");
    return;
  }
  // Reached only once the exchange is written; after a failed one the wheel's state is untouched
  // and the button can be pressed again.
  prize_ = prize;
  _finalAngle = finalAngle;
  _currentLerpRotationTime = 0;
  _isStarted = true;
  menu::PlayWheelSound(audioSource, spinSound);
}

void FortuneWheelManager::Update() {
  if (!_isStarted) return;
  _currentLerpRotationTime += static_cast<float>(engine::Engine::Get().time.deltaTime());
  // Cutting the clock to exactly four seconds makes Ease return 1, so the wheel lands on
  // _finalAngle however late the last frame came.
  if (_currentLerpRotationTime > kTurnSeconds) {
    _currentLerpRotationTime = kTurnSeconds;
    ShowRotation();
    Stop();
    return;
  }
  ShowRotation();
}

void FortuneWheelManager::ShowRotation() {
  const float progress = Ease(_currentLerpRotationTime / static_cast<float>(kTurnSeconds));
  if (Circle) Circle->rect().localRotation = _startAngle + (_finalAngle - _startAngle) * progress;
}

void FortuneWheelManager::Stop() {
  SettleFigures();
  if (CoinsDeltaText) {
    CoinsDeltaText->text = fmt::format("+{}", prize_);
    CoinsDeltaText->gameObject().SetActive(true);
  }
  StartCoroutine(HideCoinsDelta());
  StartCoroutine(UpdateCoinsAmount());
  StartCoroutine(FlyCoins());
  if (audioMangerOverall) audioMangerOverall->CoinSoundPlay();
}

void FortuneWheelManager::SettleFigures() {
  _isStarted = false;
  // Dropping the whole turns leaves the wheel looking the same, -1822.5 becoming -22.5, and the
  // next turn starts from there.
  _startAngle = std::fmod(_finalAngle, 360.0f);
  if (launcher) launcher->RefreshCoins();
  if (TurnButton) TurnButton->interactable = PlayerWallet().Balance(record::Currency::kSpins) > 0;
}

// Closing the panel mid-turn skips the rest of the show: the prize was paid when it started.
void FortuneWheelManager::OnDisable() {
  if (CoinsDeltaText) CoinsDeltaText->gameObject().SetActive(false);
  if (!_isStarted) return;
  if (Circle) Circle->rect().localRotation = _finalAngle;
  SettleFigures();
}

// Counts from the balance shown before the turn to the stored one. With 5000 coins, a cost of 300
// and a prize of 900 the target is 5600, and halfway through the label reads 5300.
// PreviousCoinsAmount must keep its old value until the loop ends, since each frame interpolates
// from it.
engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
  const int64_t coins = PlayerWallet().Balance(record::Currency::kCoins);
  for (double elapsed = 0; elapsed < kCountSeconds;
       elapsed += engine::Engine::Get().time.deltaTime()) {
    const double share = std::min(1.0, elapsed / kCountSeconds);
    const auto shown =
        static_cast<int64_t>(std::floor(static_cast<double>(PreviousCoinsAmount) +
                                        static_cast<double>(coins - PreviousCoinsAmount) * share));
    if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(shown);
    co_await engine::NextFrame{};
  }
  PreviousCoinsAmount = coins;
  if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(coins);
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await engine::WaitForSeconds{kDeltaShownSeconds};
  if (CoinsDeltaText) CoinsDeltaText->gameObject().SetActive(false);
}

// Nine flights with a gap before the first and after each take about half a second, as long as the
// balance takes to count.
engine::Routine FortuneWheelManager::FlyCoins() {
  co_await engine::WaitForSeconds{kCoinFlightGap};
  for (int flight = 0; flight < kCoinFlights; ++flight) {
    if (_coinAnimation) _coinAnimation->AnimateCoin();
    co_await engine::WaitForSeconds{kCoinFlightGap};
  }
}
