// Reads picture files as bitmaps.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Bitmap.h"

namespace engine {

// Any picture file SDL_image reads (PNG, JPEG, ...); nothing when it cannot be read.
std::optional<Bitmap> ReadPicture(const std::filesystem::path& file);

}  // namespace engine
