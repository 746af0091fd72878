/*
 * Joins the stored theme number to a fixed prefix to name its picture.
 */
#include "scenes/ThemePicture.h"

#include "record/PrefKeys.h"

namespace scenes {

std::string ThemePicturePath(const engine::PreferenceStore& store) {
  return record::Numbered(kThemePicturePrefix, record::Get(store, record::kBgNum));
}

}  // namespace scenes
