// A board square in the scene.
#include "match/PathObject.h"

#include "engine/GameObject.h"
#include "match/OfflineGameController.h"
#include "match/SeatColours.h"

// Answers who stands on a square by reading the match state afresh on each call, so the scene
// keeps no list of its own.
rules::SquareRecord PathObject::Record() const { return controller->state().Square(square); }

std::vector<int> PathObject::PawnIndexes() const {
  const rules::SquareRecord record = Record();
  // Only the first pawnsOnIt entries count; an empty square gives an empty list.
  return {record.PawnIndexes.begin(), record.PawnIndexes.begin() + record.pawnsOnIt};
}

std::vector<std::string> PathObject::PawnColor() const {
  std::vector<std::string> colours;
  for (const int index : PawnIndexes()) colours.emplace_back(SeatColour(rules::SeatOf(index)));
  return colours;
}

engine::Vec2 PathObject::Position() const { return gameObject().rect().anchoredPosition; }
