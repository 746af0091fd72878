// Formatting --verify and --fairness.
#include "sim/DieCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "match/rules/MatchDie.h"
#include "sim/SeatStrategies.h"

namespace sim {

namespace {

// Also the step between the line labels, which run 1, 21, 41.
constexpr int kThrowsPerLine = 20;

// One judged line of the fairness report. The tally is pointed to, not copied, so the
// FairnessTally it comes from must outlive the row.
struct Row {
  int seat = 0;  // 0 for all throws
  const FaceTally* tally = nullptr;
  FaceVerdict verdict;
};

// Seats come first, in the order SeatsInPlay gives them, and the total last. FairnessJson depends
// on this order to tell the total from the seats.
std::vector<Row> Rows(const SimOptions& options, const FairnessTally& tally) {
  std::vector<Row> rows;
  for (const int seat : SeatsInPlay(options.match.players)) {
    // Seats are numbered from 1, the tally's entries from 0.
    const FaceTally& seatTally = tally.seats[seat - 1];
    rows.push_back({seat, &seatTally, Judge(seatTally)});
  }
  rows.push_back({0, &tally.all, Judge(tally.all)});
  return rows;
}

// Needs options.verify to hold a seed, as it is dereferenced for both heading lines.
std::string VerifyText(const SimOptions& options, const std::vector<int>& throws) {
  std::string text = fmt::format("seed: {}\nfingerprint: {}\nthrows of the die, in order:\n",
                                 *options.verify, rules::SeedFingerprint(*options.verify));
  for (size_t first = 0; first < throws.size(); first += kThrowsPerLine) {
    // With 45 throws the lines start at 1, 21 and 41, and the minimum ends the last one after five
    // throws.
    const size_t last = std::min(throws.size(), first + kThrowsPerLine);
    text += fmt::format("{:>6}: {}\n", first + 1,
                        fmt::join(throws.begin() + static_cast<std::ptrdiff_t>(first),
                                  throws.begin() + static_cast<std::ptrdiff_t>(last), " "));
  }
  return text;
}

std::string FairnessText(const SimOptions& options, const FairnessTally& tally,
                         const std::vector<Row>& rows, bool unfair) {
  std::string text = fmt::format("fairness of the match die: {} matches, {} players, seed {}\n",
                                 tally.matches, options.match.players, options.seed);
  // The widths here must match those of the rows below, or the columns shift. Six headings of
  // width 9 stand over the face counts.
  text += fmt::format("{:<8}{:>10}{:>9}{:>9}{:>9}{:>9}{:>9}{:>9}{:>12}{:>11}{:>15}\n", "", "throws",
                      "1", "2", "3", "4", "5", "6", "chi-square", "p-value", "longest sixes");
  for (const Row& row : rows) {
    const std::string name = row.seat == 0 ? "all" : fmt::format("seat {}", row.seat);
    // The width 9 applies to each joined face count, and the empty separator adds nothing between
    // them, so one placeholder fills six columns.
    text += fmt::format("{:<8}{:>10}{:>9}{:>12.3f}{:>11.3g}{:>15}\n", name, row.tally->Throws(),
                        fmt::join(row.tally->faces, ""), row.verdict.statistic, row.verdict.pValue,
                        row.tally->longestSixes);
  }
  text +=
      "longest sixes: the longest run of sixes within one match, in a seat's own throws (across "
      "its turns) or, for all, in the order thrown\n";
  text += unfair ? fmt::format("verdict: the die is off (a p-value below {:g})\n", kUnfairPValue)
                 : fmt::format("verdict: fair (no p-value below {:g})\n", kUnfairPValue);
  return text;
}

// Doubled braces print as single ones. The statistic and p-value are written without the rounding
// used in the text table, so a program reading them gets the full values.
std::string RowJson(const Row& row) {
  return fmt::format(
      "{{\"throws\":{},\"faces\":[{}],\"chi_square\":{},\"p_value\":{},\"longest_six_run\":{}}}",
      row.tally->Throws(), fmt::join(row.tally->faces, ","), row.verdict.statistic,
      row.verdict.pValue, row.tally->longestSixes);
}

std::string FairnessJson(const SimOptions& options, const FairnessTally& tally,
                         const std::vector<Row>& rows, bool unfair) {
  std::vector<std::string> seats;
  // Stops before the last row, which is the total and is written separately. With four seats there
  // are five rows, and rows 0 to 3 become keys. Adding 1 on the left avoids an unsigned
  // subtraction that would wrap on an empty list.
  for (size_t row = 0; row + 1 < rows.size(); ++row)
    seats.push_back(fmt::format("\"{}\":{}", rows[row].seat, RowJson(rows[row])));
  return fmt::format(
      "{{\"matches\":{},\"players\":{},\"seed\":{},\"by_seat\":{{{}}},\"all\":{},"
      "\"unfair_below\":{},\"fair\":{}}}\n",
      tally.matches, options.match.players, options.seed, fmt::join(seats, ","),
      RowJson(rows.back()), kUnfairPValue, unfair ? "false" : "true");
}

}  // namespace

// Draws from a single die made from the seed, keeping the order of the throws. A count of 0 or
// less gives an empty list.
std::vector<int> DieThrows(uint64_t seed, int count) {
  rules::MatchDie die(seed);
  std::vector<int> throws;
  for (int index = 0; index < count; ++index) throws.push_back(die.Throw());
  return throws;
}

std::string FormatVerify(const SimOptions& options) {
  const std::vector<int> throws = DieThrows(*options.verify, options.throws);
  if (!options.json) return VerifyText(options, throws);
  // The seed goes out as a number, the fingerprint as a quoted string.
  return fmt::format("{{\"seed\":{},\"fingerprint\":\"{}\",\"throws\":[{}]}}\n", *options.verify,
                     rules::SeedFingerprint(*options.verify), fmt::join(throws, ","));
}

std::string FormatFairness(const SimOptions& options, const FairnessTally& tally) {
  const std::vector<Row> rows = Rows(options, tally);
  // Rows and verdict are worked out once, before the format is chosen, so the text and the JSON
  // report the same judgement.
  const bool unfair = Unfair(tally, options.match.players);
  return options.json ? FairnessJson(options, tally, rows, unfair)
                      : FairnessText(options, tally, rows, unfair);
}

}  // namespace sim
