// The surviving instance's start-up and the adverts it runs over the primary and secondary
// networks.
#include "economy/AdsManager.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/Engine.h"
#include "platform/HouseAdNetwork.h"

namespace {

using platform::RewardedResult;

// Game seconds between the primary network's start and its first rewarded video loading.
constexpr double kFirstRewardedDelay = 2;
// Awake registers the method under this name and Start invokes it by the same name, so both must
// go on using this one constant.
constexpr const char* kLoadRewardBasedVideo = "LoadRewardBasedVideo";

// Callers may leave any callback empty, and calling an empty std::function throws, so every
// delivery goes through this check.
void Call(const AdsManager::RewardCallback& callback) {
  if (callback) callback();
}

// An empty optional means the request named no owner, so it is never gone; a stored token that has
// expired means the owner was destroyed. Testing expiry alone could not tell the two apart.
bool Gone(const std::optional<std::weak_ptr<const bool>>& owner) {
  return owner && owner->expired();
}

// Every value other than earned and skipped becomes a failure. That includes kRewardRequested: a
// primary video that closes without its reward event leaves 0 here and is answered as kFailed.
RewardedResult ResultOf(int rewardResult) {
  if (rewardResult == AdsManager::kRewardEarned) return RewardedResult::kFinished;
  if (rewardResult == AdsManager::kRewardSkipped) return RewardedResult::kSkipped;
  return RewardedResult::kFailed;
}

}  // namespace

