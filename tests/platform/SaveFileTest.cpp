// The save file: lists round-trip under their keys, and a damaged file is set aside, not trusted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/SaveFile.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Saves and reads lists of strings in a temporary folder, and plants damaged bytes to see what a
// read makes of them. Load gives the list or a fallback, while ReadList also tells why there is no
// list. Reading a damaged file moves it away, so a test must plant it again before a second read
// can meet it. DamagedSaveFileTest runs the same steps for each kind of damage.
class SaveFileTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  // Members are built in order, so dir must stay declared before save, which takes its path from
  // it.
  SaveFile save{dir / "save.json"};
};

TEST_F(SaveFileTest, ListsRoundTripInOrderAndKeepTheOtherKeys) {
  EXPECT_THAT(save.Load("Songs", {"fallback"}), ElementsAre("fallback"));
  // The names are out of alphabetical order, and one has a space and letters beyond ASCII, so
  // sorting or a broken encoding would show.
  ASSERT_TRUE(save.Save("Songs", {"/m/b.ogg", "/m/a.mp3", "/m/é ü.flac"}));
  ASSERT_TRUE(save.Save("Other", {"x"}));
  // A second SaveFile on the same path shows that the list is in the file and not just in the
  // first object.
  EXPECT_THAT(SaveFile(save.file()).Load("Songs", {}),
              ElementsAre("/m/b.ogg", "/m/a.mp3", "/m/é ü.flac"));
  EXPECT_THAT(save.Load("Other", {}), ElementsAre("x"));
  ASSERT_TRUE(save.Save("Songs", {}));
  // A saved empty list counts as a value, so the fallback is not used.
  EXPECT_THAT(save.Load("Songs", {"fallback"}), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
}

TEST_F(SaveFileTest, AReadTellsNoFileFromAFileWithoutTheKey) {
  const SaveFile::Read none = save.ReadList("Songs");
  EXPECT_EQ(none.found, SaveFile::Found::kNoFile);
  EXPECT_FALSE(none.list);
  ASSERT_TRUE(save.Save("Other", {"x"}));
  const SaveFile::Read withoutKey = save.ReadList("Songs");
  EXPECT_EQ(withoutKey.found, SaveFile::Found::kRead);
  // The file was read but lacks the key, so there is no list. Below, a saved empty list is present
  // and empty.
  EXPECT_FALSE(withoutKey.list);
  ASSERT_TRUE(save.Save("Songs", {}));
  EXPECT_THAT(save.ReadList("Songs").list, ::testing::Optional(IsEmpty()));
}

struct DamagedCase : testsupport::NamedCase {
  const char* bytes;
};

class DamagedSaveFileTest : public SaveFileTest,
                            public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveFileTest, IsSetAsideLoggedAndReadsEmpty) {
  testsupport::WriteFile(save.file(), GetParam().bytes);
  testsupport::LogCapture log;
  EXPECT_THAT(save.Load("Songs", {}), IsEmpty());
  EXPECT_THAT(log.Lines("error"), SizeIs(1));
  EXPECT_FALSE(std::filesystem::exists(save.file()));
  EXPECT_EQ(testsupport::ReadFile(dir / "save.json.unreadable"), GetParam().bytes);

  testsupport::WriteFile(save.file(), GetParam().bytes);
  const SaveFile::Read read = save.ReadList("Songs");
  EXPECT_EQ(read.found, SaveFile::Found::kSetAside);
  EXPECT_FALSE(read.list);
  // The plain name is taken by the first copy, so the second gets a number and neither is lost.
  EXPECT_EQ(read.keptAs, dir / "save.json.unreadable.1") << "the first copy kept aside stays";
  EXPECT_EQ(testsupport::ReadFile(dir / "save.json.unreadable"), GetParam().bytes);
  EXPECT_EQ(testsupport::ReadFile(read.keptAs), GetParam().bytes);

  ASSERT_TRUE(save.Save("Songs", {"/m/a.wav"}));
  EXPECT_THAT(save.Load("Songs", {}), ElementsAre("/m/a.wav"));
}

// The last two are well-formed JSON objects with the wrong kind of value under the key, and they
// count as damage as well.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSaveFileTest,
                         ::testing::Values(DamagedCase{"NotJson", "Songs = a.mp3"},
                                           DamagedCase{"CutShort", "{\"Songs\": [\"/m/a.mp3\""},
                                           DamagedCase{"NotAnObject", "[\"/m/a.mp3\"]"},
                                           DamagedCase{"NotStrings", "{\"Songs\": [1, 2]}"},
                                           DamagedCase{"NotAList", "{\"Songs\": \"/m/a.mp3\"}"}),
                         testsupport::CaseName());

TEST_F(SaveFileTest, AFolderInTheWayIsReportedNotSaved) {
  // A folder that is not empty stands at the save file's own path, so no file can take its place
  // and Save has to return false.
  std::filesystem::create_directories(save.file() / "inside");
  testsupport::LogCapture log;
  EXPECT_FALSE(save.Save("Songs", {"/m/a.mp3"}));
  EXPECT_THAT(log.Lines("error"), ::testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace platform
