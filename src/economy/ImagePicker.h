// Choosing the gallery picture: the file browser opens on the Pictures folder, and the chosen
// picture is read through the checked picture door, shrunk to a small size keeping its shape,
// and saved over the gallery picture file in one rename. A picture that cannot be read changes
// nothing and says so.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/Bitmap.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "platform/FileBrowser.h"

class ImagePicker : public engine::Component {
 public:
  // The longest side a saved gallery picture keeps.
  static constexpr int kMaxSide = 256;

  engine::Image* LocalProfileImage = nullptr;
  platform::FileBrowser* browser = nullptr;
  // What follows a saved picture: every place that shows the player's picture redraws.
  std::function<void()> onPictureSaved;

  void ShowMediaPicker();
  // Makes `file` the gallery picture; false, with nothing changed, when it cannot be.
  bool SetGalleryPicture(const std::filesystem::path& file);

  static platform::FileFilter PictureFilter();
  // `picture` shrunk so its longer side is at most `maxSide`, on white where it was clear.
  static engine::Bitmap ForSaving(const engine::Bitmap& picture, int maxSide);
};
