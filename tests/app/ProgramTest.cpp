// The game program as a user starts it: options, data folders, scripts and screenshots.
#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <regex>

#include "engine/InstanceLock.h"
#include "engine/PictureFile.h"
#include "engine/PreferenceStore.h"
#include "support/Files.h"
#include "support/Program.h"
#include "support/TempDir.h"

namespace {

using testsupport::ReadFile;
using testsupport::RunGame;
using testsupport::TempDir;
using testsupport::WriteFile;

// Starts the game program through RunGame, with a temporary data folder where one is needed, and
// judges it by exit code, printed output and the files it leaves. A test that needs a special
// starting state, such as a held lock, a blocked store or garbage in place of the database,
// prepares the folder before the run. Logs, pictures and stores are read once RunGame has
// returned.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ProgramTest, AShortHeadlessRunDrawsAndWritesAScreenshot) {
  TempDir dir;
  const auto shot = dir / "s.png";
  const auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run-for", "2",
                            "--screenshot", shot.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto picture = engine::ReadPicture(shot);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 540);
  EXPECT_EQ(picture->height, 960);
  size_t differing = 0;
  // Counts the pixels unlike the first one. A blank frame gives 0, while a 540 by 960 picture has
  // 518,400 pixels and needs more than 129,600 that differ.
  for (uint32_t p : picture->pixels) differing += p != picture->pixels.front();
  EXPECT_GT(differing, picture->pixels.size() / 4) << "the frame is mostly one colour";
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
  EXPECT_TRUE(Contains(ReadFile(dir / "pawnvale.log"), "first frame drawn"));
}

TEST(ProgramTest, BadCommandLinesAreNamed) {
  TempDir dir;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--no-such-option"}, "--no-such-option"},
      {{"--headless", "--data-dir", dir.path().string(), "--start-scene", "Moon"},
       "no scene \"Moon\""},
      {{"--headless", "--data-dir", dir.path().string(), "--session", "playercount=x"},
       "playercount"},
      {{"--headless", "--data-dir", dir.path().string(), "--safe-area", "1,2"}, "--safe-area"},
      {{"--run-for", "soon"}, "--run-for"},
  };
  for (const auto& [args, expected] : cases) {
    const auto run = RunGame(args);
    EXPECT_NE(run.exitCode, 0) << args.front();
    EXPECT_TRUE(Contains(run.output, expected)) << args.front() << " printed: " << run.output;
  }
}

TEST(ProgramTest, NumbersOutOfRangeOrNotFiniteAreRefusedByName) {
  TempDir dir;
  const std::vector<std::string> base{"--headless", "--data-dir", dir.path().string()};
  // 1e999 is well formed but beyond the largest double, about 1.8e308, so it is out of range,
  // while nan and inf are refused as not finite. Twenty nines exceed the largest 64-bit number.
  // For the seed of 120,000 ones only the start of the echoed value is compared.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--run-for", "nan"}, "--run-for: \"nan\" is not a finite number"},
      {{"--run-for", "inf"}, "--run-for: \"inf\" is not a finite number"},
      {{"--run-for", "1e999"}, "--run-for: \"1e999\" is out of range"},
      {{"--seed", "-1"}, "--seed: \"-1\" is not a number"},
      {{"--seed", "99999999999999999999"}, "--seed: \"99999999999999999999\" is out of range"},
      {{"--seed", std::string(120000, '1')}, "--seed: \"111"},
      {{"--seed", ""}, "--seed: \"\" is empty"},
      {{"--safe-area", "nan,nan,nan,nan"}, "--safe-area"},
      {{"--safe-area", "0,inf,0,0"}, "--safe-area"},
  };
  for (const auto& [extra, expected] : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    // With 0 seconds to run, a bad value that was wrongly accepted shows up as a failed row
    // instead of a game that keeps running. The --run-for rows already bring the option
    // themselves.
    if (extra.front() != "--run-for") args.insert(args.end(), {"--run-for", "0"});
    const auto run = RunGame(args);
    EXPECT_NE(run.exitCode, 0) << expected << " printed: " << run.output;
    EXPECT_TRUE(Contains(run.output, expected)) << expected << " printed: " << run.output;
    // A refusal must not echo a huge value in full: even the 120,000-digit seed has to stay under
    // 300 bytes of output.
    EXPECT_LT(run.output.size(), 300u) << run.output.substr(0, 300);
  }
}

