/*
 * Keeps the engine's music stream, the player's controls and labels, and the playing mark on the
 * library rows in step. The buttons, the rows and the end-of-song watch all start songs through
 * StartSong, which updates the display only after the stream has accepted the file. playingMusic
 * is a position in the session's list while currentSong_ is a path, so the sounding song is still
 * recognised when positions shift. A polling coroutine calls NextMusic once the stream is neither
 * playing nor paused.
 */
#include "music/AudioLoader.h"

#include <spdlog/spdlog.h>

#include <filesystem>

#include "engine/Audio.h"
#include "music/MusicPrefab.h"
#include "music/SongText.h"
#include "platform/Toast.h"
#include "record/MatchSession.h"

namespace {

engine::MusicStream* Stream() {
  engine::Audio* audio = engine::Audio::Current();
  return audio ? &audio->music() : nullptr;
}

std::vector<std::string>& MusicList() { return record::Session().MusicsLinks; }

// With the error_code overload a missing or unreadable path answers false instead of throwing.
bool IsSongFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Songs start once the player takes part in the frame: its watch is a routine.
void AudioLoader::Start() {
  if (MusicList().empty()) {
    ShowNoMusic();
    return;
  }
  StartSong(MusicList().front());
}

void AudioLoader::OnDestroy() {
  engine::MusicStream* stream = Stream();
  // Stops the stream only if this player has put a song on it, so a tune started elsewhere is left
  // alone.
  if (stream && !currentSong_.empty()) stream->Stop();
}

void AudioLoader::ShowNoMusic() {
  platform::Toast::Show(kNoMusicText, kNoMusicToastSeconds, platform::Toast::kMiddleCentre);
  if (nomusicText) nomusicText->SetActive(true);
  if (Music) Music->TakeBack();
}

void AudioLoader::StartSong(const std::string& path) {
  engine::MusicStream* stream = Stream();
  if (!IsSongFile(path)) {
    spdlog::warn("song {} is not a file that can be played", path);
    return;
  }
  if (!stream) return;
  stream->SetVolume(1);
  // A refused file returns here, with currentSong_ still naming the earlier song.
  if (!stream->Play(std::filesystem::path(path), false)) return;
  if (Music) Music->GiveWay();
  if (nomusicText) nomusicText->SetActive(false);
  currentSong_ = path;
  IsPlayingMusic = true;
  const std::optional<double> length = stream->Duration();
  // An unknown length counts as playable; only a known length of zero or less is stopped.
  // currentSong_ is already set, so a watch that is running takes the stopped stream for an ended
  // song and moves on.
  if (length && *length <= 0) {
    stream->Stop();
  } else {
    ShowPlayButton(kPauseSprite);
    SpinDisc(kDiscSpeed);
    if (!watching_) {
      // Set before the delayed start, so a second song begun during the delay does not start a
      // second watch.
      watching_ = true;
      StartCoroutine(WatchLater());
    }
  }
  if (name) name->text = music::SongTitle(path);
  ShowLength(length);
  spdlog::info("Audio Name : {} ---- Audio length : {}", music::SongTitle(path),
               length.value_or(0));
  MarkRows();
}

// The minutes leave out full hours, which only the label shows: 3725.9 s gives minutes 2 and
// seconds 5, and the label reads "1:02:05".
void AudioLoader::ShowLength(std::optional<double> length) {
  const double total = length.value_or(0);
  const long whole = total > 0 ? static_cast<long>(total) : 0;
  seconds = static_cast<int>(whole % 60);
  minutes = static_cast<int>(whole / 60 % 60);
  if (audiolength) audiolength->text = music::SongLength(total);
}

void AudioLoader::MarkRows() const {
  if (!content) return;
  const engine::MusicStream* stream = Stream();
  // A paused song does not count as sounding, so its row shows the play picture.
  const bool sounding = stream && stream->IsPlaying() && !currentSong_.empty();
  for (const auto& child : content->Children()) {
    // Rows replaced in this frame are still children until it ends, and are skipped.
    auto* row = child->IsPendingDestroy() ? nullptr : child->GetComponent<MusicPrefab>();
    if (row) row->ShowPlaying(sounding && row->path() == currentSong_);
  }
}

// With no current song, the list entry at playingMusic starts. A stream that is neither playing
// nor paused has ended, so the same song starts over.
void AudioLoader::PlayOrPause() {
  engine::MusicStream* stream = Stream();
  if (!stream) return;
  if (currentSong_.empty()) {
    if (!MusicList().empty()) StartSong(MusicList()[static_cast<size_t>(playingMusic)]);
    return;
  }
  if (stream->IsPlaying()) {
    stream->Pause();
    ShowPlayButton(kPlaySprite);
    SpinDisc(0);
    MarkRows();
  } else if (stream->IsPaused()) {
    stream->Resume();
    ShowPlayButton(kPauseSprite);
    SpinDisc(kDiscSpeed);
    MarkRows();
  } else {
    StartSong(currentSong_);
  }
}

void AudioLoader::NextMusic() {
  const auto& list = MusicList();
  if (list.empty()) return;
  // In a list of three, position 2 goes on to 0. The position moves even if StartSong then refuses
  // the file, so the next call tries the entry after it.
  playingMusic = playingMusic + 1 < static_cast<int>(list.size()) ? playingMusic + 1 : 0;
  StartSong(list[static_cast<size_t>(playingMusic)]);
}

void AudioLoader::previousMusic() {
  const auto& list = MusicList();
  if (list.empty()) return;
  playingMusic = playingMusic >= 1 ? playingMusic - 1 : static_cast<int>(list.size()) - 1;
  StartSong(list[static_cast<size_t>(playingMusic)]);
}

// A position left past the end by a removal falls back to 0. While other songs remain the stream
// is not touched, even if the removed song is the one sounding.
void AudioLoader::MusicListChanged() {
  const auto& list = MusicList();
  if (playingMusic >= static_cast<int>(list.size())) playingMusic = 0;
  if (!list.empty()) return;
  if (engine::MusicStream* stream = Stream(); stream && !currentSong_.empty()) stream->Stop();
  currentSong_.clear();
  IsPlayingMusic = false;
  if (name) name->text.clear();
  if (audiolength) audiolength->text.clear();
  ShowPlayButton(kPlaySprite);
  SpinDisc(0);
  ShowNoMusic();
}

void AudioLoader::updateinStart() {
  if (watching_) return;
  watching_ = true;
  StartCoroutine(upadtenow());
}

// The delay adds to the watch's own first wait: the stream is first looked at 3 + 2 = 5 s after
// the song starts.
engine::Routine AudioLoader::WatchLater() {
  co_await engine::WaitForSeconds{kWatchStartSeconds};
  StartCoroutine(upadtenow());
}

engine::Routine AudioLoader::upadtenow() {
  for (;;) {
    co_await engine::WaitForSeconds{kWatchSeconds};
    engine::MusicStream* stream = Stream();
    // A paused song waits for the player; only a song that ended moves the list on.
    if (!stream || currentSong_.empty() || stream->IsPlaying() || stream->IsPaused()) continue;
    IsPlayingMusic = false;
    NextMusic();
    IsPlayingMusic = true;
  }
}

void AudioLoader::SpinDisc(float speed) const {
  if (rotateobject) rotateobject(speed);
}

void AudioLoader::ShowPlayButton(const char* sprite) const {
  if (playBtn) playBtn->SetSprite(sprite);
}
