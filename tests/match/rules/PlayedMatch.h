// A whole match played by the move priority the way the match screen plays it, with its tape
// and what it stood at after every throw: the yardstick of the tape's replay.
#pragma once

#include <vector>

#include "match/rules/MatchDie.h"
#include "match/rules/MatchTape.h"
#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/TurnCycle.h"

namespace rules::testing {

struct PlayedMatch {
  MatchTape tape;
  std::vector<MatchState> states;  // after throw n, the turn passed where the rules said so
  std::vector<MatchDie> dice;
};

inline PlayedMatch PlayByPriority(int players, uint64_t seed) {
  PlayedMatch match;
  match.tape = {.players = players, .mode = MatchMode::kComputer, .seed = seed};
  MatchDie die;
  die.Seed(seed);
  MatchState state = *MatchState::New(players);
  while (state.winner == 0) {
    PlayedThrow played{.seat = state.PlayerTurnNum, .face = die.Throw()};
    Throw(state, played.seat, played.face);
    const OfferResult offer = HightlightPawn(state);
    if (offer.move.moved) played.pawn = offer.move.pawn;
    if (state.phase == Phase::kAwaitMove) {
      played.pawn = ChoosePawnByPriority(state, SeatTurn::Of(state, played.seat));
      MakePawnMove(state, PawnIndexNum(played.seat, played.pawn));
    }
    if (state.phase == Phase::kTurnPassPending) PassTurn(state);
    match.tape.throws.push_back(played);
    match.states.push_back(state);
    match.dice.push_back(die);
  }
  return match;
}

}  // namespace rules::testing
