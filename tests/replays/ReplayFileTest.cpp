// The replays file keeps the newest finished matches first, writes whole files only, and sets a
// damaged file aside instead of writing over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "replays/ReplayFile.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace replays {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The file object is given a path where nothing exists yet, so each test starts without a replays
// file.
class ReplayFileTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  ReplayFile file{dir / "Replays.json"};
};

TEST_F(ReplayFileTest, AMissingFileIsAnEmptyListNotADamagedOne) {
  const ReplayFile::Loaded loaded = file.Load();
  EXPECT_THAT(loaded.entries, IsEmpty());
  EXPECT_FALSE(loaded.damaged);
}

TEST_F(ReplayFileTest, KeepsTheNewestTwentyNewestFirst) {
  // Appends matches 0 to 24. With twenty kept, 24 comes first, 5 comes last, and 0 to 4 have
  // dropped out.
  for (int match = 0; match < 25; ++match) {
    const ReplayFile::Appended appended = file.Append("match " + std::to_string(match));
    ASSERT_TRUE(appended.written);
    EXPECT_FALSE(appended.damaged);
  }
  // A second object on the same path has to read the disk, so the list cannot come from anything
  // the first one remembers.
  const ReplayFile::Loaded loaded = ReplayFile(file.file()).Load();
  ASSERT_EQ(loaded.entries.size(), ReplayFile::kKept);
  EXPECT_EQ(loaded.entries.front(), "match 24");
  EXPECT_EQ(loaded.entries.back(), "match 5");
  // No temporary file may be left next to the list once the appends are done.
  EXPECT_FALSE(std::filesystem::exists(dir / "Replays.json.tmp"));
}

TEST_F(ReplayFileTest, EntriesKeepEveryByteOfTheirText) {
  // Holds what JSON has to escape, namely line breaks, quotes and a backslash, along with
  // multi-byte characters and an empty line.
  const std::string entry = "date=2026-12-24 15:30\nplayer=\"Zoë\" \\ 🎲\n\nthrows=1:6:0";
  ASSERT_TRUE(file.Append(entry).written);
  EXPECT_THAT(file.Load().entries, ElementsAre(entry));
}

TEST_F(ReplayFileTest, ADamagedFileIsKeptAsideAndTheNextMatchStartsANewList) {
  // Valid JSON up to a point, then cut inside a string, as an interrupted write would leave it.
  const std::string damaged = "{\"Replays\": [\"cut short";
  testsupport::WriteFile(file.file(), damaged);
  testsupport::LogCapture log;
  const ReplayFile::Loaded loaded = file.Load();
  EXPECT_TRUE(loaded.damaged);
  EXPECT_THAT(loaded.entries, IsEmpty());
  EXPECT_EQ(loaded.keptAs, dir / "Replays.json.unreadable");
  EXPECT_EQ(testsupport::ReadFile(loaded.keptAs), damaged);

  // The same damage again, this time met by Append instead of Load. The name used for the first
  // copy is taken, so this copy gets the suffix .1, and the new list holds only the new match.
  testsupport::WriteFile(file.file(), damaged);
  const ReplayFile::Appended appended = file.Append("next match");
  EXPECT_TRUE(appended.written);
  EXPECT_TRUE(appended.damaged);
  EXPECT_EQ(appended.keptAs, dir / "Replays.json.unreadable.1");
  EXPECT_THAT(file.Load().entries, ElementsAre("next match"));
  EXPECT_EQ(testsupport::ReadFile(dir / "Replays.json.unreadable"), damaged)
      << "the first damaged copy is still there";
}

TEST_F(ReplayFileTest, AFileThatCannotBeWrittenIsReported) {
  // A directory with something in it at the file's own path can be neither read as a file nor
  // replaced by one, so the failure does not depend on permissions.
  std::filesystem::create_directories(file.file() / "inside");
  testsupport::LogCapture log;
  EXPECT_FALSE(file.Append("match").written);
  // Something is there but cannot be read, so it counts as damaged, unlike a missing file.
  EXPECT_TRUE(file.Load().damaged);
}

}  // namespace
}  // namespace replays
