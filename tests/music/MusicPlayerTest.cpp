// The music player in the menu, with MP3, OGG and FLAC files made by sox: the list through the
// save file and a restart, next and previous, removal, a damaged save file, a missing file, and a
// paused song that the end-of-song watch leaves alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "effects/MenuMusic.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "menu/MenuHarness.h"
#include "music/AudioLoader.h"
#include "platform/SaveFile.h"
#include "support/Files.h"
#include "support/SoxTone.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Boots the menu on a data folder of its own, with songs made by sox, and drives the music panel
// by file drops, taps and passing time. The tests compare several views of one list: the session's
// links, the list in the save file, the rows on the panel and the song in the stream. A test that
// needs a saved list writes it before BootMenu, because the session takes its links from the file
// at boot.
class MusicPlayerTest : public testsupport::MenuHarness {
 protected:
  static constexpr double kSongSeconds = 20;

  // The full path comes back because that is the form the session and the save file hold. If sox
  // fails, the check is recorded and the test still goes on.
  std::string Song(const std::string& name) {
    const std::filesystem::path path = songs / name;
    EXPECT_TRUE(testsupport::MakeTone(path, kSongSeconds)) << "sox could not make " << path;
    return path.string();
  }
  platform::SaveFile Save() const {
    return platform::SaveFile(dataDir_.path() / std::string(platform::SaveFile::kFileName));
  }
  // The fallback is not empty, so an empty result proves that an empty list was saved, not that
  // the key is missing.
  std::vector<std::string> Saved() const { return Save().Load("Songs", {"nothing saved"}); }
  // All files are queued before the first frame runs, so they arrive together.
  void Drop(const std::vector<std::string>& files) {
    for (const std::string& file : files) engine::CurrentInput().Push(engine::FileDropped{file});
    Frame();
    Frame();  // the panel that opened starts its player on the next frame
  }
  engine::MusicStream& Stream() { return engine::Audio::Current()->music(); }
  MenuMusic& Tune() { return *game_->engine().scenes.FindObjectOfType<MenuMusic>(true); }
  std::string Log() { return testsupport::ReadFile(dataDir_.path() / "pawnvale.log"); }
  // gtest calls TearDown again when the test ends, for the second boot. The songs folder is a
  // fixture member, so its files outlive the restart.
  void Restart() {
    TearDown();
    BootMenu();
  }

  testsupport::TempDir songs;
};

TEST_F(MusicPlayerTest, DroppedSongsPlayAndTheirOrderOutlivesARestart) {
  BootMenu();
  EXPECT_TRUE(Tune().holdsTune());
  EXPECT_TRUE(Stream().IsPlaying());
  const std::string mp3 = Song("a.mp3"), ogg = Song("b.ogg"), flac = Song("c.flac");
  // The MP3 is dropped twice but listed once, at its first place: four drops give three links.
  Drop({mp3, ogg, flac, mp3});
  EXPECT_THAT(Session().MusicsLinks, ElementsAre(mp3, ogg, flac));
  EXPECT_THAT(Saved(), ElementsAre(mp3, ogg, flac));
  ASSERT_TRUE(IsActive("MusicPanel"));
  EXPECT_EQ(Text("SongTitle"), "a.mp3");
  EXPECT_EQ(Text("SongLength"), "0:20");
  EXPECT_TRUE(Stream().IsPlaying());
  EXPECT_TRUE(Tune().songsHold());
  EXPECT_EQ(Text("Row2/Title"), "c.flac");

  // Row 2 holds c.flac, so moving it up swaps it with b.ogg: a, b, c becomes a, c, b.
  Tap("Row2/UpButton");
  EXPECT_THAT(Saved(), ElementsAre(mp3, flac, ogg));
  Restart();
  EXPECT_THAT(Session().MusicsLinks, ElementsAre(mp3, flac, ogg));
  Tap("MusicButton");
  EXPECT_EQ(Text("Row0/Title"), "a.mp3");
  EXPECT_EQ(Text("Row1/Title"), "c.flac");
  EXPECT_EQ(Text("Row2/Title"), "b.ogg");
  EXPECT_EQ(Text("SongTitle"), "a.mp3");
}

