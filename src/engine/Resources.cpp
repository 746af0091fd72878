/*
 * Turns a path into a picture or a sound: the longest registered prefix picks the factory, which
 * gets the rest of the path, and the answer is kept per path. Everything works on one process-wide
 * state without locks, so the calls belong on one thread. Deferred sprite loads wait in a queue
 * until CompletePendingLoads sends them through the same cache as direct ones.
 */
#include "engine/Resources.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct State {
  std::map<std::string, Resources::PictureFactory, std::less<>> pictureFactories;
  std::map<std::string, Resources::SoundFactory, std::less<>> soundFactories;
  std::vector<std::string> pictureExamples;
  std::vector<std::string> soundExamples;
  std::map<std::string, SpritePtr, std::less<>> sprites;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::vector<std::pair<std::string, std::shared_ptr<ResourceRequest>>> pending;
};

// Built on the first call, so registering during static initialisation works whatever order the
// source files initialise in.
State& Global() {
  static State state;
  return state;
}

// With "shop/" and "shop/ad" registered, "shop/ad3" takes the second factory and leaves "3" in
// `rest`. With no match the result is null and `rest` is the whole path.
template <typename Factory>
const Factory* LongestPrefix(const std::map<std::string, Factory, std::less<>>& factories,
                             std::string_view path, std::string_view& rest) {
  const Factory* best = nullptr;
  size_t bestLength = 0;
  for (const auto& [prefix, factory] : factories) {
    if (path.starts_with(prefix) && (best == nullptr || prefix.size() >= bestLength)) {
      best = &factory;
      bestLength = prefix.size();
    }
  }
  rest = path.substr(bestLength);
  return best;
}

// Generators may throw on odd input; a failed load is a missing resource, never a crash.
template <typename Result, typename Factory>
Result LoadCached(std::map<std::string, Result, std::less<>>& cache,
                  const std::map<std::string, Factory, std::less<>>& factories,
                  std::string_view path) {
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string_view rest;
  const Factory* factory = LongestPrefix(factories, path, rest);
  Result result;
  if (factory) {
    try {
      result = (*factory)(rest);
    } catch (const std::exception& e) {
      spdlog::warn("resource {} failed to load: {}", path, e.what());
    }
  }
  // A null result is stored too, so a path that failed is not tried again until a registration of
  // its kind or ClearCache empties the cache.
  cache.emplace(std::string(path), result);
  return result;
}

}  // namespace

void Resources::RegisterPictures(std::string prefix, PictureFactory factory,
                                 std::vector<std::string> examples) {
  auto& state = Global();
  state.pictureFactories[std::move(prefix)] = std::move(factory);
  state.pictureExamples.insert(state.pictureExamples.end(), examples.begin(), examples.end());
  // A new prefix may be a longer match for a path already cached, or the first match for one
  // cached as null.
  state.sprites.clear();
}

void Resources::RegisterSounds(std::string prefix, SoundFactory factory,
                               std::vector<std::string> examples) {
  auto& state = Global();
  state.soundFactories[std::move(prefix)] = std::move(factory);
  state.soundExamples.insert(state.soundExamples.end(), examples.begin(), examples.end());
  state.clips.clear();
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  auto& state = Global();
  return LoadCached(state.sprites, state.pictureFactories, path);
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
  auto& state = Global();
  return LoadCached(state.clips, state.soundFactories, path);
}

std::shared_ptr<ResourceRequest> Resources::LoadSpriteAsync(std::string_view path) {
  auto request = std::make_shared<ResourceRequest>();
  Global().pending.emplace_back(std::string(path), request);
  return request;
}

void Resources::CompletePendingLoads() {
  // Taken out whole first: a factory that asks for another deferred load adds to the emptied
  // queue, not to the vector being walked, and is answered on the next call.
  auto pending = std::move(Global().pending);
  Global().pending.clear();
  for (auto& [path, request] : pending) {
    request->asset = LoadSprite(path);
    // Set for failed loads too; the asset is then null.
    request->isDone = true;
  }
}

std::vector<std::string> Resources::PicturePaths() { return Global().pictureExamples; }
std::vector<std::string> Resources::SoundPaths() { return Global().soundExamples; }

void Resources::ClearCache() {
  Global().sprites.clear();
  Global().clips.clear();
}

}  // namespace engine
