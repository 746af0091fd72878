// Helpers for tests of the preference store and what is built on it: a scratch data folder per
// test, a capture of log lines, a child process that dies by SIGKILL, and an injected write fault.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace storetest {

// A fresh folder under the temporary directory, removed with everything in it afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pawnvale-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Routes the default logger into memory for the capture's life.
class LogCapture {
 public:
  LogCapture()
      : previous_(spdlog::default_logger()),
        sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000)) {
    auto logger = std::make_shared<spdlog::logger>("capture", sink_);
    logger->set_pattern("%l %v");
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
  }
  ~LogCapture() { spdlog::set_default_logger(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines of one level ("warning", "error"), without the level word.
  std::vector<std::string> Lines(std::string_view level) const {
    std::vector<std::string> lines;
    const std::string prefix = std::string(level) + " ";
    for (const std::string& line : sink_->last_formatted()) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
  }

 private:
  std::shared_ptr<spdlog::logger> previous_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Runs body in a forked child. body calls its argument to tell the parent it got that far,
// then normally kills itself; the parent waits for the child's end before returning.
struct ChildEnd {
  bool signalled = false;  // the child called its argument
  bool killed = false;     // the child died by SIGKILL
};

inline ChildEnd RunChild(const std::function<void(const std::function<void()>& signal)>& body) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    body([&] {
      const char byte = 1;
      if (write(fds[1], &byte, 1) != 1) _exit(3);
    });
    _exit(2);  // body was expected to kill the child
  }
  close(fds[1]);
  char byte = 0;
  ChildEnd end;
  end.signalled = read(fds[0], &byte, 1) == 1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return end;
}

// Makes every later write of `key` to the database at `file` fail, as a full disk would, by a
// trigger added through a second connection.
inline void InjectWriteFailure(const std::filesystem::path& file, std::string_view key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  for (const char* when : {"INSERT", "UPDATE", "DELETE"}) {
    const std::string row = std::string_view(when) == "DELETE" ? "OLD" : "NEW";
    char* sql = sqlite3_mprintf(
        "CREATE TRIGGER \"fail_%s_%q\" BEFORE %s ON prefs WHEN %s.key = %Q "
        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END",
        when, std::string(key).c_str(), when, row.c_str(), std::string(key).c_str());
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_free(sql);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
  }
  sqlite3_close(db);
}

}  // namespace storetest
