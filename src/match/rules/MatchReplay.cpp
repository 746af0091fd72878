// Rebuilding a match from its tape through the rules.
#include "match/rules/MatchReplay.h"

#include <fmt/format.h>

#include <algorithm>

#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"
#include "match/rules/TurnCycle.h"

namespace rules {

namespace {

// Replays a tape throw by throw through the same rule calls a live match makes, collecting state,
// die and history in one ReplayedMatch. Play first has Seat set up the board, then runs PlayThrow
// until the asked-for throws are done or one is refused. PlayThrow checks turn and face, applies
// the throw, lets PlayMove settle the pawn and passes the turn if the rules call for it. An error
// text both reports a refusal and stops the loop.
class TapeReplay {
 public:
  explicit TapeReplay(const MatchTape& tape) : tape_(tape) { match_.die.Seed(tape.seed); }

  ReplayedMatch Play(size_t throws) {
    if (!Seat()) return std::move(match_);
    // kWholeTape is the largest size_t, so it has to become the real count before the range check
    // below, which would refuse it.
    if (throws == kWholeTape) throws = tape_.throws.size();
    if (throws > tape_.throws.size()) {
      match_.error =
          fmt::format("{} throws asked for, the tape has {}", throws, tape_.throws.size());
      return std::move(match_);
    }
    for (size_t index = 0; index < throws && match_.ok(); ++index) PlayThrow(index);
    return std::move(match_);
  }

 private:
  bool Seat() {
    const auto state = MatchState::New(tape_.players);
    if (!state) return Refuse(fmt::format("{} players: a match has 2, 3 or 4", tape_.players));
    match_.state = *state;
    const auto outside = std::find_if_not(tape_.computerSeats.begin(), tape_.computerSeats.end(),
                                          [&](int seat) { return state->SeatInPlay(seat); });
    if (outside != tape_.computerSeats.end())
      return Refuse(
          fmt::format("computer seat {} is not in play with {} players", *outside, tape_.players));
    return true;
  }

  bool Refuse(std::string why) {
    match_.error = std::move(why);
    return false;
  }

  // The throw is applied to copies, so a refused one leaves the match as it stood before it.
  void PlayThrow(size_t index) {
    PlayedThrow played = tape_.throws[index];
    MatchState state = match_.state;
    MatchDie die = match_.die;
    const std::string what =
        fmt::format("throw {} (seat {}, {})", index + 1, played.seat, played.face);
    if (state.winner != 0) {
      Refuse(fmt::format("{} comes after seat {} has won", what, state.winner));
      return;
    }
    if (played.seat != state.PlayerTurnNum) {
      Refuse(fmt::format("{}: seat {} is to act", what, state.PlayerTurnNum));
      return;
    }
    // A forced face leaves the die undrawn, so the next unforced throw is compared with the face
    // the die would have given here.
    if (!played.forced) {
      if (const int drawn = die.Throw(); drawn != played.face) {
        Refuse(fmt::format("{}: the die gives {} here", what, drawn));
        return;
      }
    }
    if (!Throw(state, played.seat, played.face)) {
      Refuse(fmt::format("{}: the rules refuse the throw", what));
      return;
    }
    // Measured against the whole tape, not the throws asked for: with 5 throws on the tape and 3
    // replayed, a pawn missing from throw 3 is still refused.
    const bool lastOfTape = index + 1 == tape_.throws.size();
    if (!PlayMove(state, played, lastOfTape, what)) return;
    if (state.phase == Phase::kTurnPassPending) PassTurn(state);
    match_.state = state;
    // State, die and history are stored together, only after every check has passed, so they
    // always describe the same number of throws.
    match_.die = die;
    match_.history.push_back(played);
  }

  // The offer, then the tape's move where the offer leaves the choice to the seat.
  bool PlayMove(MatchState& state, PlayedThrow& played, bool lastOfTape, const std::string& what) {
    const OfferResult offer = HightlightPawn(state);
    if (offer.move.moved) {
      if (played.pawn == offer.move.pawn || (played.pawn < 0 && lastOfTape)) {
        played.pawn = offer.move.pawn;
        return true;
      }
      return Refuse(fmt::format("{}: the rules move pawn {} by themselves, the tape has {}", what,
                                offer.move.pawn, PawnName(played.pawn)));
    }
    if (state.phase != Phase::kAwaitMove) {
      if (played.pawn < 0) return true;
      return Refuse(fmt::format("{}: nothing may move, the tape moves pawn {}", what, played.pawn));
    }
    if (played.pawn < 0) {
      // The phase stays kAwaitMove here, so PlayThrow passes no turn and the match waits for the
      // seat's choice.
      if (lastOfTape) return true;
      return Refuse(fmt::format("{}: a pawn is to be chosen, the tape has none", what));
    }
    if (!MakePawnMove(state, PawnIndexNum(played.seat, played.pawn)).moved)
      return Refuse(fmt::format("{}: pawn {} cannot move", what, played.pawn));
    return true;
  }

  static std::string PawnName(int pawn) { return pawn < 0 ? "none" : fmt::format("{}", pawn); }

  // Held by reference, so the tape must outlive this object; ReplayTape finishes with it inside
  // one call.
  const MatchTape& tape_;
  ReplayedMatch match_;
};

}  // namespace

ReplayedMatch ReplayTape(const MatchTape& tape, size_t throws) {
  return TapeReplay(tape).Play(throws);
}

}  // namespace rules
