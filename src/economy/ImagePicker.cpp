/*
 * Turns a picked file into the player's saved gallery picture. The browser's callback leads to
 * SetGalleryPicture, which reads the file, has ForSaving shrink and flatten it, and writes the
 * result. Only after a successful write does it change the applied avatar, the shown image and,
 * through onPictureSaved, the rest of the screen, so a failure at either earlier step leaves all
 * of them alone.
 */
#include "economy/ImagePicker.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/BitmapOps.h"
#include "engine/Engine.h"
#include "engine/PictureFile.h"
#include "platform/Toast.h"
#include "record/PlayerPicture.h"
#include "record/PrefKeys.h"

namespace {

constexpr uint32_t kWhite = 0xffffffff;

}  // namespace

platform::FileFilter ImagePicker::PictureFilter() {
  return {{".png", ".jpg", ".jpeg", ".gif", ".bmp"}};
}

void ImagePicker::ShowMediaPicker() {
  if (!browser) return;
  browser->Open(platform::FileBrowser::StartFolder("PICTURES"), PictureFilter(),
                [this](const std::filesystem::path& file) { SetGalleryPicture(file); });
}

engine::Bitmap ImagePicker::ForSaving(const engine::Bitmap& picture, int maxSide) {
  // Only shrinks: 1024 by 512 with a limit of 256 gives a scale of 0.25 and 256 by 128, while 100
  // by 80 keeps its size.
  const int longer = std::max(picture.width, picture.height);
  const double scale = longer > maxSide ? static_cast<double>(maxSide) / longer : 1.0;
  // Very thin pictures would round to nothing: 5000 by 5 scales its height to 0.256, which rounds
  // to 0 and is raised to 1.
  const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  // JPEG stores no transparency, so clear areas need a solid colour beneath them before saving.
  engine::Bitmap flat(width, height, kWhite);
  engine::BlendOver(flat, scale < 1 ? engine::ScaleBox(picture, width, height) : picture, 0, 0);
  return flat;
}

bool ImagePicker::SetGalleryPicture(const std::filesystem::path& file) {
  const std::optional<engine::Bitmap> picture = engine::ReadPicture(file);
  if (!picture) {
    spdlog::warn("Couldn't load texture from {}", file.string());
    platform::Toast::Show("That picture could not be read");
    return false;
  }
  engine::Bitmap saved = ForSaving(*picture, kMaxSide);
  const std::filesystem::path target = record::GalleryPicturePath();
  if (!record::SaveGalleryPicture(saved, record::PictureEncoding::kJpeg)) {
    platform::Toast::Show("That picture could not be saved");
    return false;
  }
  record::Set(engine::Prefs(), record::kAppliedAvatar, -1);
  // The sprite takes the bitmap by move, so `saved` must not be used after this.
  if (LocalProfileImage)
    LocalProfileImage->sprite = engine::Sprite::FromBitmap(target.string(), std::move(saved));
  if (onPictureSaved) onPictureSaved();
  return true;
}
