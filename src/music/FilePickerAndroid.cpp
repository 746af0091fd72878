/*
 * Takes audio files from the picker or from a drop on the window and appends the new ones to the
 * session's music list. Both routes end in AddFiles, which saves the list, rebuilds the library
 * and then tells the listener. The list lives in the session, where the player and the library
 * rows use it too.
 */
#include "music/FilePickerAndroid.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "music/MusicPlayerPanel.h"
#include "platform/SaveFile.h"
#include "record/MatchSession.h"

namespace {

std::vector<std::string>& MusicList() { return record::Session().MusicsLinks; }

// Compares the exact text, so two spellings of one file's path count as two songs.
bool Listed(const std::string& path) {
  const auto& list = MusicList();
  return std::find(list.begin(), list.end(), path) != list.end();
}

bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

bool PickerOpen() {
  return engine::Engine::Get().scenes.FindObjectOfType<platform::FileBrowser>() != nullptr;
}

}  // namespace

platform::FileFilter FilePickerAndroid::AudioFilter() {
  return {{".mp3", ".ogg", ".flac", ".wav"}};
}

void FilePickerAndroid::SaveList() { platform::SaveFile::Default().Save(kSongsKey, MusicList()); }

void FilePickerAndroid::AddMusic() {
  // A list already in the session wins over the saved one, so waking again does not reload it.
  if (!MusicList().empty()) return;
  MusicList() = platform::SaveFile::Default().Load(kSongsKey, test);
}

void FilePickerAndroid::PickAudioFile() {
  // An active browser is already open and is not opened a second time.
  if (!browser || browser->gameObject().activeInHierarchy()) return;
  browser->Open(platform::FileBrowser::StartFolder("MUSIC"), AudioFilter(),
                [this](const std::filesystem::path& file) { AddFiles({file}); });
}

void FilePickerAndroid::AddFiles(const std::vector<std::filesystem::path>& files) {
  bool added = false;
  for (const std::filesystem::path& file : files) {
    const std::string path = file.string();
    if (Listed(path)) continue;
    if (!IsRegularFile(file)) {
      spdlog::warn("{} is not a file, not added to the music", path);
      continue;
    }
    spdlog::info("Picked file: {}", path);
    MusicList().push_back(path);
    // Saved after each song, so those already added are kept if a later one is interrupted.
    SaveList();
    added = true;
  }
  // A panel found here is remembered for later calls.
  if (!_musicPlayerPanel)
    _musicPlayerPanel = engine::Engine::Get().scenes.FindObjectOfType<MusicPlayerPanel>(true);
  if (_musicPlayerPanel) _musicPlayerPanel->Rebuild();
  spdlog::info("Musics added are : {}", MusicList().size());
  // A batch of nothing but duplicates or refused paths still rebuilds the library but does not
  // call the listener.
  if (added && onAdded) onAdded();
}

void FilePickerAndroid::Update() {
  if (PickerOpen()) return;  // the open picker takes the drop itself
  // Drops of one frame are gathered into one call, so the library is rebuilt once for all of them.
  std::vector<std::filesystem::path> dropped;
  for (const engine::InputEvent& event : engine::CurrentInput().FrameEvents())
    if (const auto* drop = std::get_if<engine::FileDropped>(&event))
      if (AudioFilter().Takes(drop->path)) dropped.emplace_back(drop->path);
  if (!dropped.empty()) AddFiles(dropped);
}
