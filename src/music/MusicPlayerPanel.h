// The music library: one row per song of the music list, rebuilt from the list whenever the panel
// is shown and after every change.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

class AudioLoader;
class MusicPrefab;

class MusicPlayerPanel : public engine::Component {
 public:
  // Scene set: the row template builds row `index` under `content`; the player marks the
  // playing row, and `player` is the object it lives on, woken the first time the panel shows.
  std::function<MusicPrefab&(engine::GameObject& content, int index)> PrefabMusic;
  engine::GameObject* content = nullptr;
  AudioLoader* audioLoader = nullptr;
  engine::GameObject* player = nullptr;

  void DeleteAllMusicFromPanel();
  void Rebuild();

 protected:
  void OnEnable() override;
};
