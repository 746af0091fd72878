// A driver script: one command a line, parsed up front so a typo fails before the game starts.
//   tap PATH | back | type TEXT | wait SECONDS | wait-until-active PATH TIMEOUT
//   expect-active PATH | expect-inactive PATH | expect-text PATH "TEXT"
//   expect-pref KEY VALUE | set-pref KEY VALUE | screenshot FILE | quit
//   next-throws FACE... (the running match's next throws show these faces, 1..6, in order; then
//                        its die draws again; the match records them as forced)
//   key NAME (presses a key through the keyboard's path: Escape, Return, space, a, F11, ...)
//   window-size WIDTHxHEIGHT (resizes the window, or the headless frame, as a person would)
// Blank lines and lines starting with # are skipped; arguments may be double-quoted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ScriptOp {
  Tap,
  Back,
  Type,
  Wait,
  WaitUntilActive,
  ExpectActive,
  ExpectInactive,
  ExpectText,
  ExpectPref,
  SetPref,
  Screenshot,
  NextThrows,
  Key,
  WindowSize,
  Quit
};

struct ScriptArgument {
  std::string text;
  bool quoted = false;
};

struct ScriptCommand {
  int line = 0;
  ScriptOp op = ScriptOp::Quit;
  std::string source;  // the line as written, for messages
  std::vector<ScriptArgument> args;
  double seconds = 0;         // wait and wait-until-active
  std::vector<int> faces;     // next-throws
  int width = 0, height = 0;  // window-size
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "LINE: message" for the first bad line; empty when the script is good
};

ParsedScript ParseScript(std::string_view text);

}  // namespace app
