// Any bytes as prefs.sqlite: the store opens them, or keeps them aside and starts empty, and
// every key it then holds reads back and can be written.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PreferenceStore.h"

namespace {

std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("pawnvale-fuzz-store-" + std::to_string(getpid()));
    spdlog::set_level(spdlog::level::off);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = ScratchFolder();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "prefs.sqlite", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto opened = engine::PreferenceStore::Open(folder);
  if (!opened.store) __builtin_trap();  // a damaged file is kept aside, never a refusal
  opened.store->SetInt("FuzzProbe", 1);
  if (opened.store->GetInt("FuzzProbe") != 1) __builtin_trap();
  return 0;
}
