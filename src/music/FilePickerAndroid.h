// Adds the player's audio files to the music list, through the file picker (MP3, OGG, FLAC,
// WAV) or by dropping them on the window, and loads the saved list when it wakes, before anything
// can add to it. The list is saved under "Songs" in the save file after every change.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/FileBrowser.h"

class MusicPlayerPanel;

class FilePickerAndroid : public engine::Component {
 public:
  static constexpr const char* kSongsKey = "Songs";

  // Scene set: the picker to open, and the library to rebuild (found when not set).
  platform::FileBrowser* browser = nullptr;
  MusicPlayerPanel* _musicPlayerPanel = nullptr;
  // Heard after files were added.
  std::function<void()> onAdded;
  // The list used when nothing is saved.
  std::vector<std::string> test;

  void PickAudioFile();
  // Fills an empty music list from the save file.
  void AddMusic();
  // Appends each existing regular file not yet listed, in order, then saves and rebuilds.
  void AddFiles(const std::vector<std::filesystem::path>& files);

  static platform::FileFilter AudioFilter();
  // Writes the session's music list to the save file.
  static void SaveList();

 protected:
  void Awake() override { AddMusic(); }
  void Update() override;
};