void AdsManager::Awake() {
  // A later copy leaves before it touches the session or creates a network, so the first
  // instance's state stays as it was.
  if (instance_ && instance_ != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // The cast limits the assignment to the MatchSession base, so the component's own members are
  // not involved.
  static_cast<record::MatchSession&>(*this) = options_.startingSession;
  record::HoldSession(*this);
  engine::Engine::Get().scenes.DontDestroyOnLoad(gameObject());
  primary_ = std::make_unique<platform::HouseAdNetwork>(options_.adConfig.primary,
                                                        options_.adConfig.rewardedSeconds);
  secondary_ = std::make_unique<platform::HouseAdNetwork>(options_.adConfig.secondary,
                                                          options_.adConfig.rewardedSeconds);
  // Has to precede the Invoke in Start, which finds the method by this name.
  RegisterInvokable(kLoadRewardBasedVideo, &AdsManager::LoadRewardBasedVideo);
}

void AdsManager::Start() {
  spdlog::info("Adsmanager started");
  // Loading waits for each network's own start-up callback, so the two networks become ready
  // independently and either can serve requests while the other has nothing loaded.
  primary_->Initialize([this] {
    LoadInterstitial(InterstitialSplash, *primary_);
    Invoke(kLoadRewardBasedVideo, kFirstRewardedDelay);
  });
  secondary_->Initialize([this] {
    LoadInterstitial(secondaryInterstitial_, *secondary_);
    LoadSecondaryRewarded();
  });
}

void AdsManager::OnDestroy() {
  // The duplicates destroyed in Awake come through here too; without this check one of them would
  // clear the instance and release the session that the surviving copy still holds.
  if (instance_ != this) return;
  instance_ = nullptr;
  record::ReleaseSession(*this);
  // Their strips and panels live in the surviving scene: they go while the engine still runs.
  bannerViewTop.reset();
  bannerViewAdaptiveTop.reset();
  bannerViewAdaptiveBottom.reset();
  InterstitialSplash.reset();
  rewardBasedVideo.reset();
  secondaryInterstitial_.reset();
  secondaryRewarded_.reset();
}

void AdsManager::ShowBannerTop() {
  ReplaceBanner(bannerViewTop, "BannerTop", platform::BannerSize::Standard(),
                platform::BannerPosition::kTop);
}

// Hiding keeps the banner object in its slot; the next show destroys it and requests a new one.
void AdsManager::HideBannerTop() {
  if (bannerViewTop) bannerViewTop->Hide();
}

void AdsManager::ShowAdaptiveBannerTop(int size) {
  ReplaceBanner(bannerViewAdaptiveTop, "BannerAdaptiveTop", platform::BannerSize::Adaptive(size),
                platform::BannerPosition::kTop);
}

void AdsManager::HideAdaptiveBannerTop() {
  if (bannerViewAdaptiveTop) bannerViewAdaptiveTop->Hide();
}

void AdsManager::ShowAdaptiveBannerBottom(int size) {
  ReplaceBanner(bannerViewAdaptiveBottom, "BannerAdaptiveBottom",
                platform::BannerSize::Adaptive(size), platform::BannerPosition::kBottom);
}

void AdsManager::HideAdaptiveBannerBottom() {
  if (bannerViewAdaptiveBottom) bannerViewAdaptiveBottom->Hide();
}

// Shared by the three banner slots. The old banner is destroyed before its successor is created,
// so a slot never owns two, and the new one appears only when its load completes.
void AdsManager::ReplaceBanner(std::unique_ptr<platform::BannerAd>& slot, std::string name,
                               platform::BannerSize size, platform::BannerPosition position) {
  if (slot) slot->Destroy();
  slot = primary_->CreateBanner(std::move(name), size, position);
  platform::BannerAd& banner = *slot;
  // The listener captures the banner itself rather than the slot, so it does not depend on what
  // the slot holds later.
  banner.onAdLoaded.AddListener([&banner] { banner.Show(); });
  banner.LoadAd();
}

void AdsManager::ShowInterstitialSplash() { ShowThrottledInterstitial(); }

void AdsManager::ShowInterstitialButton() { ShowThrottledInterstitial(); }

void AdsManager::ShowInterstitialCompleteFail() { ShowThrottledInterstitial(); }

void AdsManager::ShowThrottledInterstitial() {
  const float now = GameTime();
  if (now - delayTime <= ad_delay) return;
  // Set before looking for a loaded advert, so an attempt that finds nothing to show also uses up
  // the interval.
  delayTime = now;
  if (InterstitialSplash && InterstitialSplash->IsLoaded()) {
    InterstitialSplash->Show();
    spdlog::info("Interstitial 1 Showed");
  } else if (secondaryInterstitial_ && secondaryInterstitial_->IsLoaded()) {
    secondaryInterstitial_->Show();
    LoadInterstitial(secondaryInterstitial_, *secondary_);
  }
  // Reached by each attempt that passes the throttle, whether the primary advert, the secondary
  // one or nothing was shown, so the primary slot always gets a new request.
  LoadInterstitial(InterstitialSplash, *primary_);
}

void AdsManager::LoadInterstitial(std::unique_ptr<platform::InterstitialAd>& slot,
                                  platform::AdNetwork& network) {
  // A shown interstitial stays on the screen until closed; only the object is let go.
  slot = network.CreateInterstitial();
  slot->LoadAd();
}

void AdsManager::LoadRewardBasedVideo() {
  rewardBasedVideo = primary_->CreateRewarded();
  // Earning only records the outcome; the answer waits for the close. DeliverAfterClose reads the
  // value after its delay, so a reward event arriving up to half a second after the close still
  // counts.
  rewardBasedVideo->onUserEarnedReward.AddListener([this] { Reward_Result = kRewardEarned; });
  rewardBasedVideo->onAdClosed.AddListener([this] { StartCoroutine(DeliverAfterClose()); });
  rewardBasedVideo->LoadAd();
}

void AdsManager::LoadSecondaryRewarded() {
  // Unlike the primary video, this one reports its ending in a single event that already carries
  // the result, so Reward_Result plays no part in it.
  secondaryRewarded_ = secondary_->CreateRewarded();
  secondaryRewarded_->onAdResult.AddListener(
      [this](RewardedResult result) { OnSecondaryResult(result); });
  secondaryRewarded_->LoadAd();
}

void AdsManager::ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed,
                              RewardCallback OnSkiped) {
  // Without an owner the callback runs whatever has been destroyed meanwhile, so anything it
  // captures must outlive the video.
  Request(std::move(OnReward), std::move(OnFailed), std::move(OnSkiped), std::nullopt);
}

void AdsManager::ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed,
                              RewardCallback OnSkiped, const engine::GameObject& owner) {
  Request(std::move(OnReward), std::move(OnFailed), std::move(OnSkiped), owner.LifeToken());
}

void AdsManager::ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed,
                              RewardCallback OnSkiped, std::weak_ptr<const bool> owner) {
  Request(std::move(OnReward), std::move(OnFailed), std::move(OnSkiped), std::move(owner));
}

