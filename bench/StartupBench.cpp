// The game as a player starts it: a fresh data folder, headless, up to its first drawn frame and
// straight out again. Reports the first-frame time the game logs and the peak memory it used.
// The peak is the child's own, read from /proc at its exit stop: the rusage that wait4 gives
// will not do, since a child made by posix_spawn runs in the benchmark's memory until it execs
// and Linux counts that memory's peak into the child's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  bool ok = false;
  double firstFrameMs = 0;
  double peakMegabytes = 0;
};

// VmHWM of a live process, in megabytes; negative when it cannot be read.
double PeakMegabytesOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

bool IsExitStop(int status) {
  return WIFSTOPPED(status) && status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8));
}

// Waits for a child watched with PTRACE_O_TRACEEXIT to end, reading its peak memory at the stop
// just before its memory goes. Other stops pass their signal on. Returns the final wait status.
int WaitReadingPeak(pid_t pid, double& peakMegabytes) {
  int status = 0;
  while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    int passOn = 0;
    if (IsExitStop(status)) {
      peakMegabytes = PeakMegabytesOf(pid);
    } else if (status >> 16 == 0) {
      passOn = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, nullptr, passOn);
  }
  return status;
}

double FirstFrameMs(const std::filesystem::path& log) {
  std::ifstream in(log);
  const std::regex line("first frame drawn ([0-9.]+) ms after start");
  std::string text;
  std::smatch match;
  while (std::getline(in, text)) {
    if (std::regex_search(text, match, line)) return std::stod(match[1]);
  }
  return -1;
}

Run StartOnce(const std::vector<std::string>& extra) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pawnvale-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const std::filesystem::path dir = pattern;
  std::vector<std::string> args{std::string(PAWNVALE_BINARY_DIR) + "/src/pawnvale", "--headless",
                                "--data-dir", dir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Run run;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
    // The child starts far from its exit, so watching it from here misses nothing.
    const bool watched = ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACEEXIT) == 0;
    run.peakMegabytes = -1;
    const int status = WaitReadingPeak(pid, run.peakMegabytes);
    run.ok = watched && WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.peakMegabytes > 0;
    run.firstFrameMs = FirstFrameMs(dir / "pawnvale.log");
  }
  std::filesystem::remove_all(dir);
  return run;
}

void Report(benchmark::State& state, const std::vector<std::string>& extra) {
  double firstFrame = 0, peak = 0;
  for (auto _ : state) {
    const Run run = StartOnce(extra);
    if (!run.ok || run.firstFrameMs < 0) {
      state.SkipWithError("the game did not start and stop cleanly, or its exit went unseen");
      return;
    }
    firstFrame = std::max(firstFrame, run.firstFrameMs);
    peak = std::max(peak, run.peakMegabytes);
  }
  state.counters["first_frame_ms_max"] = firstFrame;
  state.counters["peak_rss_mb_max"] = peak;
}

void BM_StartToFirstFrame(benchmark::State& state) { Report(state, {"--run-for", "0"}); }
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Ten seconds of virtual play through the scenes, for the memory the running program holds.
void BM_RunningForTenSeconds(benchmark::State& state) { Report(state, {"--run-for", "10"}); }
BENCHMARK(BM_RunningForTenSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
