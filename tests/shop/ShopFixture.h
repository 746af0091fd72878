// The menu booted headless with the shop at hand: open a tab, tap a tile, watch a video through.
#pragma once

#include <string>

#include "effects/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "menu/MenuHarness.h"
#include "platform/Vibration.h"

namespace testsupport {

class ShopFixture : public MenuHarness {
 protected:
  // A video's close and the 0.5 s before its outcome arrives, short of the coin sound's end.
  static constexpr double kOutcomeArrives = 0.55;

  void OpenShop(const std::string& tab) {
    Tap("ShopButton");
    Tap(tab + "Tab");
  }
  void WatchVideo(const std::string& preview) {
    Tap(preview + "/WatchButton");
    WatchThrough();
    Advance(kOutcomeArrives);
  }
  void SkipVideo(const std::string& preview) {
    Tap(preview + "/WatchButton");
    Advance(1);
    Tap("RewardedPanel/SkipAdButton");
    Advance(kOutcomeArrives);
  }
  engine::AudioSource& MenuSounds() {
    auto* sounds = game_->engine().scenes.FindObjectOfType<AudioManager>(true);
    EXPECT_NE(sounds, nullptr);
    return *sounds->audiosource;
  }
  // Stops what the menu's sound player plays, so a later isPlaying() is the sound under test.
  void Hush() { MenuSounds().Stop(); }
  bool CoinSoundPlays() { return MenuSounds().isPlaying(); }
  int Pulses() { return platform::Vibration::Get().pulses(); }
  engine::Color ColourOf(const std::string& path) {
    return driver_->Find(path).object->GetComponent<engine::Label>()->color;
  }
  std::string SpriteOf(const std::string& path) {
    auto* image = driver_->Find(path).object->GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->Name() : "";
  }
  template <typename T>
  T& Part(const std::string& path) {
    return *driver_->Find(path).object->GetComponent<T>();
  }
};

}  // namespace testsupport
