// A contact sheet of every registered picture with its path beneath, to review the art at a glance.
#pragma once

#include <filesystem>

#include "engine/Bitmap.h"

namespace art {

// Each picture is fitted into a cellSize x cellSize square at its natural aspect, over a
// checkerboard that shows its transparency. A path that loads nothing gets a red cross. Empty when
// cellSize < 16.
engine::Bitmap DrawArtSheet(int cellSize);

// Writes the sheet as PNG; false when the file cannot be written.
bool WriteArtSheet(const std::filesystem::path& file, int cellSize);

}  // namespace art
