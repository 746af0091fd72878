// Helpers for tests of the preference store and what is built on it: a child process that dies
// by SIGKILL and an injected write fault, beside the shared test supports.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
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

#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace storetest {

using testsupport::LogCapture;
using testsupport::ReadFile;
using testsupport::WriteFile;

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
