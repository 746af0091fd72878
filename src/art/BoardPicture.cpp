// Draws the shop's boards: the 15 x 15 cross with its yards, track, home lanes and finish.
#include "art/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/BoardCatalog.h"
#include "art/BoardLayout.h"
#include "art/Drawing.h"
#include "art/Palette.h"

namespace art {

namespace {

using board::GridCell;
using board::kCellSide;
using engine::Color;

// Paints one board in layers on a picture 1080 units square, in which a cell is 68 wide. DrawBoard
// lays down the frame, clips to the grid, paints the yards, the track and the finish, and closes
// with the line round the grid. Positions come from the tables in the board namespace, while the
// style chooses colours, textures and marks. Seats are counted from 0 here, so one number indexes
// the layout tables and the seat colours alike. Later layers cover parts of earlier ones, so the
// order of the calls matters.
constexpr double kGridLine = 2.5;
constexpr double kMiddle = board::kBoardFrame + board::kGridSize * kCellSide / 2;

// `first` is the top left cell of a square block. The yard of seat 0, 6 cells from column 0 and
// row 9, gives x = 30, y = 30 + 9 * 68 = 642 and a side of 408.
Box CellsBox(GridCell first, int cells) {
  return {board::kBoardFrame + first.column * kCellSide, board::kBoardFrame + first.row * kCellSide,
          cells * kCellSide, cells * kCellSide};
}

Box CellBox(GridCell cell) { return CellsBox(cell, 1); }

// Both ends count, so the band is 6, 7 and 8. OnTrack wants exactly one of column and row in it:
// both means the finish block, neither means a yard.
bool InCentreBand(int index) { return index >= board::kCentreFirst && index <= board::kCentreLast; }

// The arms are the middle three columns and rows; where they cross is the finish block.
bool OnTrack(GridCell cell) { return InCentreBand(cell.column) != InCentreBand(cell.row); }

template <typename Cells>
bool Holds(const Cells& cells, GridCell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The seat whose colour a track square wears: its home lane and its start square.
std::optional<int> OwningSeat(GridCell cell) {
  // The lanes and start squares have no cell in common, so the first match is the only one. Star
  // squares match no seat and keep the plain track colour.
  for (int seat = 0; seat < board::kSeats; ++seat) {
    if (Holds(board::kHomeLanes[seat], cell) || board::kStartSquares[seat] == cell) return seat;
  }
  return std::nullopt;
}

void Frame(cairo_t* cr, const BoardStyle& style) {
  const Box outer{0, 0, board::kBoardSide, board::kBoardSide};
  RoundedRect(cr, outer, 44);
  FillWith(cr, Color::Rgb(style.frameRim));
  const Color frame = Color::Rgb(style.frame);
  RoundedRect(cr, outer.Inset(5), 40);
  FillWith(cr, LinearGradient(0, 0, 0, board::kBoardSide,
                              {{0, Mix(frame, palette::kWhite, 0.2)}, {1, frame}}));
}

void YardTexture(cairo_t* cr, YardPattern pattern, const Box& yard) {
  cairo_save(cr);
  cairo_rectangle(cr, yard.x, yard.y, yard.width, yard.height);
  cairo_clip(cr);
  switch (pattern) {
    case YardPattern::kPlain:
      break;
    case YardPattern::kGlow:
      cairo_rectangle(cr, yard.x, yard.y, yard.width, yard.height);
      // The gradient's box is one cell larger than the yard on each side, so some white is left at
      // the middle of the yard's edges.
      FillWith(cr, RadialGradient(yard.Inset(-kCellSide), {{0, palette::kWhite.WithAlpha(100)},
                                                           {1, palette::kWhite.WithAlpha(0)}}));
      break;
    case YardPattern::kStripes:
      // The bands lean to the right at 45 degrees, so the first starts a full width to the left to
      // reach the upper left corner. They are 27.2 wide and 61.2 apart, and the clip trims what
      // hangs over.
      for (double offset = -yard.width; offset < yard.width; offset += kCellSide * 0.9) {
        cairo_move_to(cr, yard.x + offset, yard.y + yard.height);
        cairo_rel_line_to(cr, yard.width, -yard.height);
        cairo_rel_line_to(cr, kCellSide * 0.4, 0);
        cairo_rel_line_to(cr, -yard.width, yard.height);
        cairo_close_path(cr);
      }
      FillWith(cr, palette::kWhite, 0.16);
      break;
    case YardPattern::kDots:
      // Starting half a step in keeps the margins even: dots 34 apart from 17 onwards put 12
      // across a yard 408 wide.
      for (double y = yard.y + kCellSide / 4; y < yard.y + yard.height; y += kCellSide / 2) {
        for (double x = yard.x + kCellSide / 4; x < yard.x + yard.width; x += kCellSide / 2)
          Circle(cr, x, y, kCellSide * 0.07);
      }
      FillWith(cr, palette::kWhite, 0.28);
      break;
  }
  cairo_restore(cr);
}

// A seat-coloured hollow: the dark lip above a lower floor reads as a place to stand.
void PawnSpot(cairo_t* cr, GridCell cell, Color colour) {
  const Box box = CellBox(cell);
  const double x = box.CentreX(), y = box.CentreY(), radius = kCellSide * 0.47;
  Circle(cr, x, y, radius);
  FillWith(cr, Mix(colour, palette::kInk, 0.35));
  // Moved down by a tenth of the radius, the floor leaves 0.26 of it dark at the top and 0.06 at
  // the bottom.
  Circle(cr, x, y + radius * 0.1, radius * 0.84);
  FillWith(cr, colour);
  Circle(cr, x, y + radius * 0.1, radius * 0.36);
  FillWith(cr, Mix(colour, palette::kWhite, 0.4));
}

void Yard(cairo_t* cr, const BoardStyle& style, int seat) {
  const Color colour = palette::kSeatColours[seat];
  const Box yard = CellsBox(board::kYardCorners[seat], board::kYardSize);
  cairo_rectangle(cr, yard.x, yard.y, yard.width, yard.height);
  FillWith(cr, colour);
  YardTexture(cr, style.yard, yard);
  const Box field = yard.Inset(kCellSide * 0.6);
  const double radius = kCellSide * 0.8;
  // The shadow has to come before the field, which then hides all but its edge.
  DropShadow(cr, field, radius, kCellSide * 0.3, kCellSide * 0.08,
             Mix(colour, palette::kInk, 0.6).WithAlpha(120));
  RoundedRect(cr, field, radius);
  FillWith(cr, Mix(Color::Rgb(style.field), colour, style.fieldTint));
  for (const GridCell spot : board::kYardSpots[seat]) PawnSpot(cr, spot, colour);
}

void SafeMark(cairo_t* cr, const BoardStyle& style, GridCell cell) {
  const Box box = CellBox(cell);
  const double x = box.CentreX(), y = box.CentreY(), radius = kCellSide * 0.34;
  SetColour(cr, Color::Rgb(style.star));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (style.starShape) {
    case BoardStar::kFivePoint:
      StarPath(cr, x, y + radius * 0.06, 5, radius, radius * 0.45);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, radius * 0.16);
      cairo_stroke(cr);
      break;
    case BoardStar::kOutline:
      StarPath(cr, x, y + radius * 0.06, 5, radius * 0.95, radius * 0.45);
      cairo_set_line_width(cr, kCellSide * 0.075);
      cairo_stroke(cr);
      break;
    case BoardStar::kSparkle:
      StarPath(cr, x, y, 4, radius * 1.1, radius * 0.3);
      cairo_fill(cr);
      break;
    case BoardStar::kFlower:
      for (int petal = 0; petal < 5; ++petal) {
        const double angle = -M_PI / 2 + petal * 2 * M_PI / 5;
        Circle(cr, x + radius * 0.55 * std::cos(angle), y + radius * 0.55 * std::sin(angle),
               radius * 0.42);
      }
      // The petals overlap, and cairo's default winding rule fills them as one shape. The disc in
      // the track colour then looks like a hole in the middle.
      cairo_fill(cr);
      Circle(cr, x, y, radius * 0.3);
      FillWith(cr, Color::Rgb(style.track));
      break;
  }
}

// Pawns leave their start square along its arm, towards the middle of the board.
void StartArrow(cairo_t* cr, int seat) {
  const GridCell start = board::kStartSquares[seat];
  const Box box = CellBox(start);
  // Angles turn clockwise on screen, as y grows downwards. The start at (6, 13) is in the middle
  // columns near the bottom, so its arrow points up, -pi / 2; the one at (1, 6) points right, 0.
  const double angle = InCentreBand(start.column) ? (start.row < 7 ? M_PI / 2 : -M_PI / 2)
                                                  : (start.column < 7 ? 0 : M_PI);
  cairo_save(cr);
  cairo_translate(cr, box.CentreX(), box.CentreY());
  cairo_rotate(cr, angle);
  cairo_scale(cr, kCellSide, kCellSide);
  cairo_move_to(cr, -0.3, -0.1);
  cairo_line_to(cr, 0.02, -0.1);
  cairo_line_to(cr, 0.02, -0.26);
  cairo_line_to(cr, 0.32, 0);
  cairo_line_to(cr, 0.02, 0.26);
  cairo_line_to(cr, 0.02, 0.1);
  cairo_line_to(cr, -0.3, 0.1);
  cairo_close_path(cr);
  // The path survives the restore, while the line width set below is measured in board units and
  // not in cells.
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, Mix(palette::kSeatColours[seat], palette::kInk, 0.4));
  cairo_set_line_width(cr, kCellSide * 0.08);
  cairo_stroke_preserve(cr);
  FillWith(cr, palette::kWhite);
}

void Track(cairo_t* cr, const BoardStyle& style) {
  for (int row = 0; row < board::kGridSize; ++row) {
    for (int column = 0; column < board::kGridSize; ++column) {
      const GridCell cell{column, row};
      if (!OnTrack(cell)) continue;
      const Box box = CellBox(cell);
      cairo_rectangle(cr, box.x, box.y, box.width, box.height);
      const std::optional<int> seat = OwningSeat(cell);
      FillWith(cr, seat ? palette::kSeatColours[*seat] : Color::Rgb(style.track));
    }
  }
  // The lines need a second pass, because a square filled after its neighbour would cover half of
  // the line between them.
  for (int row = 0; row < board::kGridSize; ++row) {
    for (int column = 0; column < board::kGridSize; ++column) {
      const Box box = CellBox({column, row});
      if (OnTrack({column, row})) cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    }
  }
  SetColour(cr, Color::Rgb(style.line));
  cairo_set_line_width(cr, kGridLine);
  cairo_stroke(cr);
  for (const GridCell cell : board::kStarSquares) SafeMark(cr, style, cell);
  for (int seat = 0; seat < board::kSeats; ++seat) StartArrow(cr, seat);
}

// Four triangles meeting in the middle, each on the side its seat's lane comes in from, so the
// seat's finish cell lies inside its own triangle.
void Finish(cairo_t* cr, const BoardStyle& style) {
  const double half = (board::kCentreLast - board::kCentreFirst + 1) * kCellSide / 2;
  for (int seat = 0; seat < board::kSeats; ++seat) {
    const Box cell = CellBox(board::kFinishCells[seat]);
    // The step from the middle cell to the finish cell, (0, 1) for seat 0. Its edge point is then
    // (540, 642) and the outer corners are (438, 642) and (642, 642). The sum holds only while
    // each finish cell shares a side with the middle cell.
    const double dx = (cell.CentreX() - kMiddle) / kCellSide;
    const double dy = (cell.CentreY() - kMiddle) / kCellSide;
    const double edgeX = kMiddle + dx * half, edgeY = kMiddle + dy * half;
    cairo_move_to(cr, kMiddle, kMiddle);
    cairo_line_to(cr, edgeX - dy * half, edgeY + dx * half);
    cairo_line_to(cr, edgeX + dy * half, edgeY - dx * half);
    cairo_close_path(cr);
    const Color colour = palette::kSeatColours[seat];
    if (style.centre == BoardCentre::kShaded) {
      FillWith(cr, LinearGradient(edgeX, edgeY, kMiddle, kMiddle,
                                  {{0, colour}, {1, Mix(colour, palette::kWhite, 0.4)}}));
    } else {
      FillWith(cr, colour);
    }
  }
  const Box centre = CellsBox({board::kCentreFirst, board::kCentreFirst}, 3);
  // The diagonals run along the seams where the triangles meet.
  cairo_move_to(cr, centre.x, centre.y);
  cairo_line_to(cr, centre.x + centre.width, centre.y + centre.height);
  cairo_move_to(cr, centre.x + centre.width, centre.y);
  cairo_line_to(cr, centre.x, centre.y + centre.height);
  SetColour(cr, palette::kWhite, 0.85);
  cairo_set_line_width(cr, kGridLine * 1.5);
  cairo_stroke(cr);
  if (style.centre == BoardCentre::kRosette) {
    StarPath(cr, kMiddle, kMiddle, 8, kCellSide * 0.42, kCellSide * 0.24);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Color::Rgb(style.frameRim));
    cairo_set_line_width(cr, kCellSide * 0.08);
    cairo_stroke_preserve(cr);
    FillWith(cr, palette::kWhite);
  }
}

}  // namespace

void DrawBoard(cairo_t* cr, int board, double width, double height) {
  // A number outside the table throws here, before the cairo state is saved. The parameter does
  // not hide the namespace of the same name, as a name before :: is looked up among namespaces and
  // types only.
  const BoardStyle& style = kBoardStyles.at(static_cast<size_t>(board));
  cairo_save(cr);
  FitUnits(cr, width, height, board::kBoardSide, board::kBoardSide);
  Frame(cr, style);
  const Box grid = CellsBox({0, 0}, board::kGridSize);
  const double corner = kCellSide * 0.3;
  cairo_save(cr);
  // Without this clip the square outer corners of the yards would stick out past the rounded grid.
  RoundedRect(cr, grid, corner);
  cairo_clip(cr);
  cairo_rectangle(cr, grid.x, grid.y, grid.width, grid.height);
  FillWith(cr, Color::Rgb(style.track));
  for (int seat = 0; seat < board::kSeats; ++seat) Yard(cr, style, seat);
  Track(cr, style);
  Finish(cr, style);
  cairo_restore(cr);
  // Drawn once the clip is lifted, or the outer half of the line would be cut away.
  RoundedRect(cr, grid, corner);
  SetColour(cr, Color::Rgb(style.frameRim));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
