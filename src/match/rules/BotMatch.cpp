// A whole bot match on the rules.
#include "match/rules/BotMatch.h"

#include <fmt/format.h>

#include <bit>
#include <type_traits>

#include "match/rules/Invariants.h"
#include "match/rules/MatchState.h"
#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/Pcg32.h"
#include "match/rules/TurnCycle.h"

namespace rules {

namespace {

// Far more throws than any real match needs; reaching it means the rules stopped making progress.
constexpr int kThrowLimit = 100000;
constexpr uint64_t kThrowTag = 1ULL << 40;
constexpr uint64_t kMoveTag = 2ULL << 40;

// Stands in for the state before a move when nothing is checked.
struct Unkept {};

// Checking is a template argument, so the loop without checks carries no trace of them. Only a
// checked match keeps the screen's markers, which its checks compare with the offer.
template <bool kCheck>
class BotMatch {
  static constexpr Bookkeeping kKeep = kCheck ? Bookkeeping::kScreen : Bookkeeping::kDecisions;

 public:
  BotMatch(const BotMatchOptions& options, uint64_t seed, uint64_t matchNumber, ThrowSource* dice)
      : options_(options),
        random_(seed, matchNumber),
        dice_(dice),
        state_(*MatchState::New(options.players)) {}

  BotMatchRecord Play() {
    while (state_.winner == 0 && !stopped_) {
      if (record_.throws == kThrowLimit) {
        Break(fmt::format("no winner after {} throws", kThrowLimit));
        break;
      }
      PlayThrow();
    }
    record_.winner = state_.winner;
    return record_;
  }

 private:
  void PlayThrow() {
    const int seat = state_.PlayerTurnNum;
    const int value = dice_ ? dice_->Throw(seat) : random_.Range(1, 6);
    Throw(state_, seat, value);
    ++record_.throws;
    record_.signature = MixSignature(record_.signature, kThrowTag | uint64_t(seat) << 8 | value);

    KeepForCheck();
    const SeatTurn turn = SeatTurn::Of(state_, seat);
    const OfferEnd offer =
        HightlightPawn<kKeep>(state_, turn, [this](const MoveResult& move) { Observe(move); });
    if constexpr (kCheck) {
      if (offer.playable != PlayablePawns(state_, turn)) {
        Break("the offer hands over other pawns than those that can be played");
        return;
      }
    }
    if (state_.phase == Phase::kAwaitMove) Choose(turn, offer.playable);
    if (state_.phase == Phase::kTurnPassPending) PassTurn(state_);
  }

  void Choose(const SeatTurn& turn, SeatBits playable) {
    const int pawn = options_.strategies[turn.seat - 1] == Strategy::kRandom
                         ? RandomPawn(playable)
                         : ChoosePawnByPriority(state_, turn, playable);
    if (pawn == kNoPawn) {
      Break("a throw waits for a move that no pawn can make");
      return;
    }
    KeepForCheck();
    // Both strategies pick among the playable pawns.
    Observe(MakePlayableMove<kKeep>(state_, turn, pawn));
  }

  // The n-th playable pawn, n drawn evenly; a single choice draws nothing.
  int RandomPawn(SeatBits playable) {
    if (playable == 0) return kNoPawn;
    for (int skip = random_.Range(0, kPawnCount[playable] - 1); skip > 0; --skip)
      playable &= playable - 1;
    return std::countr_zero(playable);
  }

  // The state before a possible move, kept only when checking.
  void KeepForCheck() {
    if constexpr (kCheck) before_ = state_;
  }

  void Observe(const MoveResult& move) {
    ++record_.moves;
    const uint64_t index = PawnIndexNum(move.seat, move.pawn);
    record_.signature =
        MixSignature(record_.signature, kMoveTag | index << 16 | uint64_t(move.toIndex) << 8 |
                                            uint64_t(move.victim + 1));
    if constexpr (kCheck) {
      std::string broken = CheckBoard(state_);
      if (broken.empty()) broken = CheckMoveYards(before_, state_, move);
      if (!broken.empty()) Break(broken);
    }
  }

  void Break(std::string what) {
    record_.broken = std::move(what);
    record_.brokenMove = record_.moves;
    stopped_ = true;
  }

  const BotMatchOptions& options_;
  Pcg32 random_;
  ThrowSource* dice_;
  MatchState state_;
  [[no_unique_address]] std::conditional_t<kCheck, MatchState, Unkept> before_;
  BotMatchRecord record_;
  bool stopped_ = false;
};

}  // namespace

uint64_t MixSignature(uint64_t signature, uint64_t value) {
  // One multiply-xorshift round per value: order-sensitive, and short enough that hashing every
  // throw and move costs little beside the rules.
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15ULL;
  signature = (signature ^ value) * kOdd;
  return signature ^ (signature >> 29);
}

BotMatchRecord PlayBotMatch(const BotMatchOptions& options, uint64_t seed, uint64_t matchNumber,
                            ThrowSource* dice) {
  if (!MatchState::New(options.players)) return {.broken = "players must be 2, 3 or 4"};
  if (options.check) return BotMatch<true>(options, seed, matchNumber, dice).Play();
  return BotMatch<false>(options, seed, matchNumber, dice).Play();
}

}  // namespace rules
