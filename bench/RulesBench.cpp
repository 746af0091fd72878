// Rules costs: whole bot matches, and the offer and priority decision that follow one throw.
#include <benchmark/benchmark.h>

#include <vector>

#include "match/rules/BotMatch.h"
#include "match/rules/MatchState.h"
#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/Pcg32.h"
#include "match/rules/TurnCycle.h"

namespace {

// A whole match on the rules, a new one each iteration, so the figure is the mean over many
// different games; the four-seat priority match is the simulator's unit of work.
void BM_PriorityMatch(benchmark::State& state, int players) {
  rules::BotMatchOptions options;
  options.players = players;
  uint64_t match = 0;
  int64_t throws = 0;
  for (auto _ : state) {
    const rules::BotMatchRecord record = rules::PlayBotMatch(options, 1, match++);
    benchmark::DoNotOptimize(record.signature);
    throws += record.throws;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["throws"] =
      benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kAvgIterations);
  // Matches differ in length; throws a second is the rate that compares across seatings.
  state.counters["throws_per_second"] =
      benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_PriorityMatch, FourPlayers, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PriorityMatch, TwoPlayers, 2)->Unit(benchmark::kMicrosecond);

// Offers the throw and plays the priority's pawn; a match that ends or sticks starts again.
void Advance(rules::MatchState& state) {
  const int seat = state.PlayerTurnNum;
  rules::HightlightPawn(state);
  if (state.phase == rules::Phase::kAwaitMove) {
    const int pawn = rules::ChoosePawnByPriority(state, seat);
    if (pawn != rules::kNoPawn) rules::MakePawnMove(state, rules::PawnIndexNum(seat, pawn));
  }
  if (state.phase == rules::Phase::kTurnPassPending) rules::PassTurn(state);
  if (state.winner != 0 || state.phase != rules::Phase::kAwaitThrow)
    state = *rules::MatchState::New(state.TotalPlayers);
}

// Positions just after a throw, taken from 4-player priority play; few enough to stay in cache.
std::vector<rules::MatchState> ThrownPositions() {
  constexpr size_t kPositions = 256;
  constexpr int kThrowsBetween = 7;  // spreads the positions over whole matches
  rules::Pcg32 random(5);
  rules::MatchState state = *rules::MatchState::New(4);
  std::vector<rules::MatchState> positions;
  for (int thrown = 0; positions.size() < kPositions; ++thrown) {
    rules::Throw(state, state.PlayerTurnNum, random.Range(1, 6));
    if (thrown % kThrowsBetween == 0) positions.push_back(state);
    Advance(state);
  }
  return positions;
}

// Includes copying the position, which the offer changes; BM_PositionCopy is that share alone.
void BM_OfferAndPriorityDecision(benchmark::State& state) {
  const std::vector<rules::MatchState> positions = ThrownPositions();
  size_t next = 0;
  for (auto _ : state) {
    rules::MatchState position = positions[next++ % positions.size()];
    const rules::OfferResult offer = rules::HightlightPawn(position);
    benchmark::DoNotOptimize(offer);
    if (position.phase == rules::Phase::kAwaitMove)
      benchmark::DoNotOptimize(rules::ChoosePawnByPriority(position, position.PlayerTurnNum));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OfferAndPriorityDecision);

void BM_PositionCopy(benchmark::State& state) {
  const std::vector<rules::MatchState> positions = ThrownPositions();
  size_t next = 0;
  for (auto _ : state) {
    rules::MatchState position = positions[next++ % positions.size()];
    benchmark::DoNotOptimize(position);
  }
}
BENCHMARK(BM_PositionCopy);

}  // namespace
