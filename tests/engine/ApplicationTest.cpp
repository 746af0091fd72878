/*
 * Covers what the application layer reports to and asks of the system: which addresses may be
 * opened, how an address is handed to the opener program, and the network state and safe area that
 * follow from the options. The opener test runs a small script in a temporary folder and reads
 * back what the script received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/Application.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(ApplicationTest, OnlyWebAddressesAreOpened) {
  // An accepted address has the scheme http or https, something after the slashes, and no blank or
  // line break. Text that looks like a command-line option is refused as well.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"ftp://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--help", false},
      {"--version", false},
      {"", false},
  };
  for (const auto& [url, accepted] : cases)
    EXPECT_EQ(Application::IsWebAddress(url), accepted) << url;
}

TEST(ApplicationTest, TheAddressReachesTheOpenerAsOneArgumentWithNoShell) {
  testsupport::TempDir dir;
  const auto opener = dir / "opener.sh";
  const auto seen = dir / "seen.txt";
  // The script records its argument count and its first argument, joined by a bar, so one
  // untouched argument reads as 1| followed by the address.
  testsupport::WriteFile(opener,
                         "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + seen.string() + "'\n");
  chmod(opener.c_str(), 0755);
  Engine engine;
  ApplicationOptions options{dir.path()};
  options.urlOpener = opener.string();
  Application app(options);
  // A shell would act on $( ), the backquotes, & and the semicolon. Finding the text unchanged in
  // the file shows that none of it was interpreted.
  const std::string tricky = "https://example.org/a?b=$(touch%20x)&c=`id`;d";
  ASSERT_TRUE(app.OpenURL(tricky));
  EXPECT_FALSE(app.OpenURL("file:///etc/passwd"));
  // The opener is this test's only child: wait for it to finish.
  waitpid(-1, nullptr, 0);
  EXPECT_EQ(testsupport::ReadFile(seen), "1|" + tricky);
  EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

TEST(ApplicationTest, ForcedOfflineAndSafeAreaInsets) {
  ApplicationOptions options;
  options.forceOffline = true;
  options.safeTop = 80;
  options.safeBottom = 40;
  const Application app(options);
  EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
  const Rect safe = app.safeArea();
  // y is measured from the bottom edge, so it equals the bottom inset. The height loses both
  // insets: 1920 - 80 - 40 = 1800.
  EXPECT_FLOAT_EQ(safe.y, 40);
  EXPECT_FLOAT_EQ(safe.height, 1920 - 120);
  EXPECT_FLOAT_EQ(safe.width, 1080);
}

}  // namespace
}  // namespace engine
