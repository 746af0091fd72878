// One row of the music library: its title, and buttons to play the song, remove it, and move it
// up or down the list. Its first child is the play button's image, its second the title.
#pragma once

#include <string>

#include "engine/Component.h"

class AudioLoader;
class MusicPlayerPanel;

class MusicPrefab : public engine::Component {
 public:
  static constexpr const char* Play = "music/play";
  static constexpr const char* Pause = "music/pause";

  int index = 0;
  // Scene set; without them the row's buttons do nothing.
  AudioLoader* audioLoader = nullptr;
  MusicPlayerPanel* _musicPlayerPanel = nullptr;

  void playMusicButton();
  void RemoveThisMusic();
  void Up();
  void Down();
  // The play button shows Pause for the song on the stream, Play otherwise.
  void ShowPlaying(bool playing);
  // The row's entry of the music list; empty once the list no longer has it.
  std::string path() const;

 private:
  void Swap(size_t first, size_t second);
};
