// Registers every picture and sound the art layer makes under its resource path.
#include "art/ArtRegistry.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "art/ItemNumber.h"
#include "art/Logo.h"
#include "art/SoundEffects.h"
#include "art/ThemeBackground.h"
#include "art/ThemeCatalog.h"
#include "art/UiPictures.h"
#include "art/VectorPicture.h"
#include "engine/Resources.h"

namespace art {

namespace {

using engine::Resources;

constexpr const char* kThemePrefix = "shop/Themes/Selected/";
constexpr engine::Vec2 kCanvasSize{1080, 1920};

struct FixedPicture {
  const char* path;
  engine::Vec2 size;
  void (*draw)(cairo_t*, double, double);
};

constexpr FixedPicture kFixedPictures[] = {
    {"ui/panel", {600, 400}, DrawPanel},
    {"ui/button", {400, 130}, DrawButton},
    {"ui/circle", {256, 256}, DrawCircle},
    {"ui/ring", {256, 256}, DrawRing},
    {"ui/white", {64, 64}, DrawWhite},
    {"ui/bar", {400, 48}, DrawBar},
    {"ui/logo", {kLogoWidth, kLogoHeight}, DrawLogo},
    {"Profile_images/user", {256, 256}, DrawUserPicture},
};

struct FixedSound {
  const char* path;
  engine::AudioClip (*make)();
};

constexpr FixedSound kFixedSounds[] = {
    {"sounds/dice", MakeDiceSound},       {"sounds/step", MakeStepSound},
    {"sounds/capture", MakeCaptureSound}, {"sounds/arrive", MakeArriveSound},
    {"sounds/win", MakeWinSound},         {"sounds/click", MakeClickSound},
    {"sounds/coins", MakeCoinsSound},
};

// Serves exactly `path`, so other layers can own neighbouring paths ("Profile_images/3") without
// one registration hiding another.
template <typename Result, typename Register, typename Make>
void RegisterExactPath(Register registerPath, const char* path, Make make) {
  registerPath(path,
               [make](std::string_view rest) -> Result { return rest.empty() ? make() : nullptr; },
               {path});
}

void RegisterFixedPictures() {
  for (const auto& picture : kFixedPictures) {
    RegisterExactPath<engine::SpritePtr>(Resources::RegisterPictures, picture.path, [picture] {
      return VectorPicture::MakeSprite(picture.path, picture.size, picture.draw);
    });
  }
}

std::string ThemePath(int theme) { return fmt::format("{}{}", kThemePrefix, theme); }

void RegisterThemes() {
  std::vector<std::string> paths;
  paths.reserve(kThemeCount);
  for (int theme = 0; theme < kThemeCount; ++theme) paths.push_back(ThemePath(theme));
  Resources::RegisterPictures(
      kThemePrefix,
      [](std::string_view rest) -> engine::SpritePtr {
        const auto theme = ParseItemNumber(rest, kThemeCount);
        if (!theme) return nullptr;
        return VectorPicture::MakeSprite(
            ThemePath(*theme), kCanvasSize,
            [theme = *theme](cairo_t* cr, double width, double height) {
              DrawThemeBackground(cr, theme, width, height);
            });
      },
      std::move(paths));
}

void RegisterSounds() {
  for (const auto& sound : kFixedSounds) {
    RegisterExactPath<engine::AudioClipPtr>(Resources::RegisterSounds, sound.path, [sound] {
      return std::make_shared<const engine::AudioClip>(sound.make());
    });
  }
}

}  // namespace

void RegisterArt() {
  // Registering again would list every example twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterThemes();
  RegisterFixedPictures();
  RegisterSounds();
}

}  // namespace art
