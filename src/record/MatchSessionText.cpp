/*
 * Turns comma-separated name=value text into changes to a match session. The text is cut into
 * items, each item is split at its equals sign, and the name picks the field and the parser for
 * its value. Errors travel back as text, with an empty string meaning success. All the work is
 * done on a copy that replaces the session only after the last item has passed.
 */
#include "record/MatchSessionText.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace record {

namespace {

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x", "" and " 4" fail, as does a number outside the int32
  // range; "-1" passes.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

std::string ApplyOne(MatchSession& s, std::string_view name, std::string_view value) {
  const auto setInt = [&](int32_t& field) -> std::string {
    auto parsed = ParseInt(value);
    if (!parsed) return fmt::format("{}: \"{}\" is not a whole number", name, value);
    field = *parsed;
    return "";
  };
  const auto setBool = [&](bool& field) -> std::string {
    auto parsed = ParseBool(value);
    if (!parsed) return fmt::format("{}: \"{}\" is not 0, 1, true or false", name, value);
    field = *parsed;
    return "";
  };
  if (name == "playercount") {
    // The number is stored before its range is checked; that is harmless because ApplyOne works on
    // a copy that is dropped on an error.
    if (auto error = setInt(s.playercount); !error.empty()) return error;
    return s.playercount >= 2 && s.playercount <= 4
               ? ""
               : fmt::format("playercount: {} players cannot be seated; use 2, 3 or 4", value);
  }
  if (name == "isbot") return setBool(s.isbot);
  if (name == "botSelectedNum") return setInt(s.botSelectedNum);
  if (name == "isOnlinneMode") return setBool(s.isOnlinneMode);
  if (name == "betamount") return setInt(s.betamount);
  if (name == "GameFinished") return setBool(s.GameFinished);
  if (name == "RewardGiven") return setBool(s.RewardGiven);
  if (name == "MusicsLinks") {
    // Each use adds one more link to those already there, and an empty value adds none.
    if (!value.empty()) s.MusicsLinks.emplace_back(value);
    return "";
  }
  return fmt::format("unknown session field \"{}\"", name);
}

}  // namespace

std::string ApplySessionSettings(MatchSession& session, std::string_view settings) {
  MatchSession changed = session;
  while (!settings.empty()) {
    const size_t comma = settings.find(',');
    const std::string_view item = settings.substr(0, comma);
    settings = comma == std::string_view::npos ? std::string_view{} : settings.substr(comma + 1);
    // Skips empty items, so a doubled or trailing comma is accepted.
    if (item.empty()) continue;
    // Splits at the first equals sign, so a value may contain more of them, though never a comma.
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) return fmt::format("\"{}\" is not name=value", item);
    if (auto error = ApplyOne(changed, item.substr(0, equals), item.substr(equals + 1));
        !error.empty())
      return error;
  }
  session = std::move(changed);
  return "";
}

}  // namespace record
