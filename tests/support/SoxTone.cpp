/*
 * Runs sox, found through PATH, as a child process and waits for it to exit before reporting
 * success.
 */
#include "support/SoxTone.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

#include <string>
#include <vector>

namespace testsupport {

bool MakeTone(const std::filesystem::path& file, double seconds) {
  std::vector<std::string> args = {
      "sox",  "-n", "-r", "44100", "-c", "2", file.string(), "synth", std::to_string(seconds),
      "sine", "440"};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // These pointers borrow the strings' own buffers, so args must stay unchanged until the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, "sox", nullptr, nullptr, argv.data(), environ) != 0) return false;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
