// A web server on the loopback interface for download tests, on a port of its own. Each path
// answers one way: a body, a body too large, or a body that never finishes until the server stops.
#pragma once

#include <memory>
#include <string>

namespace testsupport {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // GET `path` answers 200 with `body`.
  void Serve(const std::string& path, std::string body);
  // GET `path` answers 200, sends a first byte and then nothing more while the server runs.
  void Stall(const std::string& path);
  // GET `path` answers with the status and no body.
  void Fail(const std::string& path, int status);
  // "http://127.0.0.1:PORT" + path.
  std::string Address(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace testsupport
