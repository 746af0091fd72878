// Where the file browser opens: the folder the user's XDG settings name, else the XDG default
// under home, else home itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileBrowser.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

// Points HOME and XDG_CONFIG_HOME into a temporary folder for one test, and back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class StartFolderTest : public ::testing::Test {
 protected:
  testsupport::TempDir home_;
  ScopedEnv homeEnv_{"HOME", home_.path().string()};
  ScopedEnv configEnv_{"XDG_CONFIG_HOME", (home_.path() / ".config").string()};
};

TEST_F(StartFolderTest, TheUsersOwnPicturesFolderComesFirst) {
  std::filesystem::create_directories(home_ / "Bilder");
  std::filesystem::create_directories(home_ / "Pictures");
  std::filesystem::create_directories(home_ / ".config");
  testsupport::WriteFile(home_ / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(platform::FileBrowser::StartFolder("PICTURES"), home_ / "Bilder");
}

TEST_F(StartFolderTest, WithoutXdgSettingsTheDefaultFolderUnderHomeIsUsed) {
  std::filesystem::create_directories(home_ / "Pictures");
  std::filesystem::create_directories(home_ / "Music");
  EXPECT_EQ(platform::FileBrowser::StartFolder("PICTURES"), home_ / "Pictures");
  EXPECT_EQ(platform::FileBrowser::StartFolder("MUSIC"), home_ / "Music");
}

TEST_F(StartFolderTest, WithNoSuchFolderHomeIsUsed) {
  EXPECT_EQ(platform::FileBrowser::StartFolder("PICTURES"), home_.path());
}

}  // namespace
