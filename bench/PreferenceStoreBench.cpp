// Preference store costs on a real file: write-through sets, a five-part payout, mirror reads
// and opening a filled store (part of start-up).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "BenchStore.h"
#include "record/Wallet.h"

namespace {

void BM_PrefSetInt(benchmark::State& state) {
  // Declared before the store so that it is destroyed after it: the store closes before its folder
  // is removed.
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  int32_t value = 0;
  // A new value every time, so no write repeats what the store already holds.
  for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("Coins", ++value));
}
BENCHMARK(BM_PrefSetInt);

void BM_PrefSetString(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  const std::string names[] = {"Player one", "Someone else with a longer name"};
  size_t i = 0;
  // The index goes 1, 0, 1, and so on, so each write replaces a name of a different length.
  for (auto _ : state) benchmark::DoNotOptimize(store->SetString("PlayerName", names[++i % 2]));
}
BENCHMARK(BM_PrefSetString);

void BM_PrefPayout(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  record::Wallet wallet(*store);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        wallet.Pay({.coins = 10, .totalCoins = 5, .gems = 1, .spins = 1, .wins = 1}));
  }
}
BENCHMARK(BM_PrefPayout);

void BM_PrefGetInt(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  // One of the 200 keys FilledStore wrote, so the read finds a stored value, 150.
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("BgNum150"));
}
BENCHMARK(BM_PrefGetInt);

void BM_PrefOpen(benchmark::State& state) {
  BenchFolder folder;
  // The returned store is dropped at the end of this statement, so it is closed before the timed
  // opens begin. If filling failed, the state is already marked skipped and the loop below runs no
  // iterations.
  FilledStore(folder, state);
  // Each opened store is also destroyed within its iteration, so the time covers closing as well
  // as opening.
  for (auto _ : state) benchmark::DoNotOptimize(engine::PreferenceStore::Open(folder.Path()));
}
BENCHMARK(BM_PrefOpen);

}  // namespace