TEST(ProgramTest, AnInterruptedRunClosesTheStoreAndExitsWithTheSignal) {
  struct Case {
    std::vector<std::string> run;
    int signal;
    int exitCode;
    std::string said;
  };
  TempDir scripts;
  const auto script = scripts / "long.txt";
  WriteFile(script, "expect-active Canvas\nwait 3600\nquit\n");
  // The exit codes are 128 plus the signal number: 15 for SIGTERM gives 143, 2 for SIGINT gives
  // 130. An empty text is found in any output, so the rows without a script are judged by exit
  // code and log alone.
  const Case cases[] = {
      {{"--script", script.string()}, SIGTERM, 143, "long.txt: interrupted at line 2"},
      {{"--script", script.string()}, SIGINT, 130, "interrupted at line 2"},
      {{"--run-for", "3600"}, SIGINT, 130, ""},
      {{"--run-for", "3600"}, SIGTERM, 143, ""},
      {{"--start-scene", "GameOffline", "--all-seats-computer", "--run-until-match-end"},
       SIGTERM,
       143,
       ""},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that "first frame drawn" and "stopped cleanly" can only come
    // from this run's log.
    TempDir dir;
    std::vector<std::string> args{"--headless", "--data-dir", dir.path().string()};
    args.insert(args.end(), c.run.begin(), c.run.end());
    testsupport::ProgramSetup interrupt;
    interrupt.signal = c.signal;
    interrupt.readyFile = dir / "pawnvale.log";
    interrupt.readyText = "first frame drawn";
    const auto run = RunGame(args, interrupt);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.run.front() << " printed: " << run.output;
    EXPECT_TRUE(Contains(run.output, c.said)) << run.output;
    EXPECT_TRUE(Contains(ReadFile(dir / "pawnvale.log"), "stopped cleanly")) << c.run.front();
  }
}

