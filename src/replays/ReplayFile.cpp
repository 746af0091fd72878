// Keeping the last finished matches.
#include "replays/ReplayFile.h"

#include <spdlog/spdlog.h>

#include "engine/Application.h"

namespace replays {

ReplayFile ReplayFile::Default() {
  return ReplayFile(engine::App().persistentDataPath() / std::string(kFileName));
}

ReplayFile::Loaded ReplayFile::Load() const {
  platform::SaveFile::Read read = save_.ReadList(kKey);
  // A list that was not read becomes an empty one, so callers need damaged to tell an unreadable
  // file from one with no matches.
  return {.entries = std::move(read.list).value_or(std::vector<std::string>{}),
          .damaged = read.found == platform::SaveFile::Found::kSetAside ||
                     read.found == platform::SaveFile::Found::kNotAFile,
          .keptAs = std::move(read.keptAs)};
}

ReplayFile::Appended ReplayFile::Append(std::string entry) const {
  // Loading comes before saving because the read is what sets a damaged file aside; saving first
  // would lose the earlier matches.
  Loaded loaded = Load();
  loaded.entries.insert(loaded.entries.begin(), std::move(entry));
  // With 20 entries kept, the new one makes 21 and the last, the oldest, is dropped.
  if (loaded.entries.size() > kKept) loaded.entries.resize(kKept);
  const bool written = save_.Save(kKey, loaded.entries);
  if (!written)
    spdlog::error("the finished match could not be kept for replays in {}", file().string());
  return {.written = written, .damaged = loaded.damaged, .keptAs = std::move(loaded.keptAs)};
}

}  // namespace replays
