/*
 * Plays a parsed script against the game, at most one command per BeforeFrame call. Load reads and
 * parses the file; the runner then keeps the index of the next command, and Perform carries that
 * command out through the driver or the preference store. A value in `waited_` means a wait is
 * still under way, and BeforeFrame moves the index on only when it is empty. Once Fail has
 * recorded a failure, further calls answer Failed without performing anything.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"

namespace app {

namespace {

// Quotes are how a script tells the text "5" from the number 5, so a quoted argument is no
// integer. The whole text must be used up: "12x", an empty text and a value beyond 32 bits give
// nothing.
std::optional<int32_t> AsInt(const ScriptArgument& arg) {
  if (arg.quoted) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(arg.text.data(), arg.text.data() + arg.text.size(), value);
  if (ec != std::errc{} || end != arg.text.data() + arg.text.size()) return std::nullopt;
  return value;
}

// The store keeps no type per key: an integer key reads the same whatever default is named.
bool HoldsInt(const engine::PreferenceStore& store, const std::string& key) {
  // Asks twice with different defaults. A key holding 7 answers 7 both times; the test counts on
  // any other value giving back the defaults, 0 and 1, which differ.
  return store.HasKey(key) && store.GetInt(key, 0) == store.GetInt(key, 1);
}

// Writes the value as a script would, so a failed expectation shows whether the store held the
// integer 5 or the text "5".
std::string Describe(const engine::PreferenceStore& store, const std::string& key) {
  if (!store.HasKey(key)) return "absent";
  if (HoldsInt(store, key)) return std::to_string(store.GetInt(key));
  return fmt::format("\"{}\"", store.GetString(key));
}

}  // namespace

ScriptRunner::LoadResult ScriptRunner::Load(const std::filesystem::path& file, Game& game) {
  std::ifstream in(file);
  if (!in) return {nullptr, fmt::format("{}: cannot be read", file.string())};
  std::stringstream text;
  text << in.rdbuf();
  ParsedScript script = ParseScript(text.str());
  // The parser's error already starts with the line number, so joining it with a bare colon gives
  // "FILE:3: message".
  if (!script.error.empty()) return {nullptr, fmt::format("{}:{}", file.string(), script.error)};
  // The runner keeps a reference to `game`, so the game must outlive it.
  return {std::make_unique<ScriptRunner>(std::move(script), file.string(), game), ""};
}

ScriptRunner::ScriptRunner(ParsedScript script, std::string fileName, Game& game)
    : script_(std::move(script)), fileName_(std::move(fileName)), game_(game), driver_(game) {}

ScriptRunner::Status ScriptRunner::BeforeFrame() {
  if (!failure_.empty()) return Status::Failed;
  if (next_ >= script_.commands.size()) return Status::Passed;
  const ScriptCommand& command = script_.commands[next_];
  const Status status = Perform(command);
  // A failure leaves the index on its own line, and an unfinished wait stays where it is to be
  // performed again next frame.
  if (status == Status::Running && !waited_) ++next_;
  return status;
}

std::string ScriptRunner::Interrupted() const {
  if (next_ >= script_.commands.size())
    return fmt::format("{}: interrupted after the last line", fileName_);
  return fmt::format("{}: interrupted at line {}", fileName_, script_.commands[next_].line);
}

ScriptRunner::Status ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
  // The stored text also acts as the failed state that BeforeFrame tests first.
  failure_ = fmt::format("{}:{}: {}: {}", fileName_, command.line, command.source, message);
  fmt::print(stderr, "{}\n", failure_);
  return Status::Failed;
}

ScriptRunner::Status ScriptRunner::Perform(const ScriptCommand& command) {
  const auto& args = command.args;
  switch (command.op) {
    case ScriptOp::Tap:
      if (auto error = driver_.Tap(args[0].text); !error.empty()) return Fail(command, error);
      return Status::Running;
    case ScriptOp::Back:
      driver_.Back();
      return Status::Running;
    case ScriptOp::Type:
      driver_.Type(args[0].text);
      return Status::Running;
    case ScriptOp::Wait:
      // The frame about to run is counted in advance. With frames of 0.25 s, `wait 1` ends on the
      // fourth call; `wait 0` still takes one. The small tolerance keeps rounding in the sum from
      // costing an extra frame.
      waited_ = waited_.value_or(0) + Driver::kFrameSeconds;
      if (*waited_ >= command.seconds - 1e-9) waited_.reset();
      return Status::Running;
    case ScriptOp::WaitUntilActive: {
      const auto found = driver_.Find(args[0].text);
      // Looks before counting time, so an object that is already active ends the wait at once.
      // With frames of 0.25 s and a timeout of 1, the fifth look is the last, since 1.25 exceeds
      // 1.
      if (found.object && found.object->activeInHierarchy()) {
        waited_.reset();
        return Status::Running;
      }
      waited_ = waited_.value_or(0) + Driver::kFrameSeconds;
      if (*waited_ > command.seconds + 1e-9) {
        waited_.reset();
        return Fail(command, found.object ? "still inactive when the time ran out"
                                          : fmt::format("never appeared ({})", found.error));
      }
      return Status::Running;
    }
    case ScriptOp::ExpectActive:
      return ExpectActive(command, true);
    case ScriptOp::ExpectInactive:
      return ExpectActive(command, false);
    case ScriptOp::ExpectText: {
      std::string error;
      const auto text = driver_.Text(args[0].text, error);
      if (!text) return Fail(command, error);
      if (*text != args[1].text)
        return Fail(command, fmt::format("expected \"{}\", saw \"{}\"", args[1].text, *text));
      return Status::Running;
    }
    case ScriptOp::ExpectPref:
      return ExpectPref(command);
    case ScriptOp::SetPref:
      return SetPref(command);
    case ScriptOp::Screenshot:
      if (!driver_.Screenshot(args[0].text))
        return Fail(command, "the screenshot could not be written");
      return Status::Running;
    case ScriptOp::NextThrows:
      if (auto error = driver_.ForceNextThrows(command.faces); !error.empty())
        return Fail(command, error);
      return Status::Running;
    case ScriptOp::Key:
      if (auto error = driver_.PressKey(args[0].text); !error.empty()) return Fail(command, error);
      return Status::Running;
    case ScriptOp::WindowSize:
      if (auto error = driver_.ResizeWindow(command.width, command.height); !error.empty())
        return Fail(command, error);
      return Status::Running;
    case ScriptOp::Quit:
      engine::App().Quit();
      // Skips whatever follows `quit`, so later calls answer Passed and Interrupted doesn't index
      // a command.
      next_ = script_.commands.size();
      return Status::Passed;
  }
  return Status::Running;
}

ScriptRunner::Status ScriptRunner::ExpectActive(const ScriptCommand& command, bool active) {
  const auto found = driver_.Find(command.args[0].text);
  // A missing object fails both expectations: expect-inactive needs an object that exists and is
  // inactive.
  if (!found.object) return Fail(command, found.error);
  if (found.object->activeInHierarchy() != active) {
    return Fail(command,
                fmt::format("\"{}\" is {}", found.object->Path(), active ? "inactive" : "active"));
  }
  return Status::Running;
}

ScriptRunner::Status ScriptRunner::ExpectPref(const ScriptCommand& command) {
  const auto& store = game_.engine().prefs();
  const std::string& key = command.args[0].text;
  const ScriptArgument& expected = command.args[1];
  bool holds = false;
  // Bare `absent` asks for a missing key, while quoted "absent" is compared as text further down.
  if (!expected.quoted && expected.text == "absent") {
    holds = !store.HasKey(key);
  } else if (auto number = AsInt(expected)) {
    holds = HoldsInt(store, key) && store.GetInt(key) == *number;
  } else {
    // Kind counts as well as value: expecting "5" in quotes fails when the key holds the integer
    // 5.
    holds = store.HasKey(key) && !HoldsInt(store, key) && store.GetString(key) == expected.text;
  }
  if (!holds)
    return Fail(command,
                fmt::format("expected {}, saw {}",
                            expected.quoted ? fmt::format("\"{}\"", expected.text) : expected.text,
                            Describe(store, key)));
  return Status::Running;
}

ScriptRunner::Status ScriptRunner::SetPref(const ScriptCommand& command) {
  auto& store = game_.engine().prefs();
  const std::string& key = command.args[0].text;
  // The kind follows the spelling: 5 is stored as an integer, while "5" in quotes, 12x or a bare
  // absent is stored as text.
  const bool written = AsInt(command.args[1]) ? store.SetInt(key, *AsInt(command.args[1]))
                                              : store.SetString(key, command.args[1].text);
  if (!written) return Fail(command, "the store refused the write");
  return Status::Running;
}

}  // namespace app
