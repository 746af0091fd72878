/*
 * Turns the text of a driver script into commands whose arguments are already checked, or into one
 * error for the first bad line. ParseScript cuts the text into trimmed lines and passes those that
 * hold a command to ParseLine, which looks the name up in a table, splits the arguments, checks
 * their count and then converts the values that some commands need. A refusal travels upward as an
 * empty optional, with its reason in the `error` string passed by reference.
 */
#include "app/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/GameOptions.h"
#include "cli/ReadNumber.h"
#include "engine/KeyNames.h"

namespace app {

namespace {

// The largest size_t, so the plain upper-bound test in ParseLine can't refuse a count and needs no
// special case.
constexpr size_t kAnyNumber = std::numeric_limits<size_t>::max();

// A command's name as written, what it does, and how many arguments it takes.
struct CommandSignature {
  std::string_view name;
  ScriptOp op;
  // The fewest accepted; the next field defaults to it, so an entry with a single number demands
  // exactly that many.
  size_t arguments;
  size_t mostArguments = arguments;  // kAnyNumber: `arguments` or more
};

// An operation needs an entry here before a script can name it. The counts also guard later code,
// which indexes `args[0]` and `args[1]` without looking at the size.
constexpr std::array kSignatures{
    CommandSignature{"tap", ScriptOp::Tap, 1},
    CommandSignature{"back", ScriptOp::Back, 0},
    CommandSignature{"type", ScriptOp::Type, 1},
    CommandSignature{"wait", ScriptOp::Wait, 1},
    CommandSignature{"wait-until-active", ScriptOp::WaitUntilActive, 2},
    CommandSignature{"expect-active", ScriptOp::ExpectActive, 1},
    CommandSignature{"expect-inactive", ScriptOp::ExpectInactive, 1},
    CommandSignature{"expect-text", ScriptOp::ExpectText, 2},
    CommandSignature{"expect-pref", ScriptOp::ExpectPref, 2},
    CommandSignature{"set-pref", ScriptOp::SetPref, 2},
    CommandSignature{"screenshot", ScriptOp::Screenshot, 1},
    CommandSignature{"next-throws", ScriptOp::NextThrows, 1, kAnyNumber},
    CommandSignature{"key", ScriptOp::Key, 1},
    CommandSignature{"window-size", ScriptOp::WindowSize, 1},
    CommandSignature{"quit", ScriptOp::Quit, 0},
};

// Dropping '\r' lets lines that end in "\r\n" parse like the others. For "  tap a\r" the first
// kept index is 2 and the last 6, so 5 characters remain: "tap a".
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Splits on blanks; "..." keeps blanks and understands \" and \\.
std::optional<std::vector<ScriptArgument>> Tokenize(std::string_view s, std::string& error) {
  std::vector<ScriptArgument> out;
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ' || s[i] == '\t') {
      ++i;
      continue;
    }
    ScriptArgument arg;
    if (s[i] == '"') {
      arg.quoted = true;
      bool closed = false;
      for (++i; i < s.size(); ++i) {
        // The character after a backslash is taken literally, whatever it is. A backslash that
        // ends the line has nothing to escape, is kept as text, and leaves the quote unclosed.
        if (s[i] == '\\' && i + 1 < s.size()) {
          arg.text += s[++i];
        } else if (s[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          arg.text += s[i];
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return std::nullopt;
      }
    } else {
      while (i < s.size() && s[i] != ' ' && s[i] != '\t') arg.text += s[i++];
    }
    // Pushed even when its text is empty, so "" counts as an argument and expect-text can ask for
    // empty text.
    out.push_back(std::move(arg));
  }
  return out;
}

std::string ArgumentCountError(const CommandSignature& signature, size_t given) {
  const size_t wanted = signature.arguments;
  return fmt::format("\"{}\" takes {}{} argument{}, got {}", signature.name,
                     signature.mostArguments == kAnyNumber ? "at least " : "", wanted,
                     wanted == 1 ? "" : "s", given);
}

std::optional<std::vector<int>> ParseFaces(const std::vector<ScriptArgument>& args,
                                           std::string& error) {
  std::vector<int> faces;
  for (const ScriptArgument& arg : args) {
    const auto face = cli::ReadNumber<int>(arg.text, 1, 6);
    if (!face.value) {
      error = fmt::format("\"{}\" is not a die face (1 to 6)", arg.text);
      return std::nullopt;
    }
    faces.push_back(*face.value);
  }
  return faces;
}

std::optional<ScriptCommand> ParseLine(std::string_view line, int number, std::string& error) {
  const size_t space = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  const auto signature =
      std::find_if(kSignatures.begin(), kSignatures.end(),
                   [&](const CommandSignature& known) { return known.name == name; });
  if (signature == kSignatures.end()) {
    error = fmt::format("unknown command \"{}\"", name);
    return std::nullopt;
  }
  // Filled by position, so the values must follow the field order of ScriptCommand. The zeros and
  // empty lists stay for operations that don't use them.
  ScriptCommand command{number, signature->op, std::string(line), {}, 0, {}, 0, 0};
  // Only a leading quote sends typed text to Tokenize: `type a  b` keeps both blanks in one
  // argument. With nothing after the name, Tokenize gives no arguments and the count check refuses
  // the line.
  if (signature->op == ScriptOp::Type && !rest.empty() && rest.front() != '"') {
    command.args.push_back(
        {std::string(rest), false});  // type takes the rest of the line as it stands
  } else {
    auto args = Tokenize(rest, error);
    if (!args) return std::nullopt;
    command.args = std::move(*args);
  }
  const size_t given = command.args.size();
  // Has to come before the steps below, which read `args.back()` and `args[0]` and need them to
  // exist.
  if (given < signature->arguments || given > signature->mostArguments) {
    error = ArgumentCountError(*signature, given);
    return std::nullopt;
  }
  if (signature->op == ScriptOp::Wait || signature->op == ScriptOp::WaitUntilActive) {
    const auto seconds = cli::ReadNumber<double>(command.args.back().text, 0, kLongestRunSeconds);
    if (!seconds.value) {
      error = fmt::format("{}: {}", name, seconds.error);
      return std::nullopt;
    }
    command.seconds = *seconds.value;
  }
  if (signature->op == ScriptOp::NextThrows) {
    auto faces = ParseFaces(command.args, error);
    if (!faces) return std::nullopt;
    command.faces = std::move(*faces);
  }
  if (signature->op == ScriptOp::WindowSize) {
    WindowSize size;
    if (auto refused = ReadWindowSize(command.args[0].text, size); !refused.empty()) {
      error = fmt::format("{}: {}", name, refused);
      return std::nullopt;
    }
    command.width = size.width;
    command.height = size.height;
  }
  if (signature->op == ScriptOp::Key && !engine::IsKeyName(command.args[0].text)) {
    error = fmt::format("\"{}\" is not a key name", command.args[0].text);
    return std::nullopt;
  }
  return command;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  int number = 0;
  while (!text.empty()) {
    // Counts skipped lines too, so the number in a message matches the line in the file.
    ++number;
    const size_t newline = text.find('\n');
    const std::string_view line = Trim(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (line.empty() || line.front() == '#') continue;
    std::string error;
    auto command = ParseLine(line, number, error);
    if (!command) {
      script.error = fmt::format("{}: {}: {}", number, error, line);
      // A script with an error keeps none of its earlier commands, so it can't be run halfway.
      script.commands.clear();
      return script;
    }
    script.commands.push_back(std::move(*command));
  }
  return script;
}

}  // namespace app
