// The one translation unit that parses JSON for the game: nlohmann-json is slow to compile.
#include "platform/SaveFile.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Application.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// Every value must be a list of strings, or the file was not written by us.
bool IsListsOfStrings(const Json& document) {
  // An empty object passes, since the loop then finds nothing to reject.
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_array()) return false;
    for (const Json& entry : value)
      if (!entry.is_string()) return false;
  }
  return true;
}

// The first of name.unreadable, name.unreadable.1, ... that is not taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += SaveFile::kAsideSuffix;
  std::error_code error;
  // With an error code passed in, a failed check returns false instead of throwing, which also
  // ends the search at the current name.
  for (int number = 1; std::filesystem::exists(aside, error); ++number) {
    aside = file;
    aside += fmt::format("{}.{}", SaveFile::kAsideSuffix, number);
  }
  return aside;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    spdlog::error("save file {} is unreadable and could not be set aside: {}", file.string(),
                  error.message());
    // An empty path tells the caller that nothing was kept aside; the file still has its own name.
    return {};
  }
  spdlog::error("save file {} is unreadable; kept as {}, starting empty", file.string(),
                aside.string());
  return aside;
}

// The defaults describe a missing file. The JSON starts as an empty object and not as null, so
// looking up a key in it simply finds nothing.
struct Document {
  Json json = Json::object();
  SaveFile::Found found = SaveFile::Found::kNoFile;
  std::filesystem::path keptAs;
};

// The file's object; empty when there is no file, and when it is unreadable (then set aside).
Document ReadDocument(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  if (!std::filesystem::is_regular_file(file, error)) {
    spdlog::error("save file {} is not a file; reading it as empty", file.string());
    return {.found = SaveFile::Found::kNotAFile, .keptAs = {}};
  }
  std::ifstream in(file, std::ios::binary);
  // The last argument turns parse exceptions off: bad syntax gives a discarded value instead,
  // which the next test treats like a stream failure or the wrong shape.
  Json document = Json::parse(in, nullptr, false);
  if (in.bad() || document.is_discarded() || !IsListsOfStrings(document)) {
    // Closed before SetAside renames the file, because some platforms refuse to rename a file that
    // is still open.
    in.close();
    return {.found = SaveFile::Found::kSetAside, .keptAs = SetAside(file)};
  }
  return {.json = std::move(document), .found = SaveFile::Found::kRead, .keptAs = {}};
}

bool WriteDocument(const std::filesystem::path& file, const Json& document) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << document.dump(2) << '\n';
    // Pushes the buffered bytes out so that a failed write shows in the stream state tested next.
    // Left to the destructor, the failure would go unnoticed and an incomplete file could replace
    // the good one.
    out.flush();
    if (!out) {
      spdlog::error("save file {} not written", temporary.string());
      return false;
    }
  }
  // The block above has ended, so the stream is closed and the rename acts on a finished file.
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (!error) return true;
  spdlog::error("save file {} not replaced: {}", file.string(), error.message());
  // Comes after the log line because it reuses `error`. Its own outcome is ignored, as the save
  // has already failed.
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace

SaveFile SaveFile::Default() {
  return SaveFile(engine::App().persistentDataPath() / std::string(kFileName));
}

std::vector<std::string> SaveFile::Load(std::string_view key,
                                        std::vector<std::string> fallback) const {
  // The fallback covers an absent key only. A list stored as empty counts as present and comes
  // back empty.
  return ReadList(key).list.value_or(std::move(fallback));
}

SaveFile::Read SaveFile::ReadList(std::string_view key) const {
  // Nothing is cached, so each call reads the disk again. Although the method is const, this step
  // can rename an unreadable file, and a second call would then report that there is no file.
  const Document document = ReadDocument(file_);
  Read read{.list = std::nullopt, .found = document.found, .keptAs = document.keptAs};
  const auto found = document.json.find(std::string(key));
  // The conversion relies on ReadDocument having checked that every value is a list of strings.
  if (found != document.json.end()) read.list = found->get<std::vector<std::string>>();
  return read;
}

bool SaveFile::Save(std::string_view key, const std::vector<std::string>& values) const {
  // The whole file is read again so that the other keys survive the rewrite. If it was missing or
  // has just been set aside, this starts from an empty object and the new file holds this key
  // alone.
  Json document = ReadDocument(file_).json;
  document[std::string(key)] = values;
  return WriteDocument(file_, document);
}

}  // namespace platform
