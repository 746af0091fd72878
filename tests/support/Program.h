// Runs the built game program (or the simulator) as a child process and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramRun {
  int exitCode = -1;   // -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// How the child is started and, optionally, stopped from outside.
struct ProgramSetup {
  // "NAME=value" sets a variable of the child's environment; "NAME" alone removes it.
  std::vector<std::string> environment;
  // Sent to the child once `readyFile` holds `readyText` (its log, say); 0 sends nothing.
  int signal = 0;
  std::filesystem::path readyFile;
  std::string readyText;
};

std::filesystem::path GameProgram();
ProgramRun RunGame(const std::vector<std::string>& args, const ProgramSetup& setup = {});
// The simulator, pawnvale-sim, the same way.
std::filesystem::path SimProgram();
ProgramRun RunSim(const std::vector<std::string>& args);

}  // namespace testsupport
