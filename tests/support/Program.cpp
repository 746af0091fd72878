/*
 * Runs the built programs as child processes and returns their output and exit code. Both entry
 * points share one path: spawn with output sent to a scratch file, optionally wait for a ready
 * text and send a signal, then reap the child and read the file back.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempDir.h"

extern char** environ;

namespace testsupport {

std::filesystem::path GameProgram() {
  return std::filesystem::path(PAWNVALE_BINARY_DIR) / "src" / "pawnvale";
}

std::filesystem::path SimProgram() {
  return std::filesystem::path(PAWNVALE_BINARY_DIR) / "src" / "pawnvale-sim";
}

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An entry with "=" sets a variable, and a bare name removes it. With LANG=C and HOME=/h
// inherited, the changes "LANG=de" and "HOME" leave just LANG=de.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& c) {
      return nameOf(c) == nameOf(variable);
    });
    if (!changed) result.push_back(variable);
  }
  for (const auto& change : changes)
    if (change.find('=') != std::string::npos) result.push_back(change);
  return result;
}

// The pointers lead into the given strings, which must outlive them unchanged; the closing null
// ends the list for posix_spawn.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The child runs on the real clock, so readiness is polled; it gives up when the child ends.
void SignalWhenReady(pid_t pid, const ProgramSetup& setup) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    // Zeroed because WNOHANG also returns 0 while the child still runs; a matching si_pid is what
    // shows it has ended.
    siginfo_t ended{};
    // WNOWAIT leaves the ended child unreaped, so the later waitpid still gets its status.
    if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        ended.si_pid == pid)
      return;
    // A ready file that doesn't exist yet reads as empty, so polling goes on.
    if (ReadWhole(setup.readyFile).find(setup.readyText) != std::string::npos) {
      kill(pid, setup.signal);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const ProgramSetup& setup) {
  TempDir scratch;
  const std::string outputFile = (scratch / "output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the open of standard output: both streams then share one file offset and don't
  // overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<std::string> argvStore{program.string()};
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv = PointersTo(argvStore);
  std::vector<std::string> environmentStore = ChildEnvironment(setup.environment);
  std::vector<char*> environment = PointersTo(environmentStore);

  ProgramRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0) {
    if (setup.signal) SignalWhenReady(pid, setup);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal, or one that never started, leaves exitCode at its initial value.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.output = ReadWhole(outputFile);
  return run;
}

}  // namespace

ProgramRun RunGame(const std::vector<std::string>& args, const ProgramSetup& setup) {
  return RunProgram(GameProgram(), args, setup);
}

ProgramRun RunSim(const std::vector<std::string>& args) {
  return RunProgram(SimProgram(), args, {});
}

}  // namespace testsupport
