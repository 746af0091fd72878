// One running copy of the game per data folder: an exclusive flock on "pawnvale.lock" in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The kernel drops the lock when the process dies however it dies, so a crash never leaves a
// stale lock behind. The file itself stays (removing it would race with a copy starting up).
class InstanceLock {
 public:
  struct AcquireResult;

  // Never blocks. Creates the data folder when needed; when another copy holds the lock it
  // changes nothing on disk.
  static AcquireResult Acquire(const std::filesystem::path& dataDir);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct InstanceLock::AcquireResult {
  std::optional<InstanceLock> lock;  // empty when not acquired
  bool heldByAnother = false;        // another copy holds it (as opposed to an I/O failure)
  std::string error;                 // why not, in a sentence fit for the user
};

}  // namespace engine
