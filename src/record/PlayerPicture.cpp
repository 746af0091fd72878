// The player's own picture.
#include "record/PlayerPicture.h"

#include <spdlog/spdlog.h>

#include "engine/Application.h"
#include "engine/PictureFile.h"
#include "record/PrefKeys.h"

namespace record {

std::filesystem::path GalleryPicturePath() {
  // The name is the same for both encodings, so the file may hold PNG data despite its ending.
  return engine::App().persistentDataPath() / "Profilepic.jpg";
}

bool SaveGalleryPicture(const engine::Bitmap& picture, PictureEncoding encoding) {
  const std::filesystem::path target = GalleryPicturePath();
  std::filesystem::path temporary = target;
  // Appends to the full name, giving "Profilepic.jpg.part" in the same folder, so the rename does
  // not have to cross file systems.
  temporary += ".part";
  const bool written = encoding == PictureEncoding::kPng ? engine::WritePng(picture, temporary)
                                                         : engine::WriteJpeg(picture, temporary);
  std::error_code error;
  if (written) {
    std::filesystem::rename(temporary, target, error);
    if (!error) return true;
    spdlog::warn("gallery picture not saved: {}", error.message());
  }
  // Reached when either the write or the rename failed; clears away the partial file and ignores
  // an error in doing so.
  std::filesystem::remove(temporary, error);
  return false;
}

std::optional<std::filesystem::path> GalleryPicture() {
  std::filesystem::path file = GalleryPicturePath();
  std::error_code error;
  // A failed check also counts as no picture, since exists then returns false instead of throwing.
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  return file;
}

std::string BuiltInPlayerPicture(const engine::PreferenceStore& store) {
  const int32_t avatar = Get(store, kAppliedAvatar);
  // -1 is the key's default and means no avatar is applied; avatar 3 gives "Avatars/3".
  return avatar == -1 ? "Profile_images/user" : Numbered("Avatars/", avatar);
}

engine::SpritePtr ReadPictureSprite(const std::filesystem::path& file) {
  std::optional<engine::Bitmap> picture = engine::ReadPicture(file);
  if (!picture) return nullptr;
  return engine::Sprite::FromBitmap(file.string(), std::move(*picture));
}

}  // namespace record
