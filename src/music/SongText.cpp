/*
 * Turns a song's path and its length in seconds into the text shown to the player.
 */
#include "music/SongText.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

namespace music {

std::string SongTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string SongLength(double seconds) {
  // A negative, infinite or NaN length reads "0:00". Rounding down comes first, so 59.9 reads
  // "0:59" and not "1:00".
  const long whole = std::isfinite(seconds) && seconds > 0 ? std::lround(std::floor(seconds)) : 0;
  const long hours = whole / 3600;
  const long minutes = whole / 60 % 60;
  const long rest = whole % 60;
  if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
  return fmt::format("{}:{:02}", minutes, rest);
}

}  // namespace music
