#include "app/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/GameOptions.h"
#include "cli/ReadNumber.h"

namespace app {

namespace {

struct OpSpec {
  std::string_view name;
  ScriptOp op;
  size_t arguments;
};

constexpr std::array kOps{
    OpSpec{"tap", ScriptOp::Tap, 1},
    OpSpec{"back", ScriptOp::Back, 0},
    OpSpec{"type", ScriptOp::Type, 1},
    OpSpec{"wait", ScriptOp::Wait, 1},
    OpSpec{"wait-until-active", ScriptOp::WaitUntilActive, 2},
    OpSpec{"expect-active", ScriptOp::ExpectActive, 1},
    OpSpec{"expect-inactive", ScriptOp::ExpectInactive, 1},
    OpSpec{"expect-text", ScriptOp::ExpectText, 2},
    OpSpec{"expect-pref", ScriptOp::ExpectPref, 2},
    OpSpec{"set-pref", ScriptOp::SetPref, 2},
    OpSpec{"screenshot", ScriptOp::Screenshot, 1},
    OpSpec{"quit", ScriptOp::Quit, 0},
};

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
    out.push_back(std::move(arg));
  }
  return out;
}

std::optional<ScriptCommand> ParseLine(std::string_view line, int number, std::string& error) {
  const size_t space = line.find_first_of(" \t");
  const std::string_view name = line.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
  const auto spec =
      std::find_if(kOps.begin(), kOps.end(), [&](const OpSpec& s) { return s.name == name; });
  if (spec == kOps.end()) {
    error = fmt::format("unknown command \"{}\"", name);
    return std::nullopt;
  }
  ScriptCommand command{number, spec->op, std::string(line), {}, 0};
  if (spec->op == ScriptOp::Type && !rest.empty() && rest.front() != '"') {
    command.args.push_back(
        {std::string(rest), false});  // type takes the rest of the line as it stands
  } else {
    auto args = Tokenize(rest, error);
    if (!args) return std::nullopt;
    command.args = std::move(*args);
  }
  if (command.args.size() != spec->arguments) {
    error = fmt::format("\"{}\" takes {} argument{}, got {}", name, spec->arguments,
                        spec->arguments == 1 ? "" : "s", command.args.size());
    return std::nullopt;
  }
  if (spec->op == ScriptOp::Wait || spec->op == ScriptOp::WaitUntilActive) {
    const auto seconds = cli::ReadNumber<double>(command.args.back().text, 0, kLongestRunSeconds);
    if (!seconds.value) {
      error = fmt::format("{}: {}", name, seconds.error);
      return std::nullopt;
    }
    command.seconds = *seconds.value;
  }
  return command;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t newline = text.find('\n');
    const std::string_view line = Trim(text.substr(0, newline));
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (line.empty() || line.front() == '#') continue;
    std::string error;
    auto command = ParseLine(line, number, error);
    if (!command) {
      script.error = fmt::format("{}: {}: {}", number, error, line);
      script.commands.clear();
      return script;
    }
    script.commands.push_back(std::move(*command));
  }
  return script;
}

}  // namespace app
