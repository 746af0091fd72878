/*
 * Turns the session's song list into rows, each wired to the player and to this panel. A row knows
 * its song only by its position in the list, so a changed list needs a full Rebuild.
 */
#include "music/MusicPlayerPanel.h"

#include <vector>

#include "engine/Label.h"
#include "music/AudioLoader.h"
#include "music/MusicPrefab.h"
#include "music/SongText.h"
#include "record/MatchSession.h"

void MusicPlayerPanel::OnEnable() {
  Rebuild();
  // The rows are built before the player wakes, so its first song can find a row to mark.
  if (player && !player->activeSelf()) player->SetActive(true);
}

void MusicPlayerPanel::DeleteAllMusicFromPanel() {
  if (!content) return;
  // Collected first, so that the children are not walked while rows are being destroyed.
  std::vector<engine::GameObject*> rows;
  for (const auto& child : content->Children())
    if (!child->IsPendingDestroy()) rows.push_back(child.get());
  // Destruction waits for the end of the frame: nameless, the old rows never answer a look-up.
  for (engine::GameObject* row : rows) {
    row->SetName("");
    engine::Destroy(*row);
  }
}

void MusicPlayerPanel::Rebuild() {
  // Runs before the checks below, so an emptied list still loses its old rows.
  DeleteAllMusicFromPanel();
  const auto& list = record::Session().MusicsLinks;
  if (!content || !PrefabMusic || list.empty()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    MusicPrefab& row = PrefabMusic(*content, static_cast<int>(i));
    row.index = static_cast<int>(i);
    row.audioLoader = audioLoader;
    row._musicPlayerPanel = this;
    if (engine::GameObject* title = row.gameObject().Child(1))
      if (auto* label = title->GetComponent<engine::Label>())
        label->text = music::SongTitle(list[i]);
  }
  // Fresh rows do not know which song is sounding until the player marks them.
  if (audioLoader) audioLoader->MarkRows();
}
