// The file of the last finished matches, newest first: one saved match's text per entry, as a
// list of strings in a save file of its own in the data folder (written to a temporary file and
// renamed). An unreadable file is set aside, never written over, and the list starts again.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveFile.h"

namespace replays {

class ReplayFile {
 public:
  static constexpr std::string_view kFileName = "Replays.json";
  static constexpr std::string_view kKey = "Replays";
  static constexpr size_t kKept = 20;

  struct Loaded {
    std::vector<std::string> entries;  // newest first
    // The file could not be read: it was set aside there (empty when even that failed).
    bool damaged = false;
    std::filesystem::path keptAs;
  };

  struct Appended {
    bool written = false;
    bool damaged = false;  // the old file could not be read and was set aside at keptAs
    std::filesystem::path keptAs;
  };

  explicit ReplayFile(std::filesystem::path file) : save_(std::move(file)) {}
  // The replays file in the data folder.
  static ReplayFile Default();

  Loaded Load() const;
  // Puts `entry` first and keeps the newest kKept; a damaged file is set aside first.
  Appended Append(std::string entry) const;

  const std::filesystem::path& file() const { return save_.file(); }

 private:
  platform::SaveFile save_;
};

}  // namespace replays
