// Built-in resources by path. Generators register under a path prefix ("Avatars/", "shop/ad");
// a load picks the longest matching prefix, hands it the rest of the path and caches the result.
// A path with no resource returns nullptr, so callers keep whatever they showed before.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace engine {

// A background load: done on the engine frame after it was asked for, like a streamed asset.
struct ResourceRequest {
  bool isDone = false;
  SpritePtr asset;
};

class Resources {
 public:
  using PictureFactory = std::function<SpritePtr(std::string_view rest)>;
  using SoundFactory = std::function<AudioClipPtr(std::string_view rest)>;

  // `examples` lists the paths this factory serves, for the art sheet and for tests that walk them
  // all.
  static void RegisterPictures(std::string prefix, PictureFactory factory,
                               std::vector<std::string> examples = {});
  static void RegisterSounds(std::string prefix, SoundFactory factory,
                             std::vector<std::string> examples = {});

  static SpritePtr LoadSprite(std::string_view path);
  static AudioClipPtr LoadClip(std::string_view path);
  static std::shared_ptr<ResourceRequest> LoadSpriteAsync(std::string_view path);

  static std::vector<std::string> PicturePaths();
  static std::vector<std::string> SoundPaths();

  // Called once per frame by the engine: finishes the loads asked for on earlier frames.
  static void CompletePendingLoads();
  static void ClearCache();
};

}  // namespace engine
