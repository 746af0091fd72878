// The simulator program as a user starts it: exit statuses and output that ignores thread count.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawn so
// that the child gets the environment of the test.
extern char** environ;

namespace {

struct SimProgramRun {
  int exitCode = -1;   // -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// Starts the built simulator, collects what it prints and waits for its end. Both output streams
// share one pipe, so a test finds a message whichever stream carried it. The exit code stays -1
// when the pipe or the start fails and when a signal ends the program.
SimProgramRun RunSimProgram(const std::vector<std::string>& args) {
  std::vector<std::string> store{
      (std::filesystem::path(PAWNVALE_BINARY_DIR) / "src" / "pawnvale-sim").string()};
  store.insert(store.end(), args.begin(), args.end());
  // The argument array must end in a null pointer and holds pointers into store, which therefore
  // may not change from here until the child has started.
  std::vector<char*> argv;
  argv.reserve(store.size() + 1);
  for (std::string& arg : store) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // Close-on-exec keeps both ends out of the child; its duplicated output descriptors stay open.
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, 0 for success. It takes argv[0] as a path and
  // does not search PATH.
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to close its writing end before it reads. The read below reports the end only
  // when no writer is left, so an open copy here would keep the loop waiting for ever.
  close(pipeEnds[1]);

  SimProgramRun run;
  char buffer[4096];
  // The output is drained before the wait. A child that prints more than the pipe holds blocks
  // until someone reads, and waiting for it first would leave both sides stuck.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  // When nothing was started, pid is still 0, and waitpid would take that as any child of the
  // process group; the check on started comes first to prevent the call.
  if (started && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  return run;
}

// Everything but the speed, which is the one figure allowed to differ between runs.
std::string WithoutSpeed(const std::string& output) {
  std::istringstream lines(output);
  std::string kept;
  for (std::string line; std::getline(lines, line);)
    if (!line.starts_with("matches per second:")) kept += line + "\n";
  return kept;
}

TEST(SimProgramTest, ABadCommandLineExitsTwoNamingTheFault) {
  // The second case has a wrong count and unknown names at once; the count is what must be
  // reported.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--matches", "3", "--players", "5", "--seed", "1"}, "--players"},
      {{"--matches", "3", "--players", "2", "--seed", "1", "--strategy", "a,b,c"}, "3 entries"},
  };
  for (const auto& [args, named] : cases) {
    const SimProgramRun run = RunSimProgram(args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
  }
}

TEST(SimProgramTest, CheckedMatchesHoldAndPrintTheSameWhateverTheThreads) {
  const std::vector<std::string> args = {
      "--matches", "24", "--players", "3", "--seed", "9", "--strategy", "priority,random,priority",
      "--check"};
  const SimProgramRun alone = RunSimProgram(args);
  std::vector<std::string> threaded = args;
  // 24 matches do not divide evenly among 5 threads, so the threads cannot all get equal shares.
  threaded.insert(threaded.end(), {"--threads", "5"});
  const SimProgramRun shared = RunSimProgram(threaded);

  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  ASSERT_EQ(shared.exitCode, 0) << shared.output;
  EXPECT_NE(alone.output.find("matches: 24\n"), std::string::npos) << alone.output;
  EXPECT_NE(alone.output.find("signature: 0x"), std::string::npos) << alone.output;
  EXPECT_EQ(WithoutSpeed(shared.output), WithoutSpeed(alone.output));
}

TEST(SimProgramTest, VerifyPrintsTheFingerprintAndTheDiesThrows) {
  const SimProgramRun run = RunSimProgram({"--verify", "1", "--throws", "25"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The whole text is pinned, layout included. A row holds twenty throws and starts with the
  // number of its first one, so 25 throws make rows 1 and 21.
  EXPECT_EQ(run.output,
            "seed: 1\n"
            "fingerprint: 7c9fa136d441\n"
            "throws of the die, in order:\n"
            "     1: 6 5 6 4 2 5 1 4 2 1 3 4 2 4 6 6 1 5 1 1\n"
            "    21: 5 5 5 3 4\n");
  // The four throws are the first four of the longer run above: asking for fewer cuts the sequence
  // short and does not change it.
  const SimProgramRun json = RunSimProgram({"--verify", "1", "--throws", "4", "--json"});
  EXPECT_EQ(json.output, "{\"seed\":1,\"fingerprint\":\"7c9fa136d441\",\"throws\":[6,5,6,4]}\n");
}

TEST(SimProgramTest, FairnessPassesTheMatchDieWhateverTheThreads) {
  const std::vector<std::string> args = {"--fairness", "--matches", "40", "--players",
                                         "3",          "--seed",    "5"};
  const SimProgramRun alone = RunSimProgram(args);
  std::vector<std::string> threaded = args;
  threaded.insert(threaded.end(), {"--threads", "4"});
  const SimProgramRun shared = RunSimProgram(threaded);
  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  // The outputs are compared as they are, without dropping a line, so a fairness report may not
  // contain a speed.
  EXPECT_EQ(shared.output, alone.output);
  for (const char* line : {"seat 1 ", "seat 2 ", "seat 3 ", "all ", "verdict: fair"})
    EXPECT_NE(alone.output.find(line), std::string::npos) << alone.output;
  // A seat that is not in play gets no row at all, not a row of zeros.
  EXPECT_EQ(alone.output.find("seat 4 "), std::string::npos) << alone.output;

  threaded.push_back("--json");
  const SimProgramRun json = RunSimProgram(threaded);
  ASSERT_EQ(json.exitCode, 0) << json.output;
  for (const char* member :
       {"\"by_seat\":{\"1\":{", "\"p_value\":", "\"longest_six_run\":", "\"fair\":true"})
    EXPECT_NE(json.output.find(member), std::string::npos) << json.output;
}

}  // namespace
