// The resource path of the applied theme's background picture.
#pragma once

#include <string>

#include "engine/PreferenceStore.h"

namespace record {

inline constexpr std::string_view kThemePicturePrefix = "shop/Themes/Selected/";

std::string ThemePicturePath(const engine::PreferenceStore& store);

}  // namespace record
