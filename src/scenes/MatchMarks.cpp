// The colour-blind marks of the match scene.
#include "scenes/MatchMarks.h"

#include <fmt/format.h>

#include "art/BoardLayout.h"
#include "engine/Engine.h"
#include "match/SeatColours.h"
#include "record/PrefKeys.h"
#include "scenes/MatchLayout.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace match;

// Clear of the four pawn spots round the yard's middle.
constexpr float kYardMarkSide = kCell * 1.5f;
// Small enough to leave the square's colour showing round it.
constexpr float kHomeMarkSide = kCell * 0.62f;

std::string MarkPicture(int seat) { return fmt::format("marks/{}", SeatColour(seat)); }

engine::Vec2 YardMiddle(int seat) {
  const art::board::GridCell corner = art::board::kYardCorners[seat - 1];
  const int half = art::board::kYardSize / 2;
  // The middle of the yard is the corner shared by its four middle cells.
  return CellCentre(corner.column + half, corner.row + half) + engine::Vec2{-kCell / 2, kCell / 2};
}

// Centred on `at` from the parent's `anchor` point.
void AddMark(engine::GameObject& parent, std::string name, int seat, engine::Vec2 anchor,
             engine::Vec2 at, float side) {
  engine::RectTransform& rect =
      AddPicture(parent, std::move(name), MarkPicture(seat), {0, 0}, {side, side})
          .gameObject()
          .rect();
  rect.Place(anchor, at, {side, side});
  rect.pivot = {0.5f, 0.5f};
}

}  // namespace

bool PawnMarksOn() { return record::Get(engine::Prefs(), record::kPawnMarks) == 1; }

std::string PawnPicturePath(int set, std::string_view colour, bool marked) {
  return fmt::format("pawns/{}{}/{}", marked ? "marked/" : "", set, colour);
}

void AddBoardMarks(engine::GameObject& board) {
  engine::GameObject& layer = board.AddChild("Marks");
  layer.rect().Stretch();
  for (int seat = 1; seat <= art::board::kSeats; ++seat) {
    AddMark(layer, fmt::format("Yard{}", seat), seat, {0, 0}, YardMiddle(seat), kYardMarkSide);
    int step = 0;
    for (const art::board::GridCell cell : art::board::kHomeLanes[seat - 1]) {
      AddMark(layer, fmt::format("Home{}_{}", seat, step++), seat, {0, 0},
              CellCentre(cell.column, cell.row), kHomeMarkSide);
    }
  }
}

void AddSeatMark(engine::GameObject& seatGroup, int seat, engine::Vec2 at, float side) {
  AddMark(seatGroup, "Mark", seat, {0.5f, 0.5f}, at, side);
}

}  // namespace scenes
