// The simulator's run: matches spread over worker threads, then one reduction in match order.
#include "sim/SimRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace sim {

// Plays a slice of bot matches in parallel into a vector sized beforehand, then reduces it on the
// calling thread. RunSim passes the slice's first number on to Reduce, so match numbers refer to
// the whole run. Workers write only to slots they claimed from a shared counter, so no lock guards
// the vector, which must not be resized while they run.
std::vector<rules::BotMatchRecord> PlayMatches(const SimOptions& options) {
  const MatchRange slice = SliceOf(std::max(options.matches, 0), options.shard);
  const int matches = slice.count;
  std::vector<rules::BotMatchRecord> records(static_cast<size_t>(matches));
  std::atomic<int> next{0};
  // Joining the threads publishes their records, so the counter itself needs no ordering.
  const auto work = [&] {
    // Each worker stops at its first index past the end, so 10 matches on 4 threads leave the
    // counter at 14.
    for (int match; (match = next.fetch_add(1, std::memory_order_relaxed)) < matches;)
      records[static_cast<size_t>(match)] =
          rules::PlayBotMatch(options.match, options.seed,
                              static_cast<uint64_t>(slice.first) + static_cast<uint64_t>(match));
  };
  {
    // Joined at the end of this block, before the records are handed back.
    const int count = std::min(std::max(options.threads, 1), matches);
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<size_t>(count));
    for (int worker = 0; worker < count; ++worker) workers.emplace_back(work);
  }
  return records;
}

// Without the match number, the sum could not tell whether two matches had swapped signatures.
uint64_t SumSignatureTerm(int match, uint64_t signature) {
  return rules::MixSignature(rules::MixSignature(0, static_cast<uint64_t>(match)), signature);
}

SimSummary Reduce(const std::vector<rules::BotMatchRecord>& records, int firstMatch) {
  SimSummary summary;
  summary.matches = static_cast<int64_t>(records.size());
  for (size_t index = 0; index < records.size(); ++index) {
    const rules::BotMatchRecord& record = records[index];
    const int match = firstMatch + static_cast<int>(index);
    summary.throws += record.throws;
    // Any other winner value counts for no seat, so the wins can add up to less than the matches.
    if (record.winner >= 1 && record.winner <= rules::kSeats)
      ++summary.winsBySeat[record.winner - 1];
    summary.signature = rules::MixSignature(summary.signature, record.signature);
    summary.sumSignature += SumSignatureTerm(match, record.signature);
    if (!record.broken.empty() && !summary.firstBroken)
      summary.firstBroken = BrokenMatch{match, record.brokenMove, record.broken};
  }
  return summary;
}

SimResult RunSim(const SimOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<rules::BotMatchRecord> records = PlayMatches(options);
  const std::chrono::duration<double> playing = std::chrono::steady_clock::now() - start;
  return {Reduce(records, SliceOf(options.matches, options.shard).first), playing.count()};
}

}  // namespace sim
