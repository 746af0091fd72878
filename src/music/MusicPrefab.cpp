/*
 * Handles the buttons of one library row, which holds a position in the session's list and not a
 * path. Playing hands that position and its path to the player; removing or moving a song changes
 * the list, saves it and has the panel build new rows with new positions.
 */
#include "music/MusicPrefab.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "music/AudioLoader.h"
#include "music/FilePickerAndroid.h"
#include "music/MusicPlayerPanel.h"
#include "record/MatchSession.h"

namespace {

std::vector<std::string>& MusicList() { return record::Session().MusicsLinks; }

}  // namespace

std::string MusicPrefab::path() const {
  const auto& list = MusicList();
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                : std::string();
}

void MusicPrefab::ShowPlaying(bool playing) {
  engine::GameObject* button = gameObject().Child(0);
  if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
    image->SetSprite(playing ? Pause : Play);
}

void MusicPrefab::playMusicButton() {
  const std::string song = path();
  if (!audioLoader || song.empty()) return;
  // Set before the song starts, so next and previous carry on from this row.
  audioLoader->playingMusic = index;
  audioLoader->StartSong(song);
}

void MusicPrefab::RemoveThisMusic() {
  auto& list = MusicList();
  // The path is empty for a position outside the list, which keeps the erase below in range.
  if (path().empty()) return;
  list.erase(list.begin() + index);
  FilePickerAndroid::SaveList();
  if (audioLoader) audioLoader->MusicListChanged();
  // The rebuild marks this very row for destruction too, but it lasts until the end of the frame,
  // so the method can still return normally.
  if (_musicPlayerPanel) _musicPlayerPanel->Rebuild();
}

void MusicPrefab::Up() {
  if (index > 0) Swap(static_cast<size_t>(index), static_cast<size_t>(index) - 1);
}

void MusicPrefab::Down() {
  // Adding 1 to the index avoids size() - 1, which would wrap round on an empty list.
  if (index >= 0 && static_cast<size_t>(index) + 1 < MusicList().size())
    Swap(static_cast<size_t>(index), static_cast<size_t>(index) + 1);
}

// Both positions must lie in the list; Up and Down check this before calling.
void MusicPrefab::Swap(size_t first, size_t second) {
  auto& list = MusicList();
  std::swap(list[first], list[second]);
  // The order is the player's choice too: it outlives a restart like an addition does.
  FilePickerAndroid::SaveList();
  if (_musicPlayerPanel) _musicPlayerPanel->Rebuild();
}
