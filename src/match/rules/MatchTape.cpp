// The match tape's text form: writing it, and reading it back with a reason for every refusal.
#include "match/rules/MatchTape.h"

#include <fmt/format.h>

#include <array>
#include <iterator>
#include <limits>

#include "cli/ReadNumber.h"
#include "match/rules/Board.h"

namespace rules {

namespace {

// Turns a match tape into text and back, with the words both directions share kept as constants
// here. TapeText cuts the text into lines and words and counts the lines, TapeReader asks it for
// one line at a time and checks each against the figure due there, and ReadThrow handles the lines
// after the header. The order of the header lines is fixed, so a change to what WriteTape emits
// needs the same change in TapeReader::Read. A refusal travels back as false, with its reason
// waiting in error_.
constexpr std::string_view kVersionLine = "pawnvale match tape 1";
constexpr std::string_view kNone = "-";
constexpr std::string_view kForced = "forced";
constexpr std::string_view kTimedOut = "timeout";
// Indexed by the value of MatchMode in both directions, so the names must stay in the order of the
// enum.
constexpr std::array<std::string_view, 3> kModeNames = {"local", "computer", "online"};

// The text cut into lines and each line into words, read front to back.
class TapeText {
 public:
  // Only a view is kept, and the words handed out point into it, so the caller's text must stay
  // alive while they are used.
  explicit TapeText(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  int lineNumber() const { return lineNumber_; }

  // The next line as it stands; a final line break ends the text without an empty line after it.
  std::string_view NextText() {
    const size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    // Counted even when the text has run out, so a refusal for a missing line names the line where
    // it should have stood.
    ++lineNumber_;
    return line;
  }

  // The next line's words.
  std::vector<std::string_view> NextLine() {
    std::string_view line = NextText();
    std::vector<std::string_view> words;
    // Runs of spaces separate words and never make empty ones: "1  6 -" gives "1", "6" and "-". A
    // blank line gives no words.
    while (!line.empty()) {
      const size_t start = line.find_first_not_of(' ');
      if (start == std::string_view::npos) break;
      line.remove_prefix(start);
      const size_t stop = line.find(' ');
      words.push_back(line.substr(0, stop));
      line = stop == std::string_view::npos ? std::string_view{} : line.substr(stop);
    }
    return words;
  }

 private:
  std::string_view rest_;
  int lineNumber_ = 0;
};

// The tape's numbers are plain digits in a range, as a person would type them.
template <typename Number>
std::optional<Number> ReadWhole(std::string_view word, Number min, Number max) {
  return cli::ReadNumber(word, min, max).value;
}

class TapeReader {
 public:
  explicit TapeReader(std::string_view text) : text_(text) {}

  TapeReading Read() {
    MatchTape tape;
    // The && chain reads the lines in their written order and stops at the first refusal, so
    // error_ holds that one reason and no later line is touched.
    const bool read = ReadVersion() && ReadPlayers(tape) && ReadMode(tape) &&
                      ReadComputerSeats(tape) && ReadFigure("opponent", tape.opponent) &&
                      ReadFigure("bet", tape.bet) && ReadSeed(tape) && ReadThrows(tape);
    TapeReading reading;
    if (read) {
      // The tape is handed over only when every line was read; after a refusal the partly filled
      // one is dropped.
      reading.tape = std::move(tape);
    } else {
      reading.error = error_;
    }
    return reading;
  }

 private:
  bool Refuse(std::string_view why) {
    // The number is that of the line read last, so a refusal has to be made before the next line
    // is fetched.
    error_ = fmt::format("line {}: {}", text_.lineNumber(), why);
    return false;
  }

  // The next line, which must start with `key`; its words after the key go to `values`.
  bool ReadKeyed(std::string_view key, std::vector<std::string_view>& values) {
    // Past the end a line reads as empty, so a cut tape names the first figure it misses.
    values = text_.NextLine();
    if (values.empty() || values.front() != key) return Refuse(fmt::format("\"{}\" expected", key));
    values.erase(values.begin());
    return true;
  }

  // A line "key value" with one whole number in [min, max].
  template <typename Number>
  bool ReadNumberLine(std::string_view key, Number min, Number max, Number& value) {
    std::vector<std::string_view> values;
    if (!ReadKeyed(key, values)) return false;
    // A missing or extra value ends up as nullopt, just like a number out of range, so one message
    // covers them all.
    const auto number = values.size() == 1 ? ReadWhole(values[0], min, max) : std::nullopt;
    if (!number)
      return Refuse(fmt::format("\"{}\" takes one whole number from {} to {}", key, min, max));
    value = *number;
    return true;
  }

  bool ReadVersion() {
    // Compared as a whole line rather than word by word, so an extra space is refused here though
    // other lines allow it.
    return text_.NextText() == kVersionLine || Refuse(fmt::format("\"{}\" expected", kVersionLine));
  }

  bool ReadPlayers(MatchTape& tape) { return ReadNumberLine("players", 2, kSeats, tape.players); }

