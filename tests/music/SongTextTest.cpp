// What the player shows of a song: its file name and its length.
#include <gtest/gtest.h>

#include "music/SongText.h"
#include "support/NamedCase.h"

namespace music {
namespace {

// Checks SongLength against a table of lengths in seconds, one named case for each row, and
// SongTitle against a path with folders and a bare file name.
struct LengthCase : testsupport::NamedCase {
  double seconds;
  const char* shown;
};

class SongLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SongLengthTest, ReadsAsMinutesAndSecondsOrHoursFromAnHour) {
  EXPECT_EQ(SongLength(GetParam().seconds), GetParam().shown);
}

// Fractions are cut, not rounded: 59.9 reads 0:59, and 187.4 is 3 minutes and 7 seconds. Minutes
// get a leading zero only behind hours: 3661.5 is one hour, one minute and one second, so 1:01:01.
// A negative length means unknown and reads like zero.
INSTANTIATE_TEST_SUITE_P(Cases, SongLengthTest,
                         ::testing::Values(LengthCase{"Nothing", 0, "0:00"},
                                           LengthCase{"Unknown", -1, "0:00"},
                                           LengthCase{"JustUnderAMinute", 59.9, "0:59"},
                                           LengthCase{"SecondsPadded", 187.4, "3:07"},
                                           LengthCase{"LastMinuteOfAnHour", 3599, "59:59"},
                                           LengthCase{"AnHour", 3600, "1:00:00"},
                                           LengthCase{"HoursMinutesSeconds", 3661.5, "1:01:01"},
                                           LengthCase{"TenHours", 36000, "10:00:00"}),
                         testsupport::CaseName());

TEST(SongTitleTest, IsTheFileNameWithItsExtension) {
  EXPECT_EQ(SongTitle("/home/ada/Music/Rain on Roofs.ogg"), "Rain on Roofs.ogg");
  EXPECT_EQ(SongTitle("song.mp3"), "song.mp3");
}

}  // namespace
}  // namespace music