TEST_F(MusicPlayerTest, NextAndPreviousWrapAndRemovalIsSaved) {
  const std::string mp3 = Song("a.mp3"), ogg = Song("b.ogg"), flac = Song("c.flac");
  ASSERT_TRUE(Save().Save("Songs", {mp3, ogg, flac}));
  BootMenu();
  Tap("MusicButton");
  EXPECT_EQ(Text("SongTitle"), "a.mp3");
  // The song is at row 0 of three, so previous wraps to row 2, and next wraps back to row 0.
  Tap("PreviousButton");
  EXPECT_EQ(Text("SongTitle"), "c.flac");
  Tap("NextButton");
  EXPECT_EQ(Text("SongTitle"), "a.mp3");
  Tap("Row1/PlayButton");
  EXPECT_EQ(Text("SongTitle"), "b.ogg");
  Tap("NextButton");
  EXPECT_EQ(Text("SongTitle"), "c.flac");

  Tap("Row1/RemoveButton");
  EXPECT_THAT(Saved(), ElementsAre(mp3, flac));
  EXPECT_EQ(Text("Row1/Title"), "c.flac");
  Tap("Row0/RemoveButton");
  // The same row is tapped twice on purpose: removing a.mp3 moves c.flac up to row 0.
  Tap("Row0/RemoveButton");
  EXPECT_THAT(Saved(), IsEmpty());
  EXPECT_TRUE(IsActive("nomusicText"));
  EXPECT_EQ(Text("Toast"), "Add Music From Main Menu");
  EXPECT_TRUE(Tune().holdsTune());
  EXPECT_TRUE(Stream().IsPlaying());
}

TEST_F(MusicPlayerTest, APausedSongIsNotSkippedButAnEndedOneMovesOn) {
  ASSERT_TRUE(Save().Save("Songs", {Song("a.ogg"), Song("b.flac")}));
  BootMenu();
  Tap("MusicButton");
  Tap("PlayPauseButton");
  EXPECT_TRUE(Stream().IsPaused());
  Advance(10);
  EXPECT_TRUE(Stream().IsPaused());
  EXPECT_EQ(Text("SongTitle"), "a.ogg");
  Tap("PlayPauseButton");
  EXPECT_TRUE(Stream().IsPlaying());

  // A stopped stream is what a song that ran to its end leaves.
  Stream().Stop();
  // The extra half second carries the clock past the watch's interval, so a check falls due.
  Advance(AudioLoader::kWatchSeconds + 0.5);
  EXPECT_EQ(Text("SongTitle"), "b.flac");
  EXPECT_TRUE(Stream().IsPlaying());
}

TEST_F(MusicPlayerTest, AMissingOrUndecodableFileIsSkippedAndAFileIsDecodedByItsContent) {
  const std::string missing = (songs / "gone.mp3").string();
  const std::string fake = (songs / "fake.mp3").string();
  testsupport::WriteFile(fake, "not music at all");
  const std::string oggNamedMp3 = (songs / "really-ogg.mp3").string();
  // The tone is made under an .ogg name and then renamed, so the extension is wrong and only the
  // bytes tell the format.
  std::filesystem::rename(Song("tone.ogg"), oggNamedMp3);
  ASSERT_TRUE(Save().Save("Songs", {missing, fake, oggNamedMp3}));
  BootMenu();
  Tap("MusicButton");
  EXPECT_THAT(Log(), HasSubstr("gone.mp3 is not a file that can be played"));
  EXPECT_EQ(Text("SongTitle"), "");
  EXPECT_TRUE(Tune().holdsTune());
  EXPECT_EQ(Text("Row0/Title"), "gone.mp3");

  // Next moves on from row 0 although its song never played, so a failed song still counts as the
  // current place.
  Tap("NextButton");
  EXPECT_THAT(Log(), HasSubstr("fake.mp3 could not be loaded"));
  EXPECT_TRUE(Tune().holdsTune());
  Tap("NextButton");
  EXPECT_EQ(Text("SongTitle"), "really-ogg.mp3");
  EXPECT_TRUE(Stream().IsPlaying());
  EXPECT_TRUE(Tune().songsHold());
}

TEST_F(MusicPlayerTest, ADamagedSaveFileIsKeptAsideAndTheMusicButtonOpensThePicker) {
  testsupport::WriteFile(Save().file(), "{\"Songs\": [\"/music/a.mp3\"");
  BootMenu();
  EXPECT_THAT(Session().MusicsLinks, IsEmpty());
  EXPECT_THAT(Log(), HasSubstr("is unreadable"));
  EXPECT_EQ(testsupport::ReadFile(Save().file().string() + ".unreadable"),
            "{\"Songs\": [\"/music/a.mp3\"");
  Tap("MusicButton");
  EXPECT_TRUE(IsActive("MusicBrowserPanel"));
  EXPECT_FALSE(IsActive("MusicPanel"));
}

}  // namespace