  bool ReadMode(MatchTape& tape) {
    std::vector<std::string_view> values;
    if (!ReadKeyed("mode", values)) return false;
    for (size_t mode = 0; mode < kModeNames.size(); ++mode) {
      if (values.size() == 1 && values[0] == kModeNames[mode]) {
        tape.mode = static_cast<MatchMode>(mode);
        return true;
      }
    }
    return Refuse("\"mode\" is one of local, computer, online");
  }

  bool ReadComputerSeats(MatchTape& tape) {
    std::vector<std::string_view> values;
    if (!ReadKeyed("computer", values)) return false;
    if (values.size() == 1 && values[0] == kNone) return true;
    if (values.empty()) return Refuse("\"computer\" lists seats, or \"-\" for none");
    for (std::string_view value : values) {
      const auto seat = ReadWhole(value, 1, kSeats);
      // Each seat must be above the one before, which rules out repeats too: "1 3" is read, "3 1"
      // and "3 3" are refused.
      if (!seat || (!tape.computerSeats.empty() && *seat <= tape.computerSeats.back()))
        return Refuse("\"computer\" lists seats 1 to 4 in rising order");
      tape.computerSeats.push_back(*seat);
    }
    return true;
  }

  bool ReadFigure(std::string_view key, int& value) {
    return ReadNumberLine(key, 0, std::numeric_limits<int>::max(), value);
  }

  bool ReadSeed(MatchTape& tape) {
    return ReadNumberLine<uint64_t>("seed", 0, std::numeric_limits<uint64_t>::max(), tape.seed);
  }

  bool ReadThrows(MatchTape& tape) {
    std::vector<std::string_view> values;
    if (!ReadKeyed("throws", values)) return false;
    if (!values.empty()) return Refuse("\"throws\" stands alone on its line");
    // A tape with no throws ends right after its "throws" line and is accepted. A blank line among
    // the throws has no words, so ReadThrow refuses it.
    while (!text_.AtEnd()) {
      PlayedThrow played;
      if (!ReadThrow(text_.NextLine(), played)) return false;
      tape.throws.push_back(played);
    }
    return true;
  }

  bool ReadThrow(const std::vector<std::string_view>& words, PlayedThrow& played) {
    constexpr std::string_view kForm = "a throw is \"seat face pawn\", pawn 0 to 3 or \"-\"";
    if (words.size() < 3 || words.size() > 5) return Refuse(kForm);
    const auto seat = ReadWhole(words[0], 1, kSeats);
    const auto face = ReadWhole(words[1], 1, 6);
    const auto pawn =
        words[2] == kNone ? std::optional<int>{-1} : ReadWhole(words[2], 0, kPawnsPerSeat - 1);
    if (!seat || !face || !pawn) return Refuse(kForm);
    // What follows the pawn: "forced", then "timeout", each at most once.
    size_t next = 3;
    // Moves on only when the mark matches, which fixes the order: in "2 6 1 timeout forced" the
    // first call finds no "forced", the second takes "timeout", and the leftover word is refused
    // below.
    const auto marked = [&](std::string_view mark) {
      const bool found = next < words.size() && words[next] == mark;
      next += found ? 1 : 0;
      return found;
    };
    const bool forced = marked(kForced);
    const bool timedOut = marked(kTimedOut);
    if (next != words.size())
      return Refuse("a throw ends with \"forced\", \"timeout\", both in that order, or nothing");
    played = {.seat = *seat, .face = *face, .pawn = *pawn, .forced = forced, .timedOut = timedOut};
    return true;
  }

  TapeText text_;
  std::string error_;
};

}  // namespace

std::string WriteTape(const MatchTape& tape) {
  std::string text;
  auto out = std::back_inserter(text);
  fmt::format_to(out, "{}\nplayers {}\nmode {}\ncomputer", kVersionLine, tape.players,
                 kModeNames[static_cast<size_t>(tape.mode)]);
  // The "computer" word was written without a space after it, so "-" and each seat bring their
  // own: "computer -" or "computer 2 4".
  if (tape.computerSeats.empty()) fmt::format_to(out, " {}", kNone);
  for (int seat : tape.computerSeats) fmt::format_to(out, " {}", seat);
  fmt::format_to(out, "\nopponent {}\nbet {}\nseed {}\nthrows\n", tape.opponent, tape.bet,
                 tape.seed);
  for (const PlayedThrow& played : tape.throws) {
    fmt::format_to(out, "{} {} ", played.seat, played.face);
    if (played.pawn < 0) {
      fmt::format_to(out, "{}", kNone);
    } else {
      fmt::format_to(out, "{}", played.pawn);
    }
    if (played.forced) fmt::format_to(out, " {}", kForced);
    if (played.timedOut) fmt::format_to(out, " {}", kTimedOut);
    fmt::format_to(out, "\n");
  }
  return text;
}

// The reader and its views last only for this call; the tape and the error returned own their
// data.
TapeReading ReadTape(std::string_view text) { return TapeReader(text).Read(); }

}  // namespace rules
