// Replays on the real match screen: a finished match of every kind is kept, and its replay ends
// on the same board with the same winner, writes nothing to the record, and steps back and
// forward onto the same positions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "match/MatchFixture.h"
#include "match/rules/MatchReplay.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "record/MatchSession.h"
#include "replays/ReplayFile.h"
#include "replays/ReplayPlayer.h"
#include "replays/ReplaysScreen.h"
#include "support/Files.h"
#include "support/NamedCase.h"

namespace {

// Every row of the preference store's file, as text.
std::map<std::string, std::string> StoreRows(const std::filesystem::path& dataDir) {
  // Stays empty if the file cannot be opened or queried. Two failed reads would therefore compare
  // equal, so a test should check that its first snapshot is not empty.
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  // Opened read-only on a connection of its own, so taking a snapshot cannot change what it
  // compares.
  if (sqlite3_open_v2((dataDir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_exec(
        db, "SELECT key, value FROM prefs",
        [](void* out, int, char** values, char**) {
          (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] =
              values[1] ? values[1] : "";
          // Any other value would make sqlite3_exec stop after this row.
          return 0;
        },
        &rows, nullptr);
  }
  // Also called when opening failed, because SQLite usually hands back a handle even then, and
  // closing a null one does nothing.
  sqlite3_close(db);
  return rows;
}

struct KindCase : testsupport::NamedCase {
  const char* session;
};

// Plays a live match, then replays it from the file it was saved to. PlayLive has to come first,
// since OpenReplay takes the newest entry. OpenReplay also sets player_, which PlayUntil and the
// tests use without a check.
class ReplaySceneTest : public testsupport::MatchFixture {
 protected:
  // Plays the match of `session` to its end, every seat by the computer's move priority.
  void PlayLive(const std::string& session) {
    BootMatch(session, true);
    // At most 432,000 frames, which is two hours at 60 frames a second. The loop ends as soon as
    // there is a winner.
    for (int frame = 0; frame < 2 * 3600 * 60 && State().winner == 0; ++frame) Frame();
    ASSERT_NE(State().winner, 0) << "no winner after two hours of play";
    // Lets the end of the match run its course before a test reads the replays file or the store.
    Advance(1);
  }

  std::filesystem::path ReplaysPath() {
    return engine::App().persistentDataPath() / std::string(replays::ReplayFile::kFileName);
  }

  std::string NewestSaved() {
    const replays::ReplayFile::Loaded loaded = replays::ReplayFile(ReplaysPath()).Load();
    return loaded.entries.empty() ? "" : loaded.entries.front();
  }

  // Loads the match screen with the newest saved match as its replay.
  void OpenReplay() {
    const std::string text = NewestSaved();
    const replays::SavedMatchReading reading = replays::ReadSavedMatch(text);
    ASSERT_TRUE(reading.match) << reading.error;
    // The session has to carry the replay before the scene loads, because the same scene serves
    // live matches and only the session tells them apart.
    replays::ReplaysScreen::HandToSession(*reading.match, text, record::Session());
    game_->engine().scenes.LoadScene("GameOffline");
    Frame();
    Frame();
    // The live match's controller went with the scene that was replaced, so both pointers are
    // looked up afresh in the new one.
    controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
    player_ = game_->engine().scenes.FindObjectOfType<replays::ReplayPlayer>();
    ASSERT_NE(controller_, nullptr);
    ASSERT_NE(player_, nullptr);
    // An empty text means that the player accepted the saved match.
    ASSERT_EQ(player_->damage(), "");
  }

  // Runs the replay until it has shown `throws` throws, or it stops.
  void PlayUntil(int throws) {
    // Gives up without a failure after 216,000 frames, an hour at 60 a second, so callers check
    // shown() themselves.
    for (int frame = 0; frame < 3600 * 60 && player_->shown() < throws; ++frame) Frame();
  }

  replays::ReplayPlayer* player_ = nullptr;
};

class EveryKindOfMatch : public ReplaySceneTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryKindOfMatch, IsKeptAndItsReplayEndsOnTheSameBoardWritingNothing) {
  PlayLive(GetParam().session);
  // Kept as copies, because opening the replay loads a new match in place of this one.
  const rules::MatchState live = State();
  const std::vector<rules::PlayedThrow> history = Match().history();
  const std::string saved = NewestSaved();
  const replays::SavedMatchReading reading = replays::ReadSavedMatch(saved);
  ASSERT_TRUE(reading.match) << reading.error;
  EXPECT_EQ(reading.match->winner, live.winner);
  EXPECT_EQ(reading.match->tape.throws, history);

  // Taken after the live match has been paid and saved but before the replay opens, so any
  // difference later is the replay's doing.
  const std::map<std::string, std::string> storeBefore = StoreRows(dataDir_.path());
  const std::string replaysBefore = testsupport::ReadFile(ReplaysPath());
  ASSERT_FALSE(storeBefore.empty());
  OpenReplay();
  player_->NextSpeed();
  player_->NextSpeed();
  EXPECT_EQ(player_->speed(), 4);
  PlayUntil(player_->total());
  EXPECT_EQ(player_->shown(), player_->total());
  EXPECT_FALSE(player_->playing());
  EXPECT_EQ(State(), live) << "the replay's board is the live match's";
  EXPECT_EQ(Match().history(), history);
  EXPECT_FALSE(IsActive("FinishPanelOffline"));
  EXPECT_FALSE(IsActive("FinishPanelOnline"));
  // Gives a late payout or save time to happen before the files are compared.
  Advance(2);
  EXPECT_EQ(StoreRows(dataDir_.path()), storeBefore) << "the replay wrote to the record";
  EXPECT_EQ(testsupport::ReadFile(ReplaysPath()), replaysBefore) << "the replay was kept";
  // Replaying to the end must not mark the session as finished, as a live end might.
  EXPECT_FALSE(record::Session().GameFinished);
}

// The settings are session text, and each kind is played through the same live and replay path.
// The online case is played by the computer as well, with a fee of 500.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindOfMatch,
                         ::testing::Values(KindCase{"LocalTwo", "playercount=2"},
                                           KindCase{"LocalThree", "playercount=3"},
                                           KindCase{"LocalFour", "playercount=4"},
                                           KindCase{"Computer",
                                                    "playercount=2,isbot=1,botSelectedNum=2"},
                                           KindCase{"Online",
                                                    "playercount=2,isbot=1,isOnlinneMode=1,"
                                                    "betamount=500"}),
                         testsupport::CaseName{});

TEST_F(ReplaySceneTest, SteppingBackThenForwardLandsOnTheSamePosition) {
  PlayLive("playercount=3");
  const std::map<std::string, std::string> storeBefore = StoreRows(dataDir_.path());
  OpenReplay();
  PlayUntil(30);
  EXPECT_EQ(Text("ReplayPanel/PlayButton/Text"), "Pause");
  player_->TogglePlay();
  EXPECT_EQ(Text("ReplayPanel/PlayButton/Text"), "Play");
  // A paused replay may finish the throw in progress but not start another, so this normally runs
  // to its frame limit. The ten seconds of frames after it let the board settle before it is
  // compared.
  PlayUntil(32);  // the throw under way when paused ends, and nothing more
  for (int frame = 0; frame < 600; ++frame) Frame();
  // Read only now, because the throw that was under way may have raised the count above 30.
  const int at = player_->shown();
  ASSERT_GE(at, 30);
  const rules::MatchState there = State();
  EXPECT_EQ(StoreRows(dataDir_.path()), storeBefore) << "midway, the replay wrote to the record";
  const replays::SavedMatch saved = *replays::ReadSavedMatch(NewestSaved()).match;
  // ReplayTape works out the position after the first `at` throws from the rules alone, so the
  // screen is checked against a second source and not just against itself.
  EXPECT_EQ(there, rules::ReplayTape(saved.tape, static_cast<size_t>(at)).state);

  // Going back takes effect at once, so no frames run before the check. Going forward plays the
  // throw out, which is why the forward steps below are followed by PlayUntil.
  player_->StepBack();
  EXPECT_EQ(player_->shown(), at - 1);
  EXPECT_EQ(State(), rules::ReplayTape(saved.tape, static_cast<size_t>(at - 1)).state);
  player_->StepBack();
  EXPECT_EQ(player_->shown(), at - 2);
  player_->StepForward();
  PlayUntil(at - 1);
  player_->StepForward();
  PlayUntil(at);
  // Two further seconds of frames show that a forward step stops after its one throw and does not
  // set the replay playing again.
  for (int frame = 0; frame < 120; ++frame) Frame();
  EXPECT_EQ(player_->shown(), at);
  EXPECT_EQ(State(), there);
  EXPECT_FALSE(player_->playing());
}

TEST_F(ReplaySceneTest, AReplayEndPaysNothingAndShowsNoFinishPanelWhoeverWins) {
  PlayLive("playercount=2,isbot=1,botSelectedNum=1");
  OpenReplay();
  // Taken with the replay already open, so only the calls below can make a difference.
  const std::map<std::string, std::string> storeBefore = StoreRows(dataDir_.path());
  auto* gui = game_->engine().scenes.FindObjectOfType<GameGuiControllerOffline>();
  ASSERT_NE(gui, nullptr);
  // Calls the end of the match directly for a win by either seat, without playing the replay
  // through. In a live match this is where a finish panel or a reward could follow.
  for (int seat : {1, 3}) gui->ShowMatchEnd(seat);
  gui->LoadMainMenu();
  Advance(0.5);
  EXPECT_FALSE(IsActive("FinishPanelOffline"));
  EXPECT_FALSE(record::Session().RewardGiven);
  EXPECT_EQ(StoreRows(dataDir_.path()), storeBefore);
}

TEST_F(ReplaySceneTest, ASavedMatchTheRulesRefuseIsReportedAndNotPlayed) {
  PlayLive("playercount=2");
  std::string text = NewestSaved();
  // Seven is the length of "throws" and its line break, so this is the start of the first throw.
  // Five characters replace five, which leaves the rest of the text in place.
  const size_t throws = text.find("throws\n") + 7;
  text.replace(throws, 5, "3 6 0");  // seat 3 throws first
  // Read from the untouched entry, while the altered text is handed over beside it. The damage
  // reported below can therefore only come from the text.
  const replays::SavedMatch saved = *replays::ReadSavedMatch(NewestSaved()).match;
  replays::ReplaysScreen::HandToSession(saved, text, record::Session());
  game_->engine().scenes.LoadScene("GameOffline");
  // Long enough for throws to appear if the replay were played in spite of the damage.
  Advance(10);
  player_ = game_->engine().scenes.FindObjectOfType<replays::ReplayPlayer>();
  controller_ = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
  ASSERT_NE(player_, nullptr);
  EXPECT_NE(player_->damage().find("seat 1 is to act"), std::string::npos) << player_->damage();
  EXPECT_EQ(Text("ReplayPanel/StatusText"), "This replay is damaged and cannot be played");
  EXPECT_EQ(Match().throws(), 0);
  // The controls must not start a refused replay either, whether by a single step or by play.
  player_->StepForward();
  player_->TogglePlay();
  Advance(5);
  EXPECT_EQ(Match().throws(), 0);
}

TEST_F(ReplaySceneTest, LeavingAReplayLeavesNoReplayInTheSession) {
  PlayLive("playercount=2");
  OpenReplay();
  game_->engine().scenes.LoadScene("Splash");
  Frame();
  Frame();
  // A replay left behind would turn the next match into a replay too, and its writes to the record
  // would be refused.
  EXPECT_FALSE(record::Session().replay);
  // The same scene as the replay used, now loaded with no replay in the session, so it has to come
  // up as a live match.
  game_->engine().scenes.LoadScene("GameOffline");
  Frame();
  Frame();
  EXPECT_EQ(game_->engine().scenes.FindObjectOfType<replays::ReplayPlayer>(), nullptr)
      << "a live match has no replay controls";
}

}  // namespace
