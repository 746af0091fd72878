// Where the player's data goes when no --data-dir is given, from the environment.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Game.h"

namespace app {
namespace {

// Sets or removes one variable for the test's length and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::filesystem::path AccountHome() { return getpwuid(getuid())->pw_dir; }

TEST(DataDirTest, TheFolderFollowsTheXdgRulesAndTheAccountsHome) {
  const auto share = std::filesystem::path(".local") / "share" / "pawnvale";
  struct Case {
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/srv/data", "/home/ada", "/srv/data/pawnvale"},
      {nullptr, "/home/ada", "/home/ada" / share},
      {"relative/data", "/home/ada", "/home/ada" / share},
      {"", "/home/ada", "/home/ada" / share},
      {nullptr, nullptr, AccountHome() / share},
      {"relative/data", "", AccountHome() / share},
  };
  for (const auto& c : cases) {
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), c.expected) << "XDG_DATA_HOME " << (c.xdg ? c.xdg : "unset")
                                            << ", HOME " << (c.home ? c.home : "unset");
  }
}

}  // namespace
}  // namespace app
