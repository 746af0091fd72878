// The music player: plays the music list on the engine's music stream with play and pause, next
// and previous (both wrap around), and shows the song's title and length. A watch every 2 s moves
// on to the next song once one has ended; a paused song is left where it is. With an empty list
// it says so and hands the stream back to the menu's tune.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "effects/MenuMusic.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Routine.h"

class AudioLoader : public engine::Component {
 public:
  static constexpr double kWatchSeconds = 2;
  static constexpr double kWatchStartSeconds = 3;
  static constexpr double kNoMusicToastSeconds = 4;
  static constexpr float kDiscSpeed = 2;
  static constexpr const char* kNoMusicText = "Add Music From Main Menu";
  static constexpr const char* kPlaySprite = "music/play";
  static constexpr const char* kPauseSprite = "music/pause";

  // Scene set: the fallback music, the controls and the labels; `content` holds the library rows
  // when the panel is in the same scene; `rotateobject` sets the disc's spin in degrees per frame.
  MenuMusic* Music = nullptr;
  engine::Image* playBtn = nullptr;
  engine::Label* name = nullptr;
  engine::Label* audiolength = nullptr;
  engine::GameObject* nomusicText = nullptr;
  engine::GameObject* content = nullptr;
  std::function<void(float)> rotateobject;

  int playingMusic = 0;
  int minutes = 0;
  int seconds = 0;
  bool IsPlayingMusic = false;

  // Plays the file at `path`. A path that is not an existing regular file, or that does not
  // decode, is logged and changes nothing: a song already playing goes on.
  void StartSong(const std::string& path);
  void PlayOrPause();
  void NextMusic();
  void previousMusic();
  // Starts the end-of-song watch unless it runs already.
  void updateinStart();
  // After a removal: an emptied list stops the songs and brings back the fallback music.
  void MusicListChanged();
  // Each row's play button shows pause for the song sounding now and play for the others.
  void MarkRows() const;
  // The path on the stream, playing or paused; empty when no song holds it.
  const std::string& currentSong() const { return currentSong_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowNoMusic();
  void ShowLength(std::optional<double> length);
  void SpinDisc(float speed) const;
  void ShowPlayButton(const char* sprite) const;
  engine::Routine upadtenow();
  engine::Routine WatchLater();

  std::string currentSong_;
  bool watching_ = false;
};
