// Whole matches played on the bare rules by the move priority, recorded as the match screen
// records them, for tests and benchmarks of saved matches.
#pragma once

#include <cstdint>

#include "match/rules/MatchTape.h"
#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/Pcg32.h"
#include "match/rules/TurnCycle.h"

namespace testsupport {

// The tape of a finished match of `players` seats whose die is seeded with `seed`.
inline rules::MatchTape PlayedTape(int players, uint64_t seed,
                                   rules::MatchMode mode = rules::MatchMode::kLocal) {
  rules::MatchTape tape{.players = players, .mode = mode, .seed = seed};
  rules::Pcg32 die;
  die.Seed(seed);
  rules::MatchState state = *rules::MatchState::New(players);
  while (state.winner == 0) {
    rules::PlayedThrow played{.seat = state.PlayerTurnNum, .face = die.Range(1, 6)};
    rules::Throw(state, played.seat, played.face);
    const rules::OfferResult offer = rules::HightlightPawn(state);
    if (offer.move.moved) played.pawn = offer.move.pawn;
    if (state.phase == rules::Phase::kAwaitMove) {
      played.pawn = rules::ChoosePawnByPriority(state, rules::SeatTurn::Of(state, played.seat));
      rules::MakePawnMove(state, rules::PawnIndexNum(played.seat, played.pawn));
    }
    if (state.phase == rules::Phase::kTurnPassPending) rules::PassTurn(state);
    tape.throws.push_back(played);
  }
  return tape;
}

}  // namespace testsupport
