// Makes the house adverts with the network's settings and its turn of messages.
#include "platform/HouseAdNetwork.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

#include "platform/HouseBanner.h"
#include "platform/HouseInterstitial.h"
#include "platform/HouseRewarded.h"

namespace platform {

namespace {

// Builds banners, interstitials and rewarded videos from one configuration, giving each new object
// its unit id and the flag that decides whether its loads fill. Banners and interstitials also get
// a message, picked by a counter per kind so that the two rotations do not disturb each other.
// Creating an advert draws nothing: the caller loads it first and then shows it.
constexpr std::array<std::string_view, 3> kBannerMessages{
    "Try a new board in the shop!",
    "Spin the wheel for free coins!",
    "Invite a friend to a match!",
};
constexpr std::array<std::string_view, 3> kInterstitialMessages{
    "New boards, pawns and dice are waiting in the shop.",
    "Win matches against the computer to climb the ranks.",
    "Come back every day: the daily reward grows day by day.",
};

// Reads the old count, then raises it: with three messages, turns 0, 1, 2, 3 pick 0, 1, 2, 0.
// Creation uses up the turn, even if the advert never fills.
template <size_t N>
std::string InTurn(const std::array<std::string_view, N>& messages, size_t& turn) {
  return std::string(messages[turn++ % N]);
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(AdNetworkConfig config, double rewardedSeconds)
    : config_(std::move(config)), rewardedSeconds_(rewardedSeconds) {}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
  // Posted so that onComplete never runs inside Initialize, and dropped if the network goes first,
  // which keeps the captured this valid.
  later_.Post([this, onComplete = std::move(onComplete)] {
    spdlog::info("{} advert network ready for app {}", config_.name, config_.appId);
    onComplete();
  });
}

std::unique_ptr<BannerAd> HouseAdNetwork::CreateBanner(std::string name, BannerSize size,
                                                       BannerPosition position) {
  return std::make_unique<HouseBanner>(std::move(name), size, position,
                                       InTurn(kBannerMessages, banners_), config_.bannerUnitId,
                                       config_.bannerFill);
}

std::unique_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial() {
  return std::make_unique<HouseInterstitial>(InTurn(kInterstitialMessages, interstitials_),
                                             config_.interstitialUnitId, config_.interstitialFill);
}

std::unique_ptr<RewardedAd> HouseAdNetwork::CreateRewarded() {
  return std::make_unique<HouseRewarded>(rewardedSeconds_, config_.rewardedFails,
                                         config_.rewardedUnitId, config_.rewardedFill);
}

}  // namespace platform
