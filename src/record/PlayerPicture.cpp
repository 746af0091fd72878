// The player's own picture.
#include "record/PlayerPicture.h"

#include "engine/Application.h"
#include "engine/PictureFile.h"
#include "record/PrefKeys.h"

namespace record {

std::filesystem::path GalleryPicturePath() {
  return engine::App().persistentDataPath() / "Profilepic.jpg";
}

std::optional<std::filesystem::path> GalleryPicture() {
  std::filesystem::path file = GalleryPicturePath();
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  return file;
}

std::string BuiltInPlayerPicture(const engine::PreferenceStore& store) {
  const int32_t avatar = Get(store, kAppliedAvatar);
  return avatar == -1 ? "Profile_images/user" : Numbered("Avatars/", avatar);
}

engine::SpritePtr ReadPictureSprite(const std::filesystem::path& file) {
  std::optional<engine::Bitmap> picture = engine::ReadPicture(file);
  if (!picture) return nullptr;
  return engine::Sprite::FromBitmap(file.string(), std::move(*picture));
}

}  // namespace record
