// Preference store costs on a real file: write-through sets, a five-part payout, mirror reads
// and opening a filled store (part of start-up).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/PreferenceStore.h"
#include "record/Wallet.h"

namespace {

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pawnvale-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store holding about as many keys as a player's record after some weeks of play.
std::unique_ptr<engine::PreferenceStore> FilledStore(const BenchFolder& folder,
                                                     benchmark::State& state) {
  auto opened = engine::PreferenceStore::Open(folder.Path());
  auto& store = opened.store;
  if (!store) {
    state.SkipWithError(opened.error.c_str());
    return nullptr;
  }
  store->Transaction([&] {
    for (int i = 0; i < 200; ++i) store->SetInt(fmt::format("BgNum{}", i), i);
  });
  return std::move(store);
}

void BM_PrefSetInt(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  int32_t value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->SetInt("Coins", ++value));
}
BENCHMARK(BM_PrefSetInt);

void BM_PrefSetString(benchmark::State& state) {
  BenchFolder folder;
  auto store = FilledStore(folder, state);
  if (!store) return;
  const std::string names[] = {"Player one", "Someone else with a longer name"};
  size_t i = 0;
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
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("BgNum150"));
}
BENCHMARK(BM_PrefGetInt);

void BM_PrefOpen(benchmark::State& state) {
  BenchFolder folder;
  FilledStore(folder, state);
  for (auto _ : state) benchmark::DoNotOptimize(engine::PreferenceStore::Open(folder.Path()));
}
BENCHMARK(BM_PrefOpen);

}  // namespace
