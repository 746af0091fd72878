// The simulator's command line: every value lands in its option, every mistake exits 2 naming it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SeatStrategies.h"
#include "sim/SimOptions.h"

namespace sim {
namespace {

// Builds the argument array as main would receive it, with the program name in front. The pointers
// lead into the strings of args, so that vector must be complete before the first one is taken and
// stay alive during the call.
ParsedSimCommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "pawnvale-sim");
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return ParseSimCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(SimOptionsTest, EveryOptionLandsInItsField) {
  // The seed is 2^64 - 1, the largest value the option can hold; a detour through a signed or
  // floating type would not bring it back intact.
  const ParsedSimCommandLine parsed =
      Parse({"--matches", "12", "--players", "2", "--seed", "18446744073709551615", "--threads",
             "7", "--strategy", "random,priority", "--check", "--json"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const SimOptions& o = *parsed.options;
  EXPECT_EQ(o.matches, 12);
  EXPECT_EQ(o.match.players, 2);
  EXPECT_EQ(o.seed, 18446744073709551615ULL);
  EXPECT_EQ(o.threads, 7);
  EXPECT_EQ(o.match.strategies[0], rules::Strategy::kRandom);
  // With two players the second entry of the list belongs to index 2, the other seat in play.
  EXPECT_EQ(o.match.strategies[2], rules::Strategy::kPriority);
  EXPECT_TRUE(o.match.check);
  EXPECT_TRUE(o.json);
}

TEST(SimOptionsTest, LeftOutOptionsTakeTheirDefaults) {
  // Seed 0 is a given seed like any other and must not be taken for a missing one.
  const ParsedSimCommandLine parsed = Parse({"--matches", "1", "--players", "3", "--seed", "0"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const SimOptions& o = *parsed.options;
  EXPECT_EQ(o.threads, 1);
  const StrategyTable allPriority{};
  EXPECT_EQ(o.match.strategies, allPriority);
  EXPECT_FALSE(o.match.check);
  EXPECT_FALSE(o.json);
}

TEST(SimOptionsTest, MistakesExitTwoNamingTheOption) {
  // A complete command line for 3 matches, to which each case appends its mistake. The 3 matters:
  // it is what makes --threads 4 and --shard 4/4 mistakes, since there are fewer matches than
  // threads or slices.
  const std::vector<std::string> base = {"--matches", "3", "--players", "4", "--seed", "1"};
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--players", "1"}, "--players"},
      {{"--players", "5"}, "--players"},
      {{"--matches", "0"}, "--matches"},
      {{"--matches", "many"}, "--matches"},
      {{"--threads", "0"}, "--threads"},
      {{"--threads", "1025"}, "--threads"},
      {{"--no-such-option"}, "--no-such-option"},
      {{"--strategy", "priority,random"}, "--strategy"},
      {{"--strategy", "clever"}, "clever"},
      {{"--threads", "4"}, "--threads"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--seed", std::string(120000, '9')}, "--seed"},
      {{"--matches", "nan"}, "--matches"},
      {{"--players", "3.5"}, "--players"},
      {{"--threads", "inf"}, "--threads"},
      {{"--shard", "0/2"}, "--shard"},
      {{"--shard", "3/2"}, "--shard"},
      {{"--shard", "1/2x"}, "--shard"},
      {{"--shard", "4/4"}, "--shard"},
      {{"--merge", "a.json"}, "--merge"},
  };
  for (const auto& [extra, named] : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    const ParsedSimCommandLine parsed = Parse(args);
    EXPECT_FALSE(parsed.options) << named;
    // No options and exit code 2 belong together: the caller has nothing to run, only a message to
    // print.
    EXPECT_EQ(parsed.exitCode, 2) << named;
    EXPECT_NE(parsed.message.find(named), std::string::npos) << parsed.message;
    // A message may not echo its input at full length. The seed of 120000 digits would otherwise
    // flood the terminal.
    EXPECT_LT(parsed.message.size(), 300u) << named;
  }
}

// Leaves out one of the three options per round and gives the other two the value 2, which is
// valid for each of them, so the missing option is the only fault.
TEST(SimOptionsTest, MatchesPlayersAndSeedMustBeGiven) {
  for (const char* left : {"--matches", "--players", "--seed"}) {
    std::vector<std::string> args;
    // One side of the comparison is made a std::string so that texts are compared; two plain
    // character pointers would compare addresses.
    for (const char* option : {"--matches", "--players", "--seed"})
      if (std::string(option) != left) args.insert(args.end(), {option, "2"});
    const ParsedSimCommandLine parsed = Parse(args);
    EXPECT_EQ(parsed.exitCode, 2) << left;
    EXPECT_NE(parsed.message.find(left), std::string::npos) << parsed.message;
  }
}

TEST(SimOptionsTest, ShardAndMergeLandInTheirFields) {
  const ParsedSimCommandLine shard =
      Parse({"--matches", "9", "--players", "2", "--seed", "4", "--shard", "2/3"});
  ASSERT_TRUE(shard.options) << shard.message;
  EXPECT_EQ(shard.options->shard, (Shard{.index = 2, .count = 3}));

  // The file list ends at the next option, so --json is not taken for a third file. Matches,
  // players and seed are not demanded here, unlike in an ordinary run.
  const ParsedSimCommandLine merge = Parse({"--merge", "a.json", "b.json", "--json"});
  ASSERT_TRUE(merge.options) << merge.message;
  EXPECT_EQ(merge.options->merge, (std::vector<std::string>{"a.json", "b.json"}));
  EXPECT_TRUE(merge.options->json);
}

// Help leaves the options empty just as a mistake does; only the exit code, 0 instead of 2, tells
// the two apart.
TEST(SimOptionsTest, HelpExitsZeroWithTheOptions) {
  const ParsedSimCommandLine parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_NE(parsed.message.find("--strategy"), std::string::npos) << parsed.message;
  // The fingerprint's byte form is told where --verify is.
  EXPECT_NE(parsed.message.find("--verify"), std::string::npos) << parsed.message;
  EXPECT_NE(parsed.message.find("SHA-256 over the seed's 8 bytes, least significant byte first"),
            std::string::npos)
      << parsed.message;
}

TEST(SimOptionsTest, VerifyNeedsOnlyTheSeed) {
  const ParsedSimCommandLine plain = Parse({"--verify", "18446744073709551615"});
  ASSERT_TRUE(plain.options) << plain.message;
  EXPECT_EQ(plain.options->verify, 18446744073709551615ULL);
  // Without --throws the count falls back to kVerifyThrows.
  EXPECT_EQ(plain.options->throws, kVerifyThrows);

  const ParsedSimCommandLine counted = Parse({"--verify", "5", "--throws", "200", "--json"});
  ASSERT_TRUE(counted.options) << counted.message;
  EXPECT_EQ(counted.options->throws, 200);
  EXPECT_TRUE(counted.options->json);
}

// Players and seed, which an ordinary run insists on, take the values 4 and 0 when they are left
// out here.
TEST(SimOptionsTest, FairnessNeedsOnlyTheMatchCount) {
  const ParsedSimCommandLine parsed = Parse({"--fairness", "--matches", "50", "--threads", "3"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->fairness);
  EXPECT_EQ(parsed.options->matches, 50);
  EXPECT_EQ(parsed.options->match.players, 4);
  EXPECT_EQ(parsed.options->seed, 0u);
  EXPECT_EQ(parsed.options->threads, 3);
}

TEST(SimOptionsTest, VerifyAndFairnessRefuseWhatTheyCannotUse) {
  // Each case is the whole command line, with no valid base in front. A fault may lie in what is
  // absent: --throws without --verify must name --verify, and --fairness without a match count
  // must name --matches.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--verify", "-3"}, "--verify"},
      {{"--verify", "7", "--throws", "0"}, "--throws"},
      {{"--verify", "7", "--matches", "3"}, "--matches"},
      {{"--throws", "5", "--matches", "3", "--players", "2", "--seed", "1"}, "--verify"},
      {{"--fairness", "--players", "2"}, "--matches"},
      {{"--fairness", "--matches", "4", "--shard", "1/2"}, "--shard is not supported"},
      {{"--fairness", "--verify", "3"}, "--verify"},
      {{"--fairness", "--merge", "a.json"}, "--merge"},
  };
  for (const auto& [args, named] : cases) {
    const ParsedSimCommandLine parsed = Parse(args);
    EXPECT_FALSE(parsed.options) << named;
    EXPECT_EQ(parsed.exitCode, 2) << named;
    EXPECT_NE(parsed.message.find(named), std::string::npos) << parsed.message;
  }
}

}  // namespace
}  // namespace sim
