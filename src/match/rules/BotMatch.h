// One whole match played by bots in a plain loop on the rules: the simulator's and the
// benchmarks' unit of work, and the rule tests' way to play a match to its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "match/rules/Board.h"

namespace rules {

enum class Strategy : uint8_t { kPriority, kRandom };

struct BotMatchOptions {
  int players = 4;
  std::array<Strategy, kSeats> strategies{};  // per seat, seat n at n-1
  bool check = false;                         // verify the board after every move
};

struct BotMatchRecord {
  int winner = 0;
  int throws = 0;
  int moves = 0;
  uint64_t signature = 0;  // a hash over every throw and move, in order
  std::string broken;      // the first broken invariant, when checking
  int brokenMove = 0;      // the move number (1-based) at which it broke
};

// Where a bot match's faces come from instead of the run's own generator: the fairness report
// throws a match die through it and counts what each seat threw, and tests rig one.
class ThrowSource {
 public:
  virtual ~ThrowSource() = default;
  // A face, 1 to 6, for `seat` to throw.
  virtual int Throw(int seat) = 0;
};

// Plays match `matchNumber` of a run seeded with `seed`: each match draws from its own stream,
// so the result depends only on (seed, matchNumber), never on which thread plays it. With
// `dice`, the faces come from it and the stream only picks the random strategy's pawns.
BotMatchRecord PlayBotMatch(const BotMatchOptions& options, uint64_t seed, uint64_t matchNumber,
                            ThrowSource* dice = nullptr);

// Folds one value into a running signature.
uint64_t MixSignature(uint64_t signature, uint64_t value);

}  // namespace rules
