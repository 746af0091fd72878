/*
 * Resolves a path by its first name, tried in each loaded scene's canvas and then among all
 * objects by name, and has the object found there look up the rest.
 */
#include "engine/ObjectPath.h"

#include <fmt/format.h>

namespace engine {

namespace {
std::string_view FirstName(std::string_view path) { return path.substr(0, path.find('/')); }

std::string_view RestAfterFirst(std::string_view path) {
  const size_t slash = path.find('/');
  // "A/B/C" leaves "B/C"; a lone "A" leaves nothing, which Below answers with the start object
  // itself.
  return slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

PathLookup Below(GameObject& start, std::string_view rest, std::string_view path) {
  if (rest.empty()) return {&start, ""};
  if (GameObject* found = start.Find(rest)) return {found, ""};
  return {nullptr,
          fmt::format("no object at \"{}\" (\"{}\" has no \"{}\")", path, start.Path(), rest)};
}
}  // namespace

PathLookup ResolvePath(const SceneManager& scenes, std::string_view path) {
  // A leading slash reads as a path from the scene's top, which is how paths are resolved anyway.
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::string_view first = FirstName(path);
  if (first.empty()) return {nullptr, "empty object path"};
  for (Scene* scene : scenes.LoadedScenes()) {
    // The first scene that knows the name decides: if the rest is missing below it, the lookup
    // fails without trying later scenes.
    if (GameObject* root = scene->canvas().Find(first))
      return Below(*root, RestAfterFirst(path), path);
  }
  const auto candidates = scenes.FindAllByName(first);
  if (candidates.empty())
    return {nullptr, fmt::format("no object named \"{}\" in the loaded scenes", first)};
  // An ambiguous name is refused, with every candidate's path listed to choose from.
  if (candidates.size() > 1) {
    std::string list;
    for (const GameObject* c : candidates)
      list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", c->Path());
    return {nullptr, fmt::format("\"{}\" names {} objects: {}", first, candidates.size(), list)};
  }
  return Below(*candidates.front(), RestAfterFirst(path), path);
}

}  // namespace engine
