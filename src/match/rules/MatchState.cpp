// Creating a match, the seating and reading pawns and squares out of the bits.
#include "match/rules/MatchState.h"

#include <algorithm>

namespace rules {

namespace {

// Creates matches and translates between the packed bit sets and the records that describe one
// pawn or one square. Pawn and SetPawn mirror each other field by field, so a flag added to one
// has to be added to the other. Square has no stored record to return and builds one from the
// occupant bits and arrival numbers.
void SetBit(PawnBits& bits, int pawnIndexNum, bool on) {
  bits = static_cast<PawnBits>(on ? bits | BitOf(pawnIndexNum) : bits & ~BitOf(pawnIndexNum));
}

}  // namespace

std::optional<MatchState> MatchState::New(int TotalPlayers) {
  if (TotalPlayers < 2 || TotalPlayers > kSeats) return std::nullopt;
  MatchState state;
  state.TotalPlayers = TotalPlayers;
  return state;
}

PawnRecord MatchState::Pawn(int pawnIndexNum) const {
  const PawnBits bit = BitOf(pawnIndexNum);
  return {.ishome = (ishomeBits & bit) != 0,
          .TotalStepsCount = static_cast<int8_t>(TotalStepsCount[pawnIndexNum]),
          .canmove = (canmoveBits & bit) != 0,
          .highlighted = (highlightedBits & bit) != 0,
          .Winner = (winnerBits & bit) != 0};
}

void MatchState::SetPawn(int pawnIndexNum, const PawnRecord& record) {
  SetBit(ishomeBits, pawnIndexNum, record.ishome);
  SetBit(canmoveBits, pawnIndexNum, record.canmove);
  SetBit(highlightedBits, pawnIndexNum, record.highlighted);
  SetBit(winnerBits, pawnIndexNum, record.Winner);
  TotalStepsCount[pawnIndexNum] = static_cast<uint8_t>(record.TotalStepsCount);
}

void MatchState::SetHighlighted(int pawnIndexNum, bool highlighted) {
  SetBit(highlightedBits, pawnIndexNum, highlighted);
}

SquareRecord MatchState::Square(int square) const {
  SquareRecord record;
  // Each pass clears the lowest set bit: occupants 0b100010 yields pawn 1, then pawn 5.
  for (unsigned bits = occupants[square]; bits != 0; bits &= bits - 1)
    record.PawnIndexes[record.pawnsOnIt++] = static_cast<int8_t>(std::countr_zero(bits));
  // The bits come out in index order, so the arrival numbers restore who came first.
  std::sort(record.PawnIndexes.begin(), record.PawnIndexes.begin() + record.pawnsOnIt,
            [&](int8_t a, int8_t b) { return arrivedAt[a] < arrivedAt[b]; });
  return record;
}

}  // namespace rules
