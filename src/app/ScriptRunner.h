// Runs a driver script against the game, one command per frame (a wait takes as many frames as
// its seconds need), and reports the first expectation that failed with its line.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "app/Script.h"

namespace app {

class Game;

class ScriptRunner {
 public:
  enum class Status { Running, Passed, Failed };
  struct LoadResult;

  static LoadResult Load(const std::filesystem::path& file, Game& game);
  ScriptRunner(ParsedScript script, std::string fileName, Game& game);

  // Called before each frame: performs what is due and says whether the script is done.
  Status BeforeFrame();
  // The failure as reported on standard error ("FILE:LINE: COMMAND: what was seen").
  const std::string& failure() const { return failure_; }
  // What to report when the run was stopped from outside: "FILE: interrupted at line N".
  std::string Interrupted() const;

 private:
  Status Perform(const ScriptCommand& command);
  Status Fail(const ScriptCommand& command, const std::string& message);
  Status ExpectActive(const ScriptCommand& command, bool active);
  Status ExpectPref(const ScriptCommand& command);
  Status SetPref(const ScriptCommand& command);

  ParsedScript script_;
  std::string fileName_;
  Game& game_;
  Driver driver_;
  size_t next_ = 0;
  // The game-clock time the current wait has stepped, when one is under way.
  std::optional<double> waited_;
  std::string failure_;
};

struct ScriptRunner::LoadResult {
  std::unique_ptr<ScriptRunner> runner;
  std::string error;
};

}  // namespace app
