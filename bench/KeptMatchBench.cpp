// The kept match's write after a move: the tape so far, its text and the store transaction, for
// a match just started, one midway and one long past the usual length.
#include <benchmark/benchmark.h>

#include "BenchStore.h"
#include "match/KeptMatch.h"

namespace {

rules::MatchTape TapeOf(int throws) {
  rules::MatchTape tape{.players = 2,
                        .mode = rules::MatchMode::kComputer,
                        .computerSeats = {3},
                        .opponent = 2,
                        .seed = 0x9e3779b97f4a7c15ULL};
  for (int index = 0; index < throws; ++index) {
    tape.throws.push_back({.seat = index % 2 == 0 ? 1 : 3,
                           .face = index % 6 + 1,
                           .pawn = index % 5 == 4 ? -1 : index % 4});
  }
  return tape;
}

void BM_KeptMatchWrite(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  KeptMatch kept(*store);
  // Successive moves differ by a throw, so every write changes what the store holds.
  const int throws = static_cast<int>(state.range(0));
  const rules::MatchTape played[] = {TapeOf(throws), TapeOf(throws + 1)};
  size_t move = 0;
  for (auto _ : state) {
    // As after a move: the controller copies its history into a fresh tape, then keeps it.
    rules::MatchTape tape = played[++move % 2];
    benchmark::DoNotOptimize(kept.Keep(tape));
  }
}
BENCHMARK(BM_KeptMatchWrite)
    ->Arg(0)
    ->Arg(150)
    ->Arg(600)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
