// A contact sheet of the registered pictures, each over its path, to review the art at a glance.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Bitmap.h"

namespace art {

// How many of the opponents' pictures the sheet shows: all of them would crowd out the rest.
inline constexpr int kSheetOpponentPictures = 24;

// The paths the sheet shows, in registration order: every registered picture, except the
// opponents' pictures past the first kSheetOpponentPictures.
std::vector<std::string> SheetPaths();

// Each picture is fitted into a cellSize x cellSize square at its natural aspect, over a
// checkerboard that shows its transparency. A path that loads nothing gets a red cross. Empty when
// cellSize < 16.
engine::Bitmap DrawArtSheet(int cellSize);

// Writes the sheet as PNG; false when the file cannot be written.
bool WriteArtSheet(const std::filesystem::path& file, int cellSize);

}  // namespace art
