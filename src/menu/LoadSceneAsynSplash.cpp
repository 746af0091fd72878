/*
 * Runs two independent routines from Start, one fetching the theme picture and one loading the
 * launcher scene, so neither waits for the other.
 */
#include "menu/LoadSceneAsynSplash.h"

#include "engine/Engine.h"
#include "menu/BackgroundSceneLoad.h"
#include "record/PrefKeys.h"
#include "record/SceneNames.h"
#include "record/ThemePicture.h"

void LoadSceneAsynSplash::Start() {
  StartCoroutine(LoadTheme());
  StartCoroutine(LoadMenu());
}

engine::Routine LoadSceneAsynSplash::LoadTheme() {
  auto request = engine::Resources::LoadSpriteAsync(record::ThemePicturePath(engine::Prefs()));
  while (!request->isDone) co_await engine::NextFrame{};
  // Without a picture the image is left untouched; it is enabled only once it has its sprite.
  if (!request->asset) co_return;
  resource = request->asset;
  if (!Bgimage) co_return;
  Bgimage->sprite = resource;
  Bgimage->SetEnabled(true);
}

engine::Routine LoadSceneAsynSplash::LoadMenu() {
  return menu::LoadSceneInBackground(std::string(record::kLauncher));
}
