// The saved match's text, and the checks that make a saved match fit to be replayed.
#include "replays/SavedMatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <set>

#include "cli/ReadNumber.h"
#include "match/rules/MatchReplay.h"

namespace replays {

namespace {

// Compared as a whole line on reading, so changing it makes every match already kept unreadable.
constexpr std::string_view kVersionLine = "pawnvale replay 1";
constexpr std::string_view kTapeLine = "tape";

// The limits are those of the target type, so one reader serves the 64-bit time and the 32-bit
// figures.
template <typename Number>
std::optional<Number> ReadWhole(std::string_view word) {
  return cli::ReadNumber(word, std::numeric_limits<Number>::min(),
                         std::numeric_limits<Number>::max())
      .value;
}

// A name is kept on one line.
std::string OneLine(std::string text) {
  // A line break inside a name would end the "player" line early, and the reader would take the
  // remainder for another figure and refuse the match.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Consumes the text from the front: header lines first, then all that remains as the tape. The
// first refusal sets error_ and ends the reading. rest_ and seen_ hold views into the caller's
// text, which must outlive the reader.
class SavedMatchReader {
 public:
  explicit SavedMatchReader(std::string_view text) : rest_(text) {}

  SavedMatchReading Read() {
    SavedMatch match;
    // The order matters: ReadTape needs rest_ to stand just past the "tape" line, and Replays
    // needs both the tape and the header's winner. On a refusal the half-filled match is dropped.
    if (!ReadHeader(match) || !ReadTape(match) || !Replays(match)) return {{}, error_};
    return {std::move(match), ""};
  }

 private:
  bool Refuse(std::string why) {
    error_ = std::move(why);
    return false;
  }

  // A final line break yields no extra line, while a blank line in the middle comes back as an
  // empty view, distinct from the end of the text.
  std::optional<std::string_view> NextLine() {
    if (rest_.empty()) return std::nullopt;
    const size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    ++lineNumber_;
    return line;
  }

  bool RefuseLine(std::string_view why) {
    return Refuse(fmt::format("line {}: {}", lineNumber_, why));
  }

  bool ReadHeader(SavedMatch& match) {
    // An empty text is refused here as well, since a missing line never equals the version line.
    if (NextLine() != kVersionLine) return Refuse(fmt::format("\"{}\" expected", kVersionLine));
    while (const std::optional<std::string_view> line = NextLine()) {
      // ReadFigure refuses unknown and repeated keys, so three seen keys can only be "finished",
      // "player" and "winner". "value" lines are not counted.
      if (*line == kTapeLine) return seen_.size() == 3 || Refuse("a figure is missing");
      // Only the first space splits the line, so "player Captain Cog" gives the key "player" and
      // the value "Captain Cog". Without a space the whole line is the key and the value is empty.
      const size_t space = line->find(' ');
      const std::string_view value =
          space == std::string_view::npos ? std::string_view{} : line->substr(space + 1);
      if (!ReadFigure(line->substr(0, space), value, match)) return false;
    }
    return Refuse("the tape is missing");
  }

  bool ReadFigure(std::string_view key, std::string_view value, SavedMatch& match) {
    // Handled before the check for repeats, because several "value" lines are normal; ReadValue
    // looks for repeats among their own keys.
    if (key == "value") return ReadValue(value, match);
    if (!seen_.emplace(key).second) return RefuseLine(fmt::format("\"{}\" twice", key));
    if (key == "finished") return ReadNumber(value, match.finishedAt);
    if (key == "winner") return ReadNumber(value, match.winner);
    if (key != "player") return RefuseLine(fmt::format("unknown figure \"{}\"", key));
    match.player = std::string(value);
    return true;
  }

  template <typename Number>
  bool ReadNumber(std::string_view word, Number& number) {
    const std::optional<Number> read = ReadWhole<Number>(word);
    if (!read) return RefuseLine("a whole number expected");
    number = *read;
    return true;
  }

  bool ReadValue(std::string_view words, SavedMatch& match) {
    const size_t space = words.find(' ');
    const std::string_view key = words.substr(0, space);
    const auto named = [key](const record::IntKey* saved) { return saved->name == key; };
    // Only the keys in kOpponentKeys are accepted, so a saved text cannot bring other preference
    // values into the replay.
    if (space == std::string_view::npos ||
        std::none_of(kOpponentKeys.begin(), kOpponentKeys.end(), named))
      return RefuseLine("\"value\" takes one of the opponent's keys and a number");
    int32_t number = 0;
    if (!ReadNumber(words.substr(space + 1), number)) return false;
    // emplace leaves the first number in place and reports false for a repeated key.
    if (!match.values.emplace(std::string(key), number).second)
      return RefuseLine(fmt::format("\"{}\" twice", key));
    return true;
  }

  bool ReadTape(SavedMatch& match) {
    rules::TapeReading reading = rules::ReadTape(rest_);
    if (!reading.tape)
      return Refuse(fmt::format("the tape after line {}: {}", lineNumber_, reading.error));
    match.tape = std::move(*reading.tape);
    return true;
  }

  // Plays the whole tape through the rules, so a text that parses but holds an impossible,
  // unfinished or differently won match is refused before it reaches the match screen.
  bool Replays(const SavedMatch& match) {
    const rules::ReplayedMatch replayed = rules::ReplayTape(match.tape);
    if (!replayed.ok()) return Refuse(replayed.error);
    // Winner 0 means no seat has won yet; it is tested first so that the message names the real
    // cause.
    if (replayed.state.winner == 0) return Refuse("the match on the tape is not finished");
    if (replayed.state.winner != match.winner)
      return Refuse(fmt::format("seat {} wins on the tape, the replay says seat {}",
                                replayed.state.winner, match.winner));
    return true;
  }

  std::string_view rest_;
  int lineNumber_ = 0;
  std::set<std::string_view> seen_;  // the header's figures read so far
  std::string error_;
};

}  // namespace

// Writes what SavedMatchReader accepts. The header's figures may stand in any order, but the tape
// has to come last, since the reader passes everything after its line to ReadTape.
std::string WriteSavedMatch(const SavedMatch& match) {
  std::string text;
  auto out = std::back_inserter(text);
  fmt::format_to(out, "{}\nfinished {}\nplayer {}\nwinner {}\n", kVersionLine, match.finishedAt,
                 OneLine(match.player), match.winner);
  for (const auto& [key, value] : match.values) fmt::format_to(out, "value {} {}\n", key, value);
  fmt::format_to(out, "{}\n{}", kTapeLine, rules::WriteTape(match.tape));
  return text;
}

SavedMatchReading ReadSavedMatch(std::string_view text) { return SavedMatchReader(text).Read(); }

}  // namespace replays
