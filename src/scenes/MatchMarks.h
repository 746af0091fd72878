// The colour-blind marks of the match scene: with the setting on, each seat's shape on its pawns,
// in its yard, along its home column and on its seat panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace scenes {

bool PawnMarksOn();

// The picture of a pawn of `set` in `colour`, wearing the colour's mark when `marked`.
std::string PawnPicturePath(int set, std::string_view colour, bool marked);

// Under the pawns: a large mark in the middle of each yard and a small one on each home square.
void AddBoardMarks(engine::GameObject& board);

// `at` and `side` in the seat panel's own frame.
void AddSeatMark(engine::GameObject& seatGroup, int seat, engine::Vec2 at, float side);

}  // namespace scenes
