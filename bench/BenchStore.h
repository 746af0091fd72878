// A temporary folder for one benchmark's store, removed afterwards, and a store in it filled
// like a player's record.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/PreferenceStore.h"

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
inline std::unique_ptr<engine::PreferenceStore> FilledStore(const BenchFolder& folder,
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