// Stores the callbacks and owner as the single outstanding request, then tries the primary video,
// the secondary video and finally a failure on the next frame. Each path ends in Deliver, which
// frees the place for another request.
void AdsManager::Request(RewardCallback OnReward, RewardCallback OnFailed, RewardCallback OnSkiped,
                         Owner owner) {
  if (rewardOutstanding_) {
    spdlog::info("a rewarded video is already on its way; the new request fails");
    // The refused request's callback and owner travel inside the coroutine, leaving the stored
    // ones to the video already running.
    StartCoroutine(AnswerFailedNextFrame(std::move(OnFailed), std::move(owner)));
    return;
  }
  rewardOutstanding_ = true;
  _handleReward_Completed = std::move(OnReward);
  _handleReward_Failed = std::move(OnFailed);
  _handleReward_Skiped = std::move(OnSkiped);
  rewardOwner_ = std::move(owner);
  // Clears the previous outcome, so an earlier reward cannot be credited to this video.
  Reward_Result = kRewardRequested;
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    // No reload here: DeliverAfterClose loads the next primary video once this one has been
    // answered.
    rewardBasedVideo->Show();
    return;
  }
  if (secondaryRewarded_ && secondaryRewarded_->IsLoaded()) {
    secondaryRewarded_->Show();
    // A secondary video restarts the interstitial throttle, so closing it is not followed at once
    // by another advert.
    delayTime = GameTime();
    LoadRewardBasedVideo();
    return;
  }
  spdlog::info("no rewarded video is loaded on either network");
  // Waiting a frame keeps the promise that no callback runs inside ShowRewarded.
  StartCoroutine(DeliverNextFrame(RewardedResult::kFailed));
}

void AdsManager::OnSecondaryResult(RewardedResult result) {
  switch (result) {
    case RewardedResult::kFailed:
      spdlog::info("I swear this has never happened to me before");
      break;
    case RewardedResult::kSkipped:
      spdlog::info("Ad skipped. Son, I am dissapointed in you");
      break;
    case RewardedResult::kFinished:
      spdlog::info("Ad Finished. Rewarding player...");
      break;
  }
  Deliver(result);
  // Not from inside the advert's own event: it is the advert being replaced.
  StartCoroutine(LoadSecondaryRewardedNextFrame());
}

// The single point where an outstanding request ends. State is cleared before the callback runs,
// so a new request made from inside the callback is accepted and its callbacks are not wiped
// afterwards.
void AdsManager::Deliver(RewardedResult result) {
  // A copy, because the three members are emptied before the call.
  const RewardCallback callback = result == RewardedResult::kFinished  ? _handleReward_Completed
                                  : result == RewardedResult::kSkipped ? _handleReward_Skiped
                                                                       : _handleReward_Failed;
  // The exchange comes first so that the flag drops even when the owner is gone; in the other
  // order a vanished owner would block all later requests. If nothing was outstanding, no callback
  // runs.
  const bool answered = std::exchange(rewardOutstanding_, false) && !Gone(rewardOwner_);
  _handleReward_Completed = _handleReward_Failed = _handleReward_Skiped = nullptr;
  rewardOwner_.reset();
  Reward_Result = kRewardIdle;
  // Last: the callback may ask for the next video.
  if (answered) Call(callback);
}

engine::Routine AdsManager::DeliverAfterClose() {
  // Real time, so that a paused match still hears how its video ended.
  co_await engine::WaitForSecondsRealtime{kRewardDeliveryDelay};
  Deliver(ResultOf(Reward_Result));
  // Replaces the closed video only now, well after its close event has returned, since that event
  // belongs to the object being replaced.
  LoadRewardBasedVideo();
}

engine::Routine AdsManager::DeliverNextFrame(RewardedResult result) {
  co_await engine::NextFrame{};
  Deliver(result);
}

// Both parameters are taken by value so that they live in the coroutine's frame; references to the
// request's arguments would dangle after the wait.
engine::Routine AdsManager::AnswerFailedNextFrame(RewardCallback OnFailed, Owner owner) {
  co_await engine::NextFrame{};
  if (!Gone(owner)) Call(OnFailed);
}

engine::Routine AdsManager::LoadSecondaryRewardedNextFrame() {
  co_await engine::NextFrame{};
  LoadSecondaryRewarded();
}

float AdsManager::GameTime() const { return static_cast<float>(engine::Engine::Get().time.time()); }
