// The save file: lists of strings under their keys, kept as one JSON object in a file. Every save
// writes a temporary file beside it and renames it over the old one, so a crash leaves the old
// file or the new one, never half of either. A file that does not read as such an object is moved
// aside (to the same name with ".unreadable" added, then ".unreadable.1", ... so an earlier copy
// kept aside is never replaced), logged, and reads as holding nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SaveFile {
 public:
  static constexpr std::string_view kFileName = "SaveFile.json";
  static constexpr std::string_view kAsideSuffix = ".unreadable";

  // What a read found of the file.
  enum class Found { kNoFile, kRead, kSetAside, kNotAFile };
  struct Read {
    std::optional<std::vector<std::string>> list;  // none when the key is not there
    Found found = Found::kNoFile;
    std::filesystem::path keptAs;  // where an unreadable file was set aside
  };

  explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}
  // The save file in the data folder.
  static SaveFile Default();

  // The list under `key`, or `fallback` when the file or the key is not there.
  std::vector<std::string> Load(std::string_view key, std::vector<std::string> fallback) const;
  // The list under `key`, and what became of the file, for a caller that tells the player.
  Read ReadList(std::string_view key) const;
  // Replaces the list under `key`, keeping the other keys; false (logged) when nothing was written.
  bool Save(std::string_view key, const std::vector<std::string>& values) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace platform
