// Advert settings from text, and the game's --ads option that takes them.
#include <gtest/gtest.h>

#include <tuple>

#include "app/GameOptions.h"
#include "platform/AdConfig.h"

namespace platform {
namespace {

// Fill of banner, interstitial and rewarded, and whether rewarded videos fail, for one network.
using Fill = std::tuple<bool, bool, bool, bool>;

// Feeds settings text to ApplyAdSettings and to the --ads option, and checks what each network
// then fills. ApplyAdSettings edits the AdConfig it is given and returns an error text, empty on
// success, so each case starts from a new default config. FillOf packs a network's four flags into
// a tuple, so that one comparison covers them together.
Fill FillOf(const AdNetworkConfig& network) {
  return {network.bannerFill, network.interstitialFill, network.rewardedFill,
          network.rewardedFails};
}

// The defaults: the three kinds fill and rewarded videos play. It also serves as the unchanged
// state after a bad setting.
constexpr Fill kAll{true, true, true, false};

TEST(AdConfigTest, SettingsChooseWhatEachNetworkFills) {
  struct Case {
    const char* settings;
    Fill primary;
    Fill secondary;
    double seconds;
  };
  // Settings apply from left to right and the last one for a name wins, so fail followed by fill
  // ends at the defaults. For rewarded videos, fail keeps the fill on and sets the failure flag,
  // even after an earlier nofill: the advert loads and then cannot play. A comma at the end is
  // accepted.
  const Case cases[] = {
      {"", kAll, kAll, 5},
      {"primary.rewarded=nofill", {true, true, false, false}, kAll, 5},
      {"primary.rewarded=fail", {true, true, true, true}, kAll, 5},
      {"primary.rewarded=fail,primary.rewarded=fill", kAll, kAll, 5},
      {"secondary.interstitial=nofill,secondary.banner=nofill",
       kAll,
       {false, false, true, false},
       5},
      {"primary.banner=nofill,secondary.rewarded=nofill",
       {false, true, true, false},
       {true, true, false, false},
       5},
      {"primary.rewarded=nofill,secondary.interstitial=nofill,rewarded.seconds=2,primary.rewarded="
       "fail",
       {true, true, true, true},
       {true, false, true, false},
       2},
      {"rewarded.seconds=0.5,", kAll, kAll, 0.5},
  };
  for (const Case& c : cases) {
    AdConfig config;
    EXPECT_EQ(ApplyAdSettings(config, c.settings), "") << c.settings;
    EXPECT_EQ(FillOf(config.primary), c.primary) << c.settings;
    EXPECT_EQ(FillOf(config.secondary), c.secondary) << c.settings;
    EXPECT_DOUBLE_EQ(config.rewardedSeconds, c.seconds) << c.settings;
  }
}

TEST(AdConfigTest, ABadSettingIsNamedAndChangesNothing) {
  // Only rewarded takes fail, so a banner is refused with a shorter list of choices. The seconds
  // must be a finite number above zero with nothing after it, which rules out inf and 2s.
  const std::pair<const char*, const char*> cases[] = {
      {"primary.video=nofill", "unknown advert setting \"primary.video\""},
      {"tertiary.banner=nofill", "unknown advert setting \"tertiary.banner\""},
      {"rewarded=nofill", "unknown advert setting \"rewarded\""},
      {"primary.banner=fail", "primary.banner: \"fail\" is not fill or nofill"},
      {"secondary.rewarded=maybe", "is not fill, nofill or fail"},
      {"rewarded.seconds=0", "rewarded.seconds"},
      {"rewarded.seconds=-3", "rewarded.seconds"},
      {"rewarded.seconds=five", "rewarded.seconds"},
      {"rewarded.seconds=inf", "rewarded.seconds"},
      {"rewarded.seconds=2s", "rewarded.seconds"},
      {"primary.rewarded", "not name=value"},
      {"primary.rewarded=nofill,colour=red", "unknown advert setting \"colour\""},
  };
  for (const auto& [text, expected] : cases) {
    AdConfig config;
    const std::string error = ApplyAdSettings(config, text);
    EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    // In the last case a good setting stands before the bad one, and it must not take effect
    // either: the text applies as a whole or not at all.
    EXPECT_EQ(FillOf(config.primary), kAll) << text;
    EXPECT_DOUBLE_EQ(config.rewardedSeconds, 5) << text;
  }
}

TEST(AdConfigTest, TheAdsOptionTakesGoodSettingsAndRefusesBadOnesWithExitCode2) {
  const char* good[] = {"pawnvale", "--ads", "primary.rewarded=nofill,rewarded.seconds=2"};
  const auto accepted = app::ParseCommandLine(3, good);
  ASSERT_TRUE(accepted.options.has_value()) << accepted.message;
  EXPECT_EQ(accepted.options->ads, "primary.rewarded=nofill,rewarded.seconds=2");

  const char* bad[] = {"pawnvale", "--ads", "primary.rewarded=nofill,primary.popup=fill"};
  const auto refused = app::ParseCommandLine(3, bad);
  EXPECT_FALSE(refused.options.has_value());
  EXPECT_EQ(refused.exitCode, 2);
  // The message puts the option's name before the settings error, so the player can see which
  // argument was refused.
  EXPECT_NE(refused.message.find("--ads: unknown advert setting \"primary.popup\""),
            std::string::npos)
      << refused.message;
}

}  // namespace
}  // namespace platform
