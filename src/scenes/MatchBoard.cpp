// The board, its squares and the pawns.
#include "scenes/MatchBoard.h"

#include <fmt/format.h>

#include "art/PawnCatalog.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "match/OfflineGameController.h"
#include "match/PathObject.h"
#include "match/PawnController.h"
#include "match/SeatColours.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "matchscreen/MarkerPulse.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchMarks.h"

namespace scenes {

namespace {

using namespace match;

// Cells carry a column and a row; CellCentre takes them in that order, so swapping the two would
// mirror the board across its diagonal.
engine::Vec2 CellPosition(rules::Cell cell) { return CellCentre(cell.column, cell.row); }

// Stretched over its parent, a layer shares the board's coordinates, so positions from
// CellPosition mean the same in each of them. Layers stack in the order they are added.
engine::GameObject& AddLayer(engine::GameObject& board, std::string name) {
  engine::GameObject& layer = board.AddChild(std::move(name));
  layer.rect().Stretch();
  return layer;
}

// The returned vector is indexed by square number: AddPawn looks squares up with the numbers that
// rules::Board::Square gives, so the loop must add them in order and skip none.
std::vector<PathObject*> AddSquares(engine::GameObject& board, OfflineGameController& controller) {
  engine::GameObject& layer = AddLayer(board, "Squares");
  std::vector<PathObject*> squares;
  for (int square = 0; square < rules::kSquares; ++square) {
    engine::GameObject& object = layer.AddChild(fmt::format("Square{}", square));
    object.rect().Place({0, 0}, CellPosition(rules::Board::Position(square)), {kCell, kCell});
    object.rect().pivot = {0.5f, 0.5f};
    auto& path = object.AddComponent<PathObject>();
    path.controller = &controller;
    path.square = square;
    path.ProtectedPlace = rules::Board::ProtectedPlace(square);
    path.EndPoint = rules::Board::EndPoint(square);
    squares.push_back(&path);
  }
  return squares;
}

// A marker starts hidden and lets touches through, so showing it over a pawn does not take the tap
// meant for the pawn's button.
engine::GameObject& AddMarker(engine::GameObject& pawn, std::string name, std::string_view picture,
                              engine::Vec2 anchor, engine::Vec2 size) {
  engine::GameObject& marker = pawn.AddChild(std::move(name));
  marker.rect().Place(anchor, {0, 0}, size);
  marker.rect().pivot = {0.5f, 0.5f};
  auto& image = marker.AddComponent<engine::Image>();
  image.SetSprite(picture);
  image.raycastTarget = false;
  image.preserveAspect = true;
  marker.SetActive(false);
  return marker;
}

// Child order is stacking order: Highlight goes in before Body and lies under it, Capture goes in
// after and lies over it. The name Body matters too, because AddPawns finds the picture by it.
PawnController& AddPawn(engine::GameObject& seatLayer, int seat, int pawn,
                        OfflineGameController& controller, AudioManager& sounds,
                        const std::vector<PathObject*>& squares, bool marked) {
  engine::GameObject& object = seatLayer.AddChild(fmt::format("{}", pawn));
  // The square's centre sits a little above the pawn's foot, so the pawn covers its own square
  // and only its head reaches into the one behind.
  const engine::Vec2 foot{art::kPawnFoot.x / art::kPawnSize.x, kPawnStandingHeight};
  // With the pivot set to the foot point on the next line, the position given here is where the
  // pawn stands, not the middle of its picture.
  object.rect().Place({0, 0}, CellPosition(rules::Board::YardSpot(seat, pawn)), kPawnSize);
  object.rect().pivot = foot;

  auto& controllerOfPawn = object.AddComponent<PawnController>();
  controllerOfPawn.highlightMarker =
      &AddMarker(object, "Highlight", "match/highlight", foot, kMarkerSize);
  controllerOfPawn.highlightMarker->AddComponent<MarkerPulse>();
  engine::GameObject& body = object.AddChild("Body");
  body.rect().Stretch();
  auto& picture = body.AddComponent<engine::Image>();
  picture.SetSprite(PawnPicturePath(0, SeatColour(seat), marked));
  picture.preserveAspect = true;
  controllerOfPawn.captureMarker =
      &AddMarker(object, "Capture", "match/capture", {0.5f, 0.6f}, {kCell, kCell});

  auto& button = object.AddComponent<engine::Button>();
  button.pressedScale = 0.92f;
  // The capture refers to the component itself, not to the local reference, so it stays valid
  // after AddPawn returns. Button and component sit on the same object.
  button.onClick.AddListener([&controllerOfPawn] { controllerOfPawn.MakePawnMove(); });

  controllerOfPawn.PawnIndexNum = rules::PawnIndexNum(seat, pawn);
  controllerOfPawn.Pawncolor = std::string(SeatColour(seat));
  controllerOfPawn.offlinegamecontroller = &controller;
  controllerOfPawn.audiomanager = &sounds;
  // Path turns the seat's own step number into a shared square object: step 0 is the square
  // numbered Square(seat, 0), and so on for kPathLength steps. The entries point at the objects
  // from AddSquares and do not own them.
  for (int index = 0; index < rules::kPathLength; ++index)
    controllerOfPawn.Path.push_back(squares[rules::Board::Square(seat, index)]);
  return controllerOfPawn;
}

// The image slots that show each seat's pawns, for the pawn sets the player applies.
std::vector<engine::Image*>& SlotsOf(GameGuiControllerOffline& gui, int seat) {
  // The order follows seat numbers: 1 yellow, 2 green, 3 red, 4 blue. The array is local but holds
  // pointers to the gui's own lists, so the returned reference outlives it.
  std::array<std::vector<engine::Image*>*, rules::kSeats> slots = {
      &gui.tops_Yellow, &gui.tops_Green, &gui.tops_Red, &gui.tops_Blue};
  return *slots[seat - 1];
}

void AddPawns(engine::GameObject& board, OfflineGameController& controller, AudioManager& sounds,
              const std::vector<PathObject*>& squares, GameGuiControllerOffline& gui, bool marked) {
  engine::GameObject& layer = AddLayer(board, "Pawns");
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    engine::GameObject& seatLayer = AddLayer(layer, fmt::format("Pawn_{}", seat));
    for (int pawn = 0; pawn < rules::kPawnsPerSeat; ++pawn) {
      PawnController& added = AddPawn(seatLayer, seat, pawn, controller, sounds, squares, marked);
      added._gameGuiControllerOffline = &gui;
      // This assigns by index, so the seat's list must already have a place for each pawn. The
      // slot list on the next line grows by appending instead, in the same pawn order.
      controller.PawnsOf(seat)[pawn] = &added;
      SlotsOf(gui, seat).push_back(added.gameObject().Find("Body")->GetComponent<engine::Image>());
    }
  }
}

// Colours here run red, green, blue, yellow, which is not the seat order: seat 1 is yellow, yet
// its picture is at index 3. Code reading Pins must use this order.
void FillPawnSets(GameGuiControllerOffline& gui, bool marked) {
  constexpr std::array<const char*, 4> kSetOrder = {"red", "green", "blue", "yellow"};
  for (int set = 0; set < GameGuiControllerOffline::kPawnSets; ++set)
    for (size_t colour = 0; colour < kSetOrder.size(); ++colour)
      gui.Pins[set][colour] = PawnPicturePath(set, kSetOrder[colour], marked);
}

}  // namespace

void AddBoard(engine::GameObject& canvas, OfflineGameController& controller, AudioManager& sounds,
              GameGuiControllerOffline& gui) {
  engine::GameObject& board = canvas.AddChild("Board");
  board.rect().Place({0.5f, 0.5f}, {0, 0}, {kBoardShown, kBoardShown});
  engine::GameObject& picture = AddLayer(board, "BoardImage");
  auto& image = picture.AddComponent<engine::Image>();
  image.SetSprite("shop/Boards/Boards/0");
  image.raycastTarget = false;
  gui.BoardImage = &image;
  // Read once and passed down, so the board marks, the pawns' first pictures and the stored pawn
  // sets all agree.
  const bool marked = PawnMarksOn();
  if (marked) AddBoardMarks(board);
  // Pawns need the finished squares for their paths, and being added later they also stack above
  // the board picture, the marks and the squares.
  const std::vector<PathObject*> squares = AddSquares(board, controller);
  AddPawns(board, controller, sounds, squares, gui, marked);
  FillPawnSets(gui, marked);
}

}  // namespace scenes
