// Formatting the simulator's figures, worked out once for both the text and the JSON.
#include "sim/SimReport.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "sim/SeatStrategies.h"

namespace sim {

namespace {

// Turns the options and result of a run into the text report, the JSON line or the broken-match
// line. FormatText and FormatJson both begin with Measure, which derives speed, mean and win
// percentages from the summary's counts, so the two outputs differ in rounding and layout but not
// in the numbers behind them. The figures hold views of the strategy names, not copies, so those
// names must outlive them. What depends on the kind of run, such as a slice's place or the ordered
// signature, is added last.
struct SeatFigure {
  int seat = 0;
  std::string_view strategy;
  int64_t wins = 0;
  double percent = 0;
};

struct StrategyFigure {
  std::string_view name;
  double percent = 0;
};

struct Figures {
  double matchesPerSecond = 0;
  double meanThrows = 0;
  std::vector<SeatFigure> seats;
  std::vector<StrategyFigure> strategies;  // only those some seat in play uses
};

// A whole of zero or less gives 0, so a run of no matches or of no measured time reports 0 instead
// of inf or nan, which JSON cannot express.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }

// Both counts become doubles before the division, so 1 win in 4 matches gives 25 and not the 0 of
// integer division.
double Percent(int64_t wins, int64_t matches) {
  return 100 * Ratio(static_cast<double>(wins), static_cast<double>(matches));
}

// Wins are summed over the seats that play a strategy while the divisor stays the number of
// matches: two seats with 30 and 25 wins in 100 matches give 55. The result follows the order of
// kStrategies, not of the seats.
std::vector<StrategyFigure> StrategyFigures(const SimOptions& options, const SimSummary& summary) {
  std::vector<StrategyFigure> figures;
  for (const rules::Strategy strategy : kStrategies) {
    // Kept apart from the wins, because a strategy that is seated but won nothing must still be
    // listed, at 0 percent.
    bool present = false;
    int64_t wins = 0;
    for (const int seat : SeatsInPlay(options.match.players)) {
      // Seats count from 1 and the arrays from 0, hence seat - 1 in each lookup.
      if (options.match.strategies[seat - 1] != strategy) continue;
      present = true;
      wins += summary.winsBySeat[seat - 1];
    }
    if (present) figures.push_back({StrategyName(strategy), Percent(wins, summary.matches)});
  }
  return figures;
}

Figures Measure(const SimOptions& options, const SimResult& result) {
  const SimSummary& summary = result.summary;
  Figures figures;
  figures.matchesPerSecond = Ratio(static_cast<double>(summary.matches), result.seconds);
  figures.meanThrows =
      Ratio(static_cast<double>(summary.throws), static_cast<double>(summary.matches));
  for (const int seat : SeatsInPlay(options.match.players)) {
    const int64_t wins = summary.winsBySeat[seat - 1];
    figures.seats.push_back({seat, StrategyName(options.match.strategies[seat - 1]), wins,
                             Percent(wins, summary.matches)});
  }
  figures.strategies = StrategyFigures(options, summary);
  return figures;
}

// Padded to sixteen digits, so 255 becomes 0x00000000000000ff. The JSON carries it as a quoted
// string; as a bare number it would lose digits above 2^53 in readers that store doubles.
std::string Hex(uint64_t value) { return fmt::format("0x{:016x}", value); }

// Quotes and backslashes escaped, for the few plain texts the JSON carries.
std::string JsonText(std::string_view text) {
  std::string quoted;
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted;
}

// The members that only some runs carry: a slice's place in its run, the first broken match, and
// the ordered signature, which a merged run cannot have.
std::string OptionalJson(const SimOptions& options, const SimResult& result) {
  // Each member brings its own leading comma, since FormatJson puts this text straight after
  // sum_signature; left empty, it still leaves a valid object.
  std::string members;
  if (options.shard) {
    const MatchRange slice = SliceOf(options.matches, options.shard);
    members += fmt::format(
        ",\"shard\":\"{}/{}\",\"first_match\":{},\"total_matches\":{},\"seconds\":{}",
        options.shard->index, options.shard->count, slice.first, options.matches, result.seconds);
  }
  if (const auto& broken = result.summary.firstBroken) {
    members += fmt::format(",\"first_broken\":{{\"match\":{},\"move\":{},\"what\":\"{}\"}}",
                           broken->match, broken->move, JsonText(broken->what));
  }
  if (!result.merged)
    members += fmt::format(",\"signature\":\"{}\"", Hex(result.summary.signature));
  return members;
}

// A JSON object of one value per seat in play, keyed by the seat number.
template <typename Value>
std::string PerSeat(const Figures& figures, Value value) {
  // The callback returns a finished JSON value: text must come with its quotes, as for
  // strategy_by_seat, while numbers go in bare.
  std::vector<std::string> members;
  for (const SeatFigure& seat : figures.seats)
    members.push_back(fmt::format("\"{}\":{}", seat.seat, value(seat)));
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string PerStrategy(const Figures& figures) {
  std::vector<std::string> members;
  for (const StrategyFigure& strategy : figures.strategies)
    members.push_back(fmt::format("\"{}\":{}", strategy.name, strategy.percent));
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

std::string FormatText(const SimOptions& options, const SimResult& result) {
  const Figures figures = Measure(options, result);
  std::string text = fmt::format(
      "matches: {}\nplayers: {}\nseed: {}\nmatches per second: {:.0f}\nmean throws: {:.2f}\n",
      result.summary.matches, options.match.players, options.seed, figures.matchesPerSecond,
      figures.meanThrows);
  for (const SeatFigure& seat : figures.seats)
    text += fmt::format("win rate seat {} ({}): {:.2f}%\n", seat.seat, seat.strategy, seat.percent);
  for (const StrategyFigure& strategy : figures.strategies)
    text += fmt::format("win rate {}: {:.2f}%\n", strategy.name, strategy.percent);
  if (options.shard) {
    const MatchRange slice = SliceOf(options.matches, options.shard);
    // Both ends are included: a slice with first 20 and count 10 reads as matches 20 to 29.
    text += fmt::format("shard: {}/{} (matches {} to {} of {})\n", options.shard->index,
                        options.shard->count, slice.first, slice.first + slice.count - 1,
                        options.matches);
  }
  text += fmt::format("sum signature: {}\n", Hex(result.summary.sumSignature));
  if (result.merged) return text;
  return text + fmt::format("signature: {}\n", Hex(result.summary.signature));
}

std::string FormatJson(const SimOptions& options, const SimResult& result) {
  const Figures figures = Measure(options, result);
  // Figures go out unrounded here, as the shortest digits that read back to the same double, while
  // the text rounds them.
  return fmt::format(
      "{{\"matches\":{},\"players\":{},\"seed\":{},\"matches_per_second\":{},\"mean_throws\":{},"
      "\"strategy_by_seat\":{},\"wins_by_seat\":{},\"win_rate_by_seat\":{},"
      "\"win_rate_by_strategy\":{},\"throws\":{},\"sum_signature\":\"{}\"{}}}\n",
      result.summary.matches, options.match.players, options.seed, figures.matchesPerSecond,
      figures.meanThrows,
      PerSeat(figures, [](const SeatFigure& seat) { return fmt::format("\"{}\"", seat.strategy); }),
      PerSeat(figures, [](const SeatFigure& seat) { return seat.wins; }),
      PerSeat(figures, [](const SeatFigure& seat) { return seat.percent; }), PerStrategy(figures),
      result.summary.throws, Hex(result.summary.sumSignature), OptionalJson(options, result));
}

std::string FormatBroken(const SimOptions& options, const BrokenMatch& broken) {
  return fmt::format("invariant broken: {} (seed {}, match {}, move {})\n", broken.what,
                     options.seed, broken.match, broken.move);
}

}  // namespace sim