TEST(ProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  // On Linux /dev/full can be opened but fails each write as if the disk were full, so the error
  // arises in writing the picture and not in finding its path.
  WriteFile(dir / "shot.txt", "screenshot /dev/full\n");
  const std::vector<std::string> runs[] = {
      {"--run-for", "0", "--screenshot", "/dev/full"},
      {"--script", (dir / "shot.txt").string()},
  };
  for (const auto& extra : runs) {
    std::vector<std::string> args{"--headless", "--data-dir", dir.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto run = RunGame(args);
    EXPECT_EQ(run.exitCode, 1) << extra.front() << " printed: " << run.output;
    EXPECT_TRUE(Contains(run.output, "screenshot")) << run.output;
  }
}

TEST(ProgramTest, TheLogKeepsTheLastRunAndTheOneBefore) {
  TempDir dir;
  // It takes three runs to show that a log is dropped: after the third, 303 is the current log,
  // 202 the one before, and 101 must be gone.
  for (const char* seed : {"101", "202", "303"}) {
    const auto run = RunGame(
        {"--headless", "--data-dir", dir.path().string(), "--seed", seed, "--run-for", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  const std::string last = ReadFile(dir / "pawnvale.log");
  const std::string before = ReadFile(dir / "pawnvale.log.1");
  EXPECT_TRUE(Contains(last, "seed 303")) << last;
  EXPECT_FALSE(Contains(last, "seed 202")) << last;
  EXPECT_TRUE(Contains(before, "seed 202")) << before;
  EXPECT_FALSE(Contains(before, "seed 101")) << before;
}

TEST(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
  TempDir dir;
  // The test process plays the first copy: the lock stays in held until the test ends, so it
  // covers the whole run below.
  auto held = engine::InstanceLock::Acquire(dir.path());
  ASSERT_TRUE(held.lock.has_value());
  // Counted after the lock is taken, so a file made by locking is in both counts. The empty braces
  // build the end iterator.
  const auto before = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  const auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run-for", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.output, "already running")) << run.output;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), before);
}

TEST(ProgramTest, AnUnusableDataFolderIsAClearErrorNotACrash) {
  TempDir dir;
  // No folder can be created beneath a regular file, whatever the user's rights, so this fails for
  // root as well.
  WriteFile(dir / "plain-file", "x");
  const auto run = RunGame(
      {"--headless", "--data-dir", (dir / "plain-file" / "data").string(), "--run-for", "0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.output, "plain-file")) << run.output;
}

TEST(ProgramTest, AStoreThatCannotBeWrittenStopsTheGameBeforeItPlays) {
  TempDir dir;
  {
    // Leaves a real database with coins in it and closes it at the end of the block, before a
    // folder takes the name of its shm file.
    auto store = engine::PreferenceStore::Open(dir.path()).store;
    ASSERT_TRUE(store && store->SetInt("Coins", 4500));
  }
  // Unwritable for root too: SQLite falls back to reading the wal-index it cannot write.
  std::filesystem::create_directory(dir / "prefs.sqlite-shm");
  // Read before the run, so that the last check can show byte for byte that the refused store was
  // left as it was.
  const std::string bytes = ReadFile(dir / "prefs.sqlite");
  const auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run-for", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Contains(run.output, (dir / "prefs.sqlite").string() + " cannot be read and written"))
      << run.output;
  EXPECT_FALSE(Contains(ReadFile(dir / "pawnvale.log"), "scene")) << "the game never started";
  EXPECT_TRUE(ReadFile(dir / "prefs.sqlite") == bytes);
}

TEST(ProgramTest, AnUnreadableStoreIsKeptAsideAndTheGameStarts) {
  TempDir dir;
  // The text lacks the header that SQLite expects at the start of a database, so the file is
  // rejected as such and not taken for an empty store.
  const std::string garbage = "this is not a database at all, just bytes \x01\x02\x03";
  WriteFile(dir / "prefs.sqlite", garbage);
  const auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run-for", "0.5"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFile(dir / "prefs.sqlite.corrupt"), garbage);
  const std::string log = ReadFile(dir / "pawnvale.log");
  EXPECT_TRUE(Contains(log, "prefs.sqlite.corrupt")) << log;
}

TEST(ProgramTest, ScriptsPassFailAndReportTheLine) {
  TempDir dir;
  // The script sends preferences through the store and back, enters a two-player match and leaves
  // it by the pause panel, which the back command brings up. Each wait-until-active stands before
  // steps that need a screen which may not be there yet.
  WriteFile(
      dir / "good.txt",
      "set-pref FirstTime 1\nset-pref Coins 12\nexpect-pref Coins 12\nset-pref PlayerName \"Ada\"\n"
      "expect-pref PlayerName \"Ada\"\nwait-until-active LocalButton 20\ntap CloseAdButton\n"
      "expect-text CoinsText \"12\"\n"
      "tap LocalButton\ntap TwoPlayersButton\nwait-until-active Seat1/Dice 20\nwait 0.1\nback\n"
      "expect-active PausePanel\nscreenshot " +
          (dir / "shot.png").string() +
          "\ntap PausePanel/MenuButton\nwait-until-active LocalButton 20\nquit\n");
  WriteFile(dir / "bad.txt", "set-pref Coins 12\n# comment\nexpect-pref Coins 13\n");
  WriteFile(dir / "typo.txt", "wait 1\nclick Button\n");
  // The three scripts share one data folder. bad.txt sets Coins itself, so the 12 it reports does
  // not depend on good.txt having run.
  const auto data = (dir / "data").string();
  const auto good =
      RunGame({"--headless", "--data-dir", data, "--script", (dir / "good.txt").string()});
  EXPECT_EQ(good.exitCode, 0) << good.output;
  EXPECT_TRUE(engine::ReadPicture(dir / "shot.png").has_value());
  const auto bad =
      RunGame({"--headless", "--data-dir", data, "--script", (dir / "bad.txt").string()});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(Contains(bad.output, "bad.txt:3: expect-pref Coins 13: expected 13, saw 12"))
      << bad.output;
  const auto typo =
      RunGame({"--headless", "--data-dir", data, "--script", (dir / "typo.txt").string()});
  EXPECT_NE(typo.exitCode, 0);
  EXPECT_TRUE(Contains(typo.output, "typo.txt:2: unknown command \"click\"")) << typo.output;
}

}  // namespace

// Though outside the unnamed namespace, this test can use TempDir and RunGame, because names
// declared there are visible in the rest of the file.
TEST(ProgramTest, AMatchRunToItsEndPrintsTheWinnerAndExits) {
  TempDir dir;
  const auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--seed", "5",
                            "--start-scene", "GameOffline", "--session", "playercount=3",
                            "--all-seats-computer", "--run-until-match-end"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Three players are seated, so the winner must be 1, 2 or 3. The regex needs a name of its own,
  // since the iterators keep a pointer to it.
  const std::regex line("winner: [123] throws: [0-9]+\n");
  // Counts the matches in the whole output: other lines are allowed, but a missing or repeated
  // winner line fails.
  const auto lines = std::distance(std::sregex_iterator(run.output.begin(), run.output.end(), line),
                                   std::sregex_iterator());
  EXPECT_EQ(lines, 1) << run.output;
}
