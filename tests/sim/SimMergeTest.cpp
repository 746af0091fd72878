// Slices of a run: they cover the matches once, and merged they give the figures of one run.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/SimMerge.h"
#include "sim/SimReport.h"
#include "support/NamedCase.h"

namespace sim {
namespace {

// The run that the whole result and the slices share. Slices merge only when they come from the
// same run, so a case that needs a foreign slice changes a copy of these options.
SimOptions StudyOptions() {
  SimOptions options;
  options.matches = 203;  // not a multiple of the slice count
  options.seed = 9;
  options.json = true;
  options.match.players = 3;
  options.match.strategies = {rules::Strategy::kPriority, rules::Strategy::kRandom,
                              rules::Strategy::kPriority, rules::Strategy::kPriority};
  return options;
}

// Plays one slice and returns its JSON under a name built from its index and count, such as
// slice-2-of-4.json, so that a refusal can be checked by the file it names. The index counts from
// 1.
SliceFile SliceResult(int index, int count, SimOptions options = StudyOptions()) {
  options.shard = Shard{index, count};
  return {fmt::format("slice-{}-of-{}.json", index, count), FormatJson(options, RunSim(options))};
}

// Every figure of the JSON but the speed, which no two runs share.
nlohmann::json Figures(const std::string& json) {
  nlohmann::json object = nlohmann::json::parse(json);
  object.erase("matches_per_second");
  return object;
}

// The variable next holds the first match not yet covered. Each slice must begin exactly there and
// the last must end at the match count, which rules out gaps and overlaps. Sizes differ by one at
// most: 203 matches in 4 slices make slices of 50 or 51.
TEST(SimMergeTest, SlicesCoverEveryMatchOnceInOrder) {
  for (const int matches : {1, 7, 203, 1000}) {
    for (const int count : {1, 2, 4, 7}) {
      if (count > matches) continue;
      int next = 0;
      for (int index = 1; index <= count; ++index) {
        const MatchRange slice = SliceOf(matches, Shard{index, count});
        EXPECT_EQ(slice.first, next) << matches << " " << index << "/" << count;
        EXPECT_GE(slice.count, matches / count);
        EXPECT_LE(slice.count, matches / count + 1);
        next += slice.count;
      }
      EXPECT_EQ(next, matches) << matches << " in " << count;
    }
  }
}

TEST(SimMergeTest, FourSlicesMergedEqualOneRun) {
  const SimResult whole = RunSim(StudyOptions());
  // The slices are handed over as 3, 1, 4, 2, so the merge may not rely on the order of its
  // arguments.
  const MergedRun merged =
      MergeSlices({SliceResult(3, 4), SliceResult(1, 4), SliceResult(4, 4), SliceResult(2, 4)});
  // An assertion that stops the test, because the options are dereferenced further down.
  ASSERT_TRUE(merged.options) << merged.error;

  EXPECT_EQ(merged.result.summary.matches, whole.summary.matches);
  EXPECT_EQ(merged.result.summary.throws, whole.summary.throws);
  EXPECT_EQ(merged.result.summary.winsBySeat, whole.summary.winsBySeat);
  EXPECT_EQ(merged.result.summary.sumSignature, whole.summary.sumSignature);
  nlohmann::json expected = Figures(FormatJson(StudyOptions(), whole));
  // The ordered fold over all matches cannot be rebuilt from slices, so a merge leaves it out.
  expected.erase("signature");
  // The merged run is printed with the options recovered from the slices, so an option that was
  // lost on the way and shows in the JSON would fail here too.
  EXPECT_EQ(Figures(FormatJson(*merged.options, merged.result)), expected);
}

TEST(SimMergeTest, TheFirstBrokenMatchOfAnySliceIsTheRunsFirst) {
  SimOptions options = StudyOptions();
  options.match.players = 5;  // every match breaks at once
  options.match.strategies = {};
  options.matches = 8;
  const SimResult whole = RunSim(options);
  ASSERT_TRUE(whole.summary.firstBroken);
  // Slice 2 of 2 comes first and holds matches 4 to 7, all broken. A merge that kept the first
  // break it met would report one of those instead of match 0.
  const MergedRun merged = MergeSlices({SliceResult(2, 2, options), SliceResult(1, 2, options)});
  ASSERT_TRUE(merged.options) << merged.error;
  EXPECT_EQ(merged.result.summary.firstBroken, whole.summary.firstBroken);
}

struct RefusalCase : testsupport::NamedCase {
  std::vector<SliceFile> slices;
  std::string named;  // what the refusal must name
};

// Gives the same content another file name, so that the second copy of a repeated slice can be
// told from the first.
SliceFile Renamed(SliceFile file, std::string name) {
  file.name = std::move(name);
  return file;
}

SimOptions OtherSeed() {
  SimOptions options = StudyOptions();
  options.seed = 10;
  return options;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsNamed) {
  const MergedRun merged = MergeSlices(GetParam().slices);
  // A refusal leaves the options empty; that is how a caller tells it from a merged run.
  EXPECT_FALSE(merged.options);
  EXPECT_NE(merged.error.find(GetParam().named), std::string::npos) << merged.error;
}

// The slices are played while the parameter list is built, before any test body runs. A missing
// slice is named by its number, as no file stands for it; the other faults in a file are named by
// that file, which for a foreign slice is the one that disagrees with the slice before it.
INSTANTIATE_TEST_SUITE_P(
    Slices, Refusal,
    ::testing::Values(
        RefusalCase{"MissingSlice", {SliceResult(1, 3), SliceResult(3, 3)}, "slice 2/3"},
        RefusalCase{
            "RepeatedSlice",
            {SliceResult(1, 2), SliceResult(2, 2), Renamed(SliceResult(2, 2), "again.json")},
            "again.json"},
        RefusalCase{"ForeignSeed",
                    {SliceResult(1, 2), SliceResult(2, 2, OtherSeed())},
                    "slice-2-of-2.json"},
        RefusalCase{
            "ForeignSliceCount", {SliceResult(1, 2), SliceResult(2, 3)}, "slice-2-of-3.json"},
        RefusalCase{"WholeRunIsNoSlice",
                    {{"whole.json", FormatJson(StudyOptions(), RunSim(StudyOptions()))}},
                    "whole.json"},
        RefusalCase{"NotJson", {SliceResult(1, 2), {"notes.txt", "matches: 3"}}, "notes.txt"},
        RefusalCase{"NothingGiven", {}, "no slices"}),
    testsupport::CaseName());

}  // namespace
}  // namespace sim
