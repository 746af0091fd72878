// Reading slice results and summing them into one run.
#include "sim/SimMerge.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sim/SeatStrategies.h"

namespace sim {

namespace {

// Parses slice results, checks that they make up one whole run, and sums them. MergeSliceFiles
// loads the texts and passes them to MergeSlices, which takes each slice through ReadSlice,
// CheckPlace and SameRun before storing it by slice number. Summing starts only once no number is
// missing. ReadSlice throws on bad input, and MergeSlices turns that into a refusal naming the
// file.
struct Slice {
  std::string name;
  Shard shard;
  SimOptions options;  // the whole run's, as the slice names it
  int firstMatch = 0;
  SimResult result;
};

uint64_t ParseHex(const std::string& text) { return std::stoull(text, nullptr, 16); }

std::string StrategyList(const nlohmann::json& bySeat) {
  std::string list;
  // The JSON library's default object keeps its keys sorted as strings, so single-digit seat keys
  // come out in seat order, the order ParseStrategies expects.
  for (const auto& [seat, name] : bySeat.items()) {
    if (!list.empty()) list += ',';
    list += name.get<std::string>();
  }
  return list;
}

// Throws on anything missing or mistyped; the caller names the file.
Slice ReadSlice(const SliceFile& file) {
  const nlohmann::json json = nlohmann::json::parse(file.text);
  Slice slice;
  slice.name = file.name;
  const std::string shard = json.at("shard").get<std::string>();
  if (std::sscanf(shard.c_str(), "%d/%d", &slice.shard.index, &slice.shard.count) != 2)
    throw std::invalid_argument("shard is not K/N");
  slice.options.matches = json.at("total_matches").get<int>();
  slice.options.seed = json.at("seed").get<uint64_t>();
  slice.options.match.players = json.at("players").get<int>();
  // The player count must be read before this, as it decides how many strategy entries are
  // accepted.
  const ParsedStrategies strategies =
      ParseStrategies(StrategyList(json.at("strategy_by_seat")), slice.options.match.players);
  if (!strategies.error.empty()) throw std::invalid_argument(strategies.error);
  slice.options.match.strategies = strategies.strategies;
  slice.options.shard = slice.shard;
  slice.firstMatch = json.at("first_match").get<int>();

  SimSummary& summary = slice.result.summary;
  summary.matches = json.at("matches").get<int64_t>();
  summary.throws = json.at("throws").get<int64_t>();
  for (const auto& [seat, wins] : json.at("wins_by_seat").items())
    summary.winsBySeat.at(std::stoul(seat) - 1) = wins.get<int64_t>();
  summary.sumSignature = ParseHex(json.at("sum_signature").get<std::string>());
  if (json.contains("first_broken")) {
    const nlohmann::json& broken = json.at("first_broken");
    summary.firstBroken = BrokenMatch{broken.at("match").get<int>(), broken.at("move").get<int>(),
                                      broken.at("what").get<std::string>()};
  }
  slice.result.seconds = json.at("seconds").get<double>();
  return slice;
}

// Both options must have a shard set, which ReadSlice sees to. The slice index is left out because
// it differs between slices of the same run.
bool SameRun(const SimOptions& a, const SimOptions& b) {
  return a.matches == b.matches && a.seed == b.seed && a.match.players == b.match.players &&
         a.match.strategies == b.match.strategies && a.shard->count == b.shard->count;
}

// Empty when the slice is the one its number says for the run it names.
std::string CheckPlace(const Slice& slice) {
  const MatchRange range = SliceOf(slice.options.matches, slice.shard);
  if (slice.shard.index < 1 || slice.shard.index > slice.shard.count ||
      range.first != slice.firstMatch || range.count != slice.result.summary.matches)
    return fmt::format("{}: slice {}/{} does not hold the matches its number gives", slice.name,
                       slice.shard.index, slice.shard.count);
  return "";
}

MergedRun Refuse(std::string error) { return {std::nullopt, {}, std::move(error)}; }

void Add(SimResult& total, const SimResult& part) {
  SimSummary& sum = total.summary;
  const SimSummary& add = part.summary;
  sum.matches += add.matches;
  sum.throws += add.throws;
  for (int seat = 0; seat < rules::kSeats; ++seat) sum.winsBySeat[seat] += add.winsBySeat[seat];
  sum.sumSignature += add.sumSignature;
  // Keeping the lowest match number makes the reported break the same whatever order the slices
  // are added in.
  if (add.firstBroken && (!sum.firstBroken || add.firstBroken->match < sum.firstBroken->match))
    sum.firstBroken = add.firstBroken;
  // This is the slices' times added together, not the time that passed if they ran side by side.
  total.seconds += part.seconds;
}

}  // namespace

MergedRun MergeSlices(const std::vector<SliceFile>& files) {
  if (files.empty()) return Refuse("--merge: no slices given");
  std::map<int, Slice> byIndex;
  for (const SliceFile& file : files) {
    Slice slice;
    try {
      slice = ReadSlice(file);
    } catch (const std::exception& e) {
      return Refuse(fmt::format("{}: not a slice result of pawnvale-sim --shard --json ({})",
                                file.name, e.what()));
    }
    if (std::string misplaced = CheckPlace(slice); !misplaced.empty()) return Refuse(misplaced);
    // Stored slices have already been found to agree with each other, so comparing with one of
    // them is enough.
    if (!byIndex.empty() && !SameRun(slice.options, byIndex.begin()->second.options)) {
      return Refuse(
          fmt::format("{}: a slice of another run than {} (seed, players, strategies, "
                      "matches or slice count differ)",
                      file.name, byIndex.begin()->second.name));
    }
    // An existing entry is left as it was, so on a duplicate the iterator still gives the earlier
    // slice, whose name goes into the message.
    const auto [at, added] = byIndex.try_emplace(slice.shard.index, slice);
    if (!added) {
      return Refuse(fmt::format("slice {}/{} given twice: {} and {}", slice.shard.index,
                                slice.shard.count, at->second.name, file.name));
    }
  }
  // The files were not empty and each one was stored or refused, so the map has a first entry. Its
  // slice count holds for all of them after SameRun.
  const Slice& first = byIndex.begin()->second;
  for (int index = 1; index <= first.shard.count; ++index)
    if (!byIndex.contains(index))
      return Refuse(fmt::format("slice {}/{} is missing", index, first.shard.count));

  MergedRun merged;
  merged.options = first.options;
  // The options come from one slice and still carry its shard; clearing it makes them describe the
  // whole run.
  merged.options->shard.reset();
  merged.result.merged = true;
  for (const auto& [index, slice] : byIndex) Add(merged.result, slice.result);
  return merged;
}

MergedRun MergeSliceFiles(const std::vector<std::string>& paths) {
  std::vector<SliceFile> files;
  for (const std::string& path : paths) {
    std::ifstream in(path);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // refused here too, before any JSON parsing.
    if (!in || !(text << in.rdbuf())) return Refuse(fmt::format("{}: cannot be read", path));
    files.push_back({path, text.str()});
  }
  return MergeSlices(files);
}

}  // namespace sim
