// The advert component, and the one object that survives every scene load: it carries the match
// session. The first copy becomes the instance for the life of the process; later copies, which
// every scene brings along, destroy themselves at once.
//
// It runs the adverts over two networks, a primary one and a secondary one: banners, an
// interstitial held back to one every ad_delay seconds of game time, and rewarded videos whose
// outcome reaches the request that made it, on a later frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/AdConfig.h"
#include "platform/AdNetwork.h"
#include "record/MatchSession.h"

class AdsManager : public engine::Component, public record::MatchSession {
 public:
  using RewardCallback = std::function<void()>;
  // Outcomes of a rewarded request.
  static constexpr int kRewardIdle = -1;
  static constexpr int kRewardRequested = 0;
  static constexpr int kRewardSkipped = 1;
  static constexpr int kRewardEarned = 2;
  // Real seconds between a primary video closing and its outcome being delivered.
  static constexpr double kRewardDeliveryDelay = 0.5;

  // What boot hands to every copy; only the first one, which stays, uses it.
  struct Options {
    // The session it starts with (a fresh launch, or settings from the command line).
    record::MatchSession startingSession;
    // The advert networks' settings.
    platform::AdConfig adConfig;
  };

  explicit AdsManager(Options options) : options_(std::move(options)) {}

  static AdsManager* Instance() { return instance_; }

  std::unique_ptr<platform::BannerAd> bannerViewTop;
  std::unique_ptr<platform::BannerAd> bannerViewAdaptiveTop;
  std::unique_ptr<platform::BannerAd> bannerViewAdaptiveBottom;
  std::unique_ptr<platform::InterstitialAd> InterstitialSplash;
  std::unique_ptr<platform::RewardedAd> rewardBasedVideo;
  // Game time of the last interstitial attempt that passed the throttle, or of the last rewarded
  // video the secondary network showed.
  float delayTime = 0;
  float ad_delay = 4.0f;
  int Reward_Result = kRewardIdle;

  void ShowBannerTop();
  void HideBannerTop();
  // `size` is the banner's height in density-independent units; it spans the screen's width.
  void ShowAdaptiveBannerTop(int size);
  void HideAdaptiveBannerTop();
  void ShowAdaptiveBannerBottom(int size);
  void HideAdaptiveBannerBottom();
  void ShowInterstitialSplash();
  void ShowInterstitialButton();
  void ShowInterstitialCompleteFail();

  // Plays a rewarded video and later calls exactly one of the callbacks (any may be empty), never
  // inside this call. With an owner, the call is dropped if the owner is gone by then (a scene
  // change took it). A request made while another is outstanding is answered OnFailed at once
  // (on the next frame) and leaves the first one as it was.
  void ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed, RewardCallback OnSkiped);
  void ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed, RewardCallback OnSkiped,
                    const engine::GameObject& owner);
  void ShowRewarded(RewardCallback OnReward, RewardCallback OnFailed, RewardCallback OnSkiped,
                    std::weak_ptr<const bool> owner);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using Owner = std::optional<std::weak_ptr<const bool>>;

  void Request(RewardCallback OnReward, RewardCallback OnFailed, RewardCallback OnSkiped,
               Owner owner);
  void ShowThrottledInterstitial();
  static void LoadInterstitial(std::unique_ptr<platform::InterstitialAd>& slot,
                               platform::AdNetwork& network);
  void LoadRewardBasedVideo();
  void LoadSecondaryRewarded();
  void ReplaceBanner(std::unique_ptr<platform::BannerAd>& slot, std::string name,
                     platform::BannerSize size, platform::BannerPosition position);
  void OnSecondaryResult(platform::RewardedResult result);
  // Calls the outstanding request's callback for the outcome (unless its owner is gone) and
  // leaves the request idle.
  void Deliver(platform::RewardedResult result);
  engine::Routine DeliverAfterClose();
  engine::Routine DeliverNextFrame(platform::RewardedResult result);
  engine::Routine AnswerFailedNextFrame(RewardCallback OnFailed, Owner owner);
  engine::Routine LoadSecondaryRewardedNextFrame();
  float GameTime() const;

  static inline AdsManager* instance_ = nullptr;
  Options options_;

  std::unique_ptr<platform::AdNetwork> primary_;
  std::unique_ptr<platform::AdNetwork> secondary_;
  // The secondary network's placements, kept loaded.
  std::unique_ptr<platform::InterstitialAd> secondaryInterstitial_;
  std::unique_ptr<platform::RewardedAd> secondaryRewarded_;
  // The outstanding rewarded request.
  bool rewardOutstanding_ = false;
  RewardCallback _handleReward_Completed;
  RewardCallback _handleReward_Failed;
  RewardCallback _handleReward_Skiped;
  Owner rewardOwner_;
};
