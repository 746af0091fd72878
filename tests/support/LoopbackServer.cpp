// The loopback server over cpp-httplib, kept in this one file for its compile time.
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("no loopback port to listen on");
  // The socket listens from the bind on, so a request made before the loop runs waits for it.
  state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
  // A stop() before the loop runs would be lost and the loop would never end.
  while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->released.notify_all();
  state_->server.stop();
  state_->listener.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body) {
  state_->server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "text/plain");
  });
}

void LoopbackServer::Stall(const std::string& path) {
  State& state = *state_;
  state.server.Get(path, [&state](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [&state](size_t, httplib::DataSink& sink) {
      sink.write("1", 1);
      std::unique_lock lock(state.mutex);
      state.released.wait(lock, [&state] { return state.stopping; });
      sink.done();
      return true;
    });
  });
}

void LoopbackServer::Fail(const std::string& path, int status) {
  state_->server.Get(path, [status](const httplib::Request&, httplib::Response& response) {
    response.status = status;
  });
}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

}  // namespace testsupport
