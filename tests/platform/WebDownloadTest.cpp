// Downloads from a loopback server: the body comes back on a later frame, and every way a
// download can go wrong ends in an error, never in a partial body.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/WebDownload.h"
#include "support/LoopbackServer.h"
#include "support/NamedCase.h"

namespace platform {
namespace {

class WebDownloadTest : public ::testing::Test {
 protected:
  static constexpr DownloadLimits kLimits{.timeoutSeconds = 0.5, .maxBytes = 64};

  // Fetches `address` and runs frames until the result is delivered.
  std::optional<DownloadResult> FetchAndDeliver(const std::string& address) {
    std::optional<DownloadResult> delivered;
    WebDownload::Get().Fetch(
        address, kLimits, [&](const DownloadResult& result) { delivered = result; }, owner);
    EXPECT_FALSE(delivered) << "never inside the call that asked";
    WebDownload::Get().WaitForTransfers();
    engine.Frame(0.016);
    return delivered;
  }

  engine::Engine engine{3};
  testsupport::LoopbackServer server;
  std::shared_ptr<const bool> owner = std::make_shared<const bool>(true);
};

TEST_F(WebDownloadTest, AGoodBodyArrivesWholeOnALaterFrame) {
  server.Serve("/number", "  4711\n");
  const auto result = FetchAndDeliver(server.Address("/number"));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok) << result->error;
  EXPECT_EQ(result->body, "  4711\n");
}

struct FailingCase : testsupport::NamedCase {
  const char* path;  // served by the case's own set-up; empty: the address is used as it stands
  const char* address;
  const char* errorHas;
};

class WebDownloadFailureTest : public WebDownloadTest,
                               public ::testing::WithParamInterface<FailingCase> {};

TEST_P(WebDownloadFailureTest, EndsInAnErrorWithNoBody) {
  server.Serve("/huge", std::string(100000, '7'));
  server.Stall("/slow");
  server.Fail("/missing", 404);
  const FailingCase& c = GetParam();
  const auto result = FetchAndDeliver(*c.path ? server.Address(c.path) : c.address);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_TRUE(result->body.empty());
  EXPECT_NE(result->error.find(c.errorHas), std::string::npos) << result->error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebDownloadFailureTest,
    ::testing::Values(FailingCase{"TooLarge", "/huge", "", "longer than 64 bytes"},
                      FailingCase{"TooSlow", "/slow", "", "imed out"},
                      FailingCase{"HttpError", "/missing", "", "404"},
                      FailingCase{"FileAddress", "", "file:///etc/passwd", "not an http"},
                      FailingCase{"NoScheme", "", "127.0.0.1/number", "not an http"}),
    testsupport::CaseName());

TEST_F(WebDownloadTest, AResultForAnOwnerThatWentIsDropped) {
  server.Serve("/number", "12");
  bool delivered = false;
  WebDownload::Get().Fetch(
      server.Address("/number"), kLimits, [&](const DownloadResult&) { delivered = true; }, owner);
  owner.reset();
  WebDownload::Get().WaitForTransfers();
  engine.Frame(0.016);
  EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace platform
