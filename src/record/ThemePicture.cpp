/*
 * Builds the picture's path from the fixed prefix and the stored background number, reading the
 * store anew on each call.
 */
#include "record/ThemePicture.h"

#include "record/PrefKeys.h"

namespace record {

std::string ThemePicturePath(const engine::PreferenceStore& store) {
  return record::Numbered(kThemePicturePrefix, record::Get(store, record::kBgNum));
}

}  // namespace record
