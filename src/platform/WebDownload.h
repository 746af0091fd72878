// One plain download at a time per request: libcurl on a worker thread, http and https only, with
// a time-out and a size cap. The result reaches the main thread on a later frame, and only while
// the object that asked is still there.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"

namespace platform {

struct DownloadLimits {
  double timeoutSeconds = 10;
  size_t maxBytes = 4096;
};

struct DownloadResult {
  bool ok = false;
  std::string body;   // the whole body when ok
  std::string error;  // why not, when not ok
};

class WebDownload final : public engine::EngineService {
 public:
  using Done = std::function<void(const DownloadResult&)>;

  WebDownload() = default;
  WebDownload(const WebDownload&) = delete;
  WebDownload& operator=(const WebDownload&) = delete;
  // Transfers still running are aborted and their workers joined.
  ~WebDownload() override;
  // The download service of the current engine, added to it on first use.
  static WebDownload& Get();

  // One GET of `address`. `done` runs on the main thread on a later frame, unless `owner` has
  // expired by then; an address that is not http(s) fails without a request.
  void Fetch(std::string address, DownloadLimits limits, Done done,
             std::weak_ptr<const bool> owner);
  // Blocks until every transfer has ended; their results are delivered on the next frame.
  void WaitForTransfers();

  void BeforeUpdate() override;

 private:
  struct Transfer {
    std::thread worker;
    Done done;
    std::weak_ptr<const bool> owner;
    std::shared_ptr<DownloadResult> result;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  std::vector<Transfer> transfers_;
  std::shared_ptr<std::atomic<bool>> aborting_ = std::make_shared<std::atomic<bool>>(false);
};

// The body of a GET on the calling thread, within the limits; `abort` stops it early.
DownloadResult DownloadNow(const std::string& address, const DownloadLimits& limits,
                           const std::atomic<bool>& abort);

}  // namespace platform
