// The report: text and JSON carry the same figures, the JSON parses, the broken line names a
// replay.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sim/SimReport.h"

namespace sim {
namespace {

// Three seats, two strategies and a signature with leading zeros, worked out by hand.
SimOptions Options() {
  SimOptions options;
  options.seed = 77;
  options.match.players = 3;
  options.match.strategies = {rules::Strategy::kPriority, rules::Strategy::kRandom,
                              rules::Strategy::kPriority, rules::Strategy::kRandom};
  return options;
}

// The figures are picked to divide exactly: 8 matches in 0.25 seconds are 32 per second, and 1001
// throws over 8 matches are 125.125. The wins, 3 + 1 + 4, add up to the 8 matches.
SimResult Result() {
  SimResult result;
  result.summary.matches = 8;
  result.summary.throws = 1001;
  result.summary.winsBySeat = {3, 1, 4, 0};
  result.summary.signature = 0xdeadbeefULL;
  result.seconds = 0.25;
  return result;
}

// "key: value" per line; a trailing percent sign is dropped.
std::map<std::string, std::string> TextItems(const std::string& text) {
  std::map<std::string, std::string> items;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(": ");
    // Skips the colon and the blank after it.
    std::string value = line.substr(colon + 2);
    if (value.ends_with('%')) value.pop_back();
    items[line.substr(0, colon)] = value;
  }
  return items;
}

TEST(SimReportTest, TextAndJsonCarryTheSameFigures) {
  const std::string json = FormatJson(Options(), Result());
  // The first newline found is also the last character, so there is exactly one and it ends the
  // output.
  EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line";
  const nlohmann::json object = nlohmann::json::parse(json);
  const auto text = TextItems(FormatText(Options(), Result()));
  // A line missing from the text makes at() throw, which fails the test instead of comparing with
  // a made-up zero.
  const auto number = [&](const std::string& key) { return std::stod(text.at(key)); };

  EXPECT_EQ(object.at("matches"), 8);
  EXPECT_EQ(number("matches"), 8);
  EXPECT_DOUBLE_EQ(object.at("matches_per_second").get<double>(), 32);
  EXPECT_EQ(number("matches per second"), 32);
  EXPECT_DOUBLE_EQ(object.at("mean_throws").get<double>(), 125.125);
  // The JSON carries the full value while the text may round to two decimals, hence a tolerance of
  // half a hundredth.
  EXPECT_NEAR(number("mean throws"), 125.125, 0.005);

  EXPECT_EQ(object.at("wins_by_seat"), nlohmann::json({{"1", 3}, {"2", 1}, {"3", 4}}));
  const std::pair<const char*, const char*> seats[] = {{"1", "win rate seat 1 (priority)"},
                                                       {"2", "win rate seat 2 (random)"},
                                                       {"3", "win rate seat 3 (priority)"}};
  for (const auto& [seat, line] : seats) {
    // The expected rate is worked out from the wins in the same JSON, so the two members must
    // agree: seat 1 has 100 * 3 / 8 = 37.5.
    const double percent = 100.0 * object.at("wins_by_seat").at(seat).get<int>() / 8;
    EXPECT_DOUBLE_EQ(object.at("win_rate_by_seat").at(seat).get<double>(), percent) << seat;
    EXPECT_NEAR(number(line), percent, 0.005) << line;
  }
  EXPECT_EQ(object.at("win_rate_by_strategy").size(), 2u);
  // A strategy's rate pools the wins of its seats over all matches: seats 1 and 3 play priority,
  // so (3 + 4) / 8 gives 87.5 per cent. It is not an average per seat.
  EXPECT_DOUBLE_EQ(object.at("win_rate_by_strategy").at("priority").get<double>(), 87.5);
  EXPECT_EQ(number("win rate priority"), 87.5);
  EXPECT_DOUBLE_EQ(object.at("win_rate_by_strategy").at("random").get<double>(), 12.5);
  EXPECT_EQ(number("win rate random"), 12.5);

  // The value has eight hexadecimal digits and must be padded to sixteen. It is a string in the
  // JSON because many readers hold numbers as doubles, which cannot keep all 64 bits.
  EXPECT_EQ(object.at("signature"), "0x00000000deadbeef");
  EXPECT_EQ(text.at("signature"), "0x00000000deadbeef");
}

TEST(SimReportTest, OnlyStrategiesOfSeatsInPlayAreReported) {
  // Seats 2 and 4 play random but sit out a 2-player match.
  SimOptions options = Options();
  // Seats 1 and 3 remain in play. The result still holds a win for seat 2, and the report must
  // leave it out by the player count, not because the win count is zero.
  options.match.players = 2;
  const nlohmann::json object = nlohmann::json::parse(FormatJson(options, Result()));
  EXPECT_EQ(object.at("win_rate_by_strategy"), nlohmann::json({{"priority", 87.5}}));
  EXPECT_EQ(object.at("wins_by_seat"), nlohmann::json({{"1", 3}, {"3", 4}}));
  EXPECT_EQ(TextItems(FormatText(options, Result())).count("win rate random"), 0u);
}

TEST(SimReportTest, TheBrokenLineNamesSeedMatchAndMove) {
  // The seed comes from the options and the rest from the broken match. The numbers are printed as
  // stored, with no shift to counting from one.
  EXPECT_EQ(FormatBroken(Options(), {.match = 12, .move = 34, .what = "pawn 3 is lost"}),
            "invariant broken: pawn 3 is lost (seed 77, match 12, move 34)\n");
}

}  // namespace
}  // namespace sim
