// A contact sheet of the registered pictures, each over its path, to review the art at a glance.
#include "art/ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "art/Cairo.h"
#include "art/Drawing.h"
#include "art/ItemNumber.h"
#include "art/OpponentPictures.h"
#include "art/Palette.h"
#include "engine/Resources.h"

namespace art {

namespace {

using engine::Color;

// DrawArtSheet returns an empty bitmap for anything smaller. The header promises the same 16, so
// the two have to change together.
constexpr int kMinimumCell = 16;

// Pixel geometry of the grid. Each cell carries its padding on the left and top, and Width and
// Height add one more strip to close the right and bottom edges. With cells of 96 and 10 pictures,
// LayoutFor gives padding 12, labels 16, 4 columns and 3 rows, so the sheet is 4 * 108 + 12 = 444
// wide and 3 * 124 + 12 = 384 high.
struct SheetLayout {
  int cellSize;
  int padding;
  int labelHeight;
  int columns;
  int rows;

  int PitchX() const { return cellSize + padding; }
  int PitchY() const { return cellSize + labelHeight + padding; }
  int Width() const { return columns * PitchX() + padding; }
  int Height() const { return rows * PitchY() + padding; }
  // Fills row by row from the top left. The box covers the picture square only; the label strip
  // lies below it. In the 444 x 384 sheet, index 5 is column 1, row 1, at (120, 136).
  Box Cell(int index) const {
    const int column = index % columns, row = index / columns;
    return {static_cast<double>(padding + column * PitchX()),
            static_cast<double>(padding + row * PitchY()), static_cast<double>(cellSize),
            static_cast<double>(cellSize)};
  }
};

SheetLayout LayoutFor(int cellSize, int count) {
  // Rounding the square root up keeps the grid near square. The minimum of 1 matters when nothing
  // is registered, because the row count and Cell both divide by the columns.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
  return {cellSize, std::max(4, cellSize / 8), std::max(14, cellSize / 6), columns,
          std::max(1, (count + columns - 1) / columns)};
}

void Checkerboard(cairo_t* cr, const Box& area, double square) {
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  // Squares at the right and bottom edges can overrun the area, so the clip trims them; the
  // restore at the end lifts it again.
  cairo_clip(cr);
  FillWith(cr, Color::Rgb(0xB8BECA));
  for (int row = 0; row * square < area.height; ++row) {
    // Even rows start at column 0 and odd rows at column 1, which staggers the squares.
    for (int column = row % 2; column * square < area.width; column += 2) {
      cairo_rectangle(cr, area.x + column * square, area.y + row * square, square, square);
    }
  }
  FillWith(cr, Color::Rgb(0xA3AAB8));
  cairo_restore(cr);
}

void MissingMark(cairo_t* cr, const Box& cell) {
  const Box mark = cell.Inset(cell.width * 0.25);
  cairo_move_to(cr, mark.x, mark.y);
  cairo_line_to(cr, mark.x + mark.width, mark.y + mark.height);
  cairo_move_to(cr, mark.x + mark.width, mark.y);
  cairo_line_to(cr, mark.x, mark.y + mark.height);
  SetColour(cr, palette::kRed);
  cairo_set_line_width(cr, cell.width * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The picture at its natural aspect, as large as fits the cell, rasterised at exactly that size.
void Picture(cairo_t* cr, const Box& cell, const engine::Sprite& sprite) {
  const engine::Vec2 natural = sprite.Size();
  // Must come before the scale, which divides by both sides.
  if (natural.x <= 0 || natural.y <= 0) return MissingMark(cr, cell);
  // The tighter side decides: a 200 x 100 picture in a 96 cell scales by min(0.48, 0.96) and
  // becomes 96 x 48, centred with 24 free above and below.
  const double scale = std::min(cell.width / natural.x, cell.height / natural.y);
  // A very thin picture can round to nothing: 1000 x 2 in a 96 cell would be 0.19 high, so each
  // side is kept to at least one pixel.
  const int width = std::max(1, static_cast<int>(std::lround(natural.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(natural.y * scale)));
  const SurfacePtr image = SurfaceFromBitmap(sprite.Rasterize(width, height));
  if (!image) return MissingMark(cr, cell);
  const Box area{cell.x + (cell.width - width) / 2, cell.y + (cell.height - height) / 2,
                 double(width), double(height)};
  Checkerboard(cr, area, std::max(4.0, cell.width / 16));
  cairo_set_source_surface(cr, image.get(), area.x, area.y);
  cairo_paint(cr);
}

// Shrinks long paths to fit the cell rather than cutting them off.
void Label(cairo_t* cr, const Box& cell, int labelHeight, const std::string& text) {
  SetDejaVuSans(cr, CAIRO_FONT_WEIGHT_NORMAL);
  double size = labelHeight * 0.62;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  if (extents.x_advance > cell.width) {
    size *= cell.width / extents.x_advance;
    cairo_set_font_size(cr, size);
    // Measured again because the centring below needs the advance at the reduced size.
    cairo_text_extents(cr, text.c_str(), &extents);
  }
  cairo_move_to(cr, cell.CentreX() - extents.x_advance / 2,
                cell.y + cell.height + labelHeight * 0.72);
  SetColour(cr, palette::kInk);
  cairo_show_text(cr, text.c_str());
}

// Drops an opponent's picture only when its number parses and is 24 or more. Paths without the
// prefix, and prefixed ones whose remainder gives no number, stay on the sheet.
bool OnSheet(std::string_view path) {
  const std::string_view prefix = kOpponentPicturePrefix;
  if (!path.starts_with(prefix)) return true;
  const auto number = ParseItemNumber(path.substr(prefix.size()), kOpponentPictureCount);
  return !number || *number < kSheetOpponentPictures;
}

}  // namespace

std::vector<std::string> SheetPaths() {
  std::vector<std::string> paths = engine::Resources::PicturePaths();
  std::erase_if(paths, [](const std::string& path) { return !OnSheet(path); });
  return paths;
}

// The number of paths fixes the layout and so the bitmap size before drawing starts, and a path's
// index is also its cell index. A path that fails to load keeps its cell and label, so the cross
// shows which one is missing.
engine::Bitmap DrawArtSheet(int cellSize) {
  if (cellSize < kMinimumCell) return {};
  const std::vector<std::string> paths = SheetPaths();
  const SheetLayout layout = LayoutFor(cellSize, static_cast<int>(paths.size()));
  return DrawBitmap(layout.Width(), layout.Height(), [&](cairo_t* cr) {
    SetColour(cr, Color::Rgb(0xE6E8EE));
    cairo_paint(cr);
    for (size_t i = 0; i < paths.size(); ++i) {
      const Box cell = layout.Cell(static_cast<int>(i));
      if (const engine::SpritePtr sprite = engine::Resources::LoadSprite(paths[i])) {
        Picture(cr, cell, *sprite);
      } else {
        MissingMark(cr, cell);
      }
      Label(cr, cell, layout.labelHeight, paths[i]);
    }
  });
}

bool WriteArtSheet(const std::filesystem::path& file, int cellSize) {
  const SurfacePtr sheet = SurfaceFromBitmap(DrawArtSheet(cellSize));
  return sheet && cairo_surface_write_to_png(sheet.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace art
