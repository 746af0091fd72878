// Runs the built game program as a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;   // -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

std::filesystem::path GameProgram();
ProgramRun RunGame(const std::vector<std::string>& args);

}  // namespace testsupport
