// flock on the data folder's lock file; the holder's process id is written into it for messages.
#include "engine/InstanceLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "pawnvale.lock";

// What the holder wrote: its process id, or nothing useful.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t got = pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return {};
  std::string holder(text, static_cast<size_t>(got));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

}  // namespace

InstanceLock::AcquireResult InstanceLock::Acquire(const fs::path& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir, ec)) {
    return {std::nullopt, false,
            fmt::format("cannot create the data folder {}: {}", dataDir.string(),
                        ec ? ec.message() : "it is not a folder")};
  }
  const fs::path path = dataDir / kFileName;
  // Close-on-exec: a child started later (a browser) would otherwise hold the lock past our death.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return {std::nullopt, false,
            fmt::format("cannot open the lock file {}: {}", path.string(), std::strerror(errno))};
  }
  InstanceLock lock(fd);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK) {
      return {std::nullopt, false,
              fmt::format("cannot lock {}: {}", path.string(), std::strerror(error))};
    }
    const std::string holder = HolderOf(fd);
    return {
        std::nullopt, true,
        fmt::format("another copy of the game is already using the data folder {}{}",
                    dataDir.string(), holder.empty() ? "" : fmt::format(" (process {})", holder))};
  }
  // Only a courtesy for the message above: a failure to write it changes nothing.
  const std::string pid = fmt::format("{}\n", getpid());
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
  }
  return {std::move(lock), false, {}};
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  // Closing the last descriptor of the open file description releases the flock.
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
