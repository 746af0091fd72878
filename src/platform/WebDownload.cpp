// Downloads over libcurl, each on its own worker thread; only finished results cross back.
#include "platform/WebDownload.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// Collects one transfer's body. DownloadNow owns it on its stack, which works because
// curl_easy_perform returns only after the last call to Append.
struct Sink {
  std::string body;
  size_t maxBytes;
  bool overflowed = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const size_t bytes = size * count;
  // A body of exactly maxBytes still fits: with a cap of 4096 and 4000 bytes held, 96 more are
  // kept and 97 are refused. The flag lets DownloadNow tell this stop from other write errors.
  if (sink.body.size() + bytes > sink.maxBytes) {
    sink.overflowed = true;
    return 0;  // makes libcurl stop with a write error
  }
  sink.body.append(data, bytes);
  return bytes;
}

// A non-zero return makes libcurl end the transfer, so raising the abort flag stops a download
// that is already under way.
int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

bool IsWebAddress(std::string_view address) {
  std::string head(address.substr(0, std::min<size_t>(address.size(), 8)));
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.starts_with("http://") || head.starts_with("https://");
}

// Several workers can arrive here together; call_once lets one of them initialise libcurl while
// the others wait for it to finish.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

DownloadResult DownloadNow(const std::string& address, const DownloadLimits& limits,
                           const std::atomic<bool>& abort) {
  if (!IsWebAddress(address))
    return {false, "", fmt::format("\"{}\" is not an http or https address", address)};
  InitialiseCurlOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {false, "", "libcurl could not start a transfer"};
  Sink sink{"", limits.maxBytes};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its time-outs, which would be unsuitable on worker
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Turns a status of 400 or above into a failed transfer, so an error page is not returned as the
  // body.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  // libcurl calls the progress function only while NOPROGRESS is off; without this line the abort
  // flag would go unread.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &abort);
  // Zeroed so that an empty message can be recognised below, where curl's general text for the
  // code takes its place.
  char message[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);
  const CURLcode code = curl_easy_perform(handle);
  // Tested before the code, because an overflow also ends as a write error and would otherwise be
  // reported with that vaguer text.
  if (sink.overflowed)
    return {false, "", fmt::format("the answer is longer than {} bytes", limits.maxBytes)};
  if (code != CURLE_OK)
    return {false, "", *message ? std::string(message) : std::string(curl_easy_strerror(code))};
  return {true, std::move(sink.body), ""};
}

WebDownload::~WebDownload() {
  // The flag has to go up before the join; otherwise the destructor would wait for each transfer
  // to end by itself or time out.
  aborting_->store(true);
  WaitForTransfers();
}

WebDownload& WebDownload::Get() {
  engine::Engine& engine = engine::Engine::Get();
  if (auto* existing = engine.FindService<WebDownload>()) return *existing;
  return engine.AddService(std::make_unique<WebDownload>());
}

void WebDownload::Fetch(std::string address, DownloadLimits limits, Done done,
                        std::weak_ptr<const bool> owner) {
  // The result and the flag live on the heap, shared with the worker, so they stay put when
  // transfers_ grows and moves its elements.
  auto result = std::make_shared<DownloadResult>();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread worker(
      [address = std::move(address), limits, result, finished, aborting = aborting_] {
        *result = DownloadNow(address, limits, *aborting);
        // The release store comes after the result is written and pairs with the acquire load in
        // BeforeUpdate, so whoever sees true also sees the whole result.
        finished->store(true, std::memory_order_release);
      });
  transfers_.push_back({std::move(worker), std::move(done), std::move(owner), result, finished});
}

// Only joins: the entries stay in transfers_, and BeforeUpdate later delivers them, skipping the
// join because a joined thread is no longer joinable.
void WebDownload::WaitForTransfers() {
  for (Transfer& transfer : transfers_)
    if (transfer.worker.joinable()) transfer.worker.join();
}

void WebDownload::BeforeUpdate() {
  // Running transfers move to the front and ended ones to the back, each group still in the order
  // of the requests.
  const auto firstEnded = std::stable_partition(
      transfers_.begin(), transfers_.end(),
      [](const Transfer& transfer) { return !transfer.finished->load(std::memory_order_acquire); });
  // Ended transfers leave the member list before any callback runs, so a callback that calls Fetch
  // can add to transfers_ without disturbing this loop.
  std::vector<Transfer> ended(std::make_move_iterator(firstEnded),
                              std::make_move_iterator(transfers_.end()));
  transfers_.erase(firstEnded, transfers_.end());
  for (Transfer& transfer : ended) {
    if (transfer.worker.joinable()) transfer.worker.join();
    // An empty weak_ptr also counts as expired, so a Fetch made without an owner never gets its
    // callback.
    if (!transfer.owner.expired()) transfer.done(*transfer.result);
  }
}

}  // namespace platform
