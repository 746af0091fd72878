// Reads advert settings from "name=value" text, for the command line.
#include "platform/AdConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// A countdown longer than this is a typing slip, not a video.
constexpr double kLongestCountdown = 600;

// The whole text must be the number: "30" is accepted, "30s" is refused because parsing stops
// before its end. 600 is still accepted, 600.5 is not.
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "nan", which would pass both comparisons, hence the finite check.
  if (!std::isfinite(value) || value <= 0 || value > kLongestCountdown) return std::nullopt;
  return value;
}

// Returns an empty string on success, otherwise the error text. A null fails marks a kind of
// advert that has no "fail" setting, so that word is then refused.
std::string SetFill(std::string_view name, std::string_view value, bool& fill, bool* fails) {
  if (value == "fill" || value == "nofill" || (fails && value == "fail")) {
    // "fail" sets both flags, fill and fails; "fill" and "nofill" clear an earlier fails.
    fill = value != "nofill";
    if (fails) *fails = value == "fail";
    return "";
  }
  return fmt::format("{}: \"{}\" is not {}", name, value,
                     fails ? "fill, nofill or fail" : "fill or nofill");
}

// The pointer leads into the given config, so writes through it change that config.
AdNetworkConfig* NetworkNamed(AdConfig& config, std::string_view name) {
  if (name == "primary") return &config.primary;
  if (name == "secondary") return &config.secondary;
  return nullptr;
}

std::string ApplyOne(AdConfig& config, std::string_view name, std::string_view value) {
  // Tested before the split at the dot, because "rewarded" is not a network name.
  if (name == "rewarded.seconds") {
    const auto seconds = ParseSeconds(value);
    if (!seconds) {
      return fmt::format("{}: \"{}\" is not a number of seconds above 0 and at most {}", name,
                         value, kLongestCountdown);
    }
    config.rewardedSeconds = *seconds;
    return "";
  }
  const size_t dot = name.find('.');
  AdNetworkConfig* network =
      dot == std::string_view::npos ? nullptr : NetworkNamed(config, name.substr(0, dot));
  // "primary.banner" splits into the network "primary" and the kind "banner". Without a known
  // network the kind stays empty and matches none of the tests below, so the null pointer is not
  // used.
  const std::string_view kind = network ? name.substr(dot + 1) : std::string_view{};
  if (kind == "banner") return SetFill(name, value, network->bannerFill, nullptr);
  if (kind == "interstitial") return SetFill(name, value, network->interstitialFill, nullptr);
  if (kind == "rewarded") {
    return SetFill(name, value, network->rewardedFill, &network->rewardedFails);
  }
  return fmt::format("unknown advert setting \"{}\"", name);
}

}  // namespace

std::string ApplyAdSettings(AdConfig& config, std::string_view settings) {
  // Settings go into a copy, so an error in any item leaves the caller's config untouched, even
  // when earlier items were good.
  AdConfig changed = config;
  for (size_t start = 0; start <= settings.size();) {
    // Without a further comma the item runs to the end of the text, and start then lands one past
    // the size, which ends the loop: "a,b" gives starts 0, 2 and 4. Empty items are skipped, so a
    // trailing comma does no harm.
    const size_t comma = std::min(settings.find(',', start), settings.size());
    const std::string_view item = settings.substr(start, comma - start);
    start = comma + 1;
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) return fmt::format("\"{}\" is not name=value", item);
    // Items apply from left to right, so a later one for the same name wins.
    std::string error = ApplyOne(changed, item.substr(0, equals), item.substr(equals + 1));
    if (!error.empty()) return error;
  }
  config = std::move(changed);
  return "";
}

}  // namespace platform
