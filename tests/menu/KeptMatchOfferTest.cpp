// The kept match through the real menu and match screen: a match stopped at any moment is
// offered at the next start and resumes at its last move, a computer match is charged and paid
// once, and decided, left, restarted, online and damaged matches are never offered.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "engine/Application.h"
#include "match/OfflineGameController.h"
#include "match/PathObject.h"
#include "match/PawnController.h"
#include "match/rules/MovePriority.h"
#include "match/rules/Offer.h"
#include "match/rules/TurnCycle.h"
#include "menu/MenuHarness.h"
#include "record/PrefKeys.h"
#include "support/LogCapture.h"
#include "support/NamedCase.h"

namespace {

namespace fs = std::filesystem;

constexpr double kResultDisplay = 0.46;
constexpr double kMoveShown = 1.2;  // the walk, the slide and the turn pass

// What the match was when it stopped, settled as the match screen would have settled it a moment
// later: a pending turn pass made, a throw not yet offered offered.
struct LiveMatch {
  rules::MatchState state;
  rules::MatchDie die;
  std::vector<rules::PlayedThrow> history;
  uint64_t seed = 0;
};

LiveMatch Settled(const OfflineGameController& match) {
  LiveMatch live{match.state(), match.die(), match.history(), match.seed()};
  rules::MatchState& state = live.state;
  if (state.phase == rules::Phase::kAwaitMove && state.highlightedBits == 0) {
    const rules::OfferResult offer = rules::HightlightPawn(state);
    if (offer.move.moved) live.history.back().pawn = offer.move.pawn;
  }
  if (state.phase == rules::Phase::kTurnPassPending) rules::PassTurn(state);
  return live;
}

int PawnsHome(const rules::MatchState& state, int seat) {
  return std::popcount(rules::OfSeat(state.winnerBits, seat));
}

class KeptMatchTest : public testsupport::MenuHarness {
 public:
  OfflineGameController& Match() {
    auto* match = game_->engine().scenes.FindObjectOfType<OfflineGameController>();
    EXPECT_NE(match, nullptr);
    return *match;
  }
  const rules::MatchState& State() { return Match().state(); }

  void StartLocalMatch() {
    BootMenu();
    Tap("LocalButton");
    Tap("TwoPlayersButton");
    EnterMatch();
  }
  void StartComputerMatch() {
    BootMenu();
    Tap("ComputerButton");
    Tap("HardButton");
    Tap("ComputerPlayButton");
    EnterMatch();
  }
  void EnterMatch() {
    Advance(kMatchStart);
    ASSERT_EQ(ActiveScene(), "GameOffline");
  }

  // The seat to act throws `face` as a tap on its die does, and its result display runs.
  void Throw(int face) {
    ASSERT_TRUE(Match().ForceNextThrows({face}));
    Match().RollDice(State().PlayerTurnNum - 1);
    Advance(kResultDisplay);
  }
  void Move(int seat, int pawn) {
    Match().PawnsOf(seat)[pawn]->MakePawnMove();
    Advance(kMoveShown);
  }
  void Wait(double seconds) { Advance(seconds); }

  // One frame of a player who throws the moment it may and plays the move priority's pawn; the
  // local player's faces come from `faceFor` when it is given.
  void PlayFrame(const std::function<int()>& faceFor = {}) {
    const rules::MatchState& state = State();
    const int seat = state.PlayerTurnNum;
    if (!Match().ComputerSeat(seat) && state.winner == 0) {
      if (rules::CanThrow(state, seat)) {
        if (faceFor) {
          ASSERT_TRUE(Match().ForceNextThrows({faceFor()}));
        }
        Match().RollDice(seat - 1);
      } else if (state.phase == rules::Phase::kAwaitMove && state.highlightedBits != 0) {
        if (const int pawn = rules::ChoosePawnByPriority(state, seat); pawn != rules::kNoPawn)
          Match().PawnsOf(seat)[pawn]->MakePawnMove();
      }
    }
    Frame();
  }

  bool Kept() { return Prefs().HasKey(record::kKeptMatch.name); }

 protected:
  // What a kill leaves behind: the store's files as they stand on disk at this moment, while the
  // match runs; none of the game's teardown reaches them.
  const testsupport::TempDir& StoreAsItStands() {
    const fs::path running = folders_.empty() ? dataDir_.path() : folders_.back()->path();
    const auto& copy = *folders_.emplace_back(std::make_unique<testsupport::TempDir>());
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal"})
      if (fs::exists(running / file)) fs::copy_file(running / file, copy / file);
    return copy;
  }

  // The next start of the game on `data`, from its splash screen to its home screen with the
  // start-up advert closed; `beforeMenu` runs once the program is up, before the menu starts.
  void StartAgainOn(const testsupport::TempDir& data,
                    const std::function<void()>& beforeMenu = {}) {
    driver_.reset();
    game_.reset();
    app::GameOptions options = HeadlessOptions("Splash");
    options.dataDir = data.path();
    BootWith(options);
    if (beforeMenu) beforeMenu();
    Advance(2 * kLoadingScreen);
    if (IsActive("InterstitialPanel/CloseAdButton")) Tap("InterstitialPanel/CloseAdButton");
    Advance(1);
  }

  void Resume() {
    ASSERT_TRUE(IsActive("ResumePanel"));
    Tap("ResumePanel/ResumeButton");
    EnterMatch();
    Frame();
  }

  void ExpectResumedAs(const LiveMatch& live) {
    EXPECT_EQ(State(), live.state);
    EXPECT_EQ(Match().die(), live.die);
    EXPECT_EQ(Match().history(), live.history);
    EXPECT_EQ(Match().seed(), live.seed);
  }

  // The data folders of later starts, each the store a kill left behind; the last one is in use.
  std::vector<std::unique_ptr<testsupport::TempDir>> folders_;
};

struct MomentCase : testsupport::NamedCase {
  std::function<void(KeptMatchTest&)> playTo;
};

class KilledAtMoment : public KeptMatchTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(KilledAtMoment, ResumesAtTheLastMove) {
  StartLocalMatch();
  GetParam().playTo(*this);
  const LiveMatch live = Settled(Match());
  const auto& killed = StoreAsItStands();
  StartAgainOn(killed);
  Resume();
  ExpectResumedAs(live);
  // The pawns stand where the state has them and the seat to act has its turn.
  for (int pawnIndex = 0; pawnIndex < rules::kPawns; ++pawnIndex) {
    PawnController* pawn = Match().PawnByIndex(pawnIndex);
    if (!live.state.SeatInPlay(rules::SeatOf(pawnIndex)) || live.state.Pawn(pawnIndex).ishome)
      continue;
    const int square =
        rules::Board::Square(rules::SeatOf(pawnIndex), live.state.Pawn(pawnIndex).TotalStepsCount);
    const engine::Vec2 centre = pawn->Path[live.state.Pawn(pawnIndex).TotalStepsCount]->Position();
    const engine::Vec2 at = pawn->gameObject().rect().anchoredPosition;
    EXPECT_EQ(at.y, centre.y) << "pawn " << pawnIndex << " on square " << square;
    EXPECT_EQ(pawn->highlightMarker->activeSelf(), live.state.Pawn(pawnIndex).highlighted);
  }
  const int seat = live.state.PlayerTurnNum;
  EXPECT_EQ(Match().Dice[seat - 1]->interactable, live.state.phase == rules::Phase::kAwaitThrow);
  EXPECT_TRUE(IsActive("Seat" + std::to_string(seat) + "/Dice"));
}

// Frame counts drawn once from a fixed generator: moments nobody picked by hand.
std::vector<int> RandomFrames() {
  std::mt19937 generator(2026);
  std::uniform_int_distribution<int> frame(1, 4000);
  return {frame(generator), frame(generator), frame(generator)};
}

MomentCase AtFrame(const char* name, int which) {
  return {{name}, [which](KeptMatchTest& at) {
            for (int frame = 0; frame < RandomFrames()[which]; ++frame) at.PlayFrame();
          }};
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledAtMoment,
    ::testing::Values(
        MomentCase{{"before any throw"}, [](KeptMatchTest&) {}},
        MomentCase{{"thrown, not yet offered"},
                   [](KeptMatchTest& at) {
                     ASSERT_TRUE(at.Match().ForceNextThrows({6}));
                     at.Match().RollDice(0);
                     at.Wait(0.1);
                     ASSERT_EQ(at.State().highlightedBits, 0);
                   }},
        MomentCase{{"mid-turn after a throw, no move yet"},
                   [](KeptMatchTest& at) {
                     at.Throw(6);
                     ASSERT_EQ(at.State().phase, rules::Phase::kAwaitMove);
                   }},
        MomentCase{{"after a capture"},
                   [](KeptMatchTest& at) {
                     // Seat 1's pawn walks to index 30, seat 3's lands on it four squares out.
                     for (const auto& [face, pawn] : std::vector<std::pair<int, int>>{{6, 0},
                                                                                      {6, 0},
                                                                                      {5, -1},
                                                                                      {2, -1},
                                                                                      {6, 0},
                                                                                      {6, 0},
                                                                                      {5, -1},
                                                                                      {2, -1},
                                                                                      {2, -1},
                                                                                      {6, 0},
                                                                                      {4, -1}}) {
                       const int seat = at.State().PlayerTurnNum;
                       at.Throw(face);
                       if (pawn >= 0) at.Move(seat, pawn);
                       at.Wait(kMoveShown);
                     }
                     ASSERT_TRUE(at.State().Pawn(1, 0).ishome) << "seat 1's pawn was captured";
                   }},
        MomentCase{{"after a six, its bonus throw pending"},
                   [](KeptMatchTest& at) {
                     at.Throw(6);
                     at.Move(1, 0);
                     ASSERT_EQ(at.State().PlayerTurnNum, 1);
                     ASSERT_EQ(at.State().MytempSixes, 1);
                   }},
        MomentCase{{"near the end"},
                   [](KeptMatchTest& at) {
                     for (int frame = 0; frame < 200000; ++frame) {
                       const rules::MatchState& state = at.State();
                       if (PawnsHome(state, 1) == 3 || PawnsHome(state, 3) == 3) break;
                       at.PlayFrame();
                     }
                     ASSERT_EQ(at.State().winner, 0);
                     ASSERT_TRUE(PawnsHome(at.State(), 1) == 3 || PawnsHome(at.State(), 3) == 3);
                   }},
        AtFrame("random frame A", 0), AtFrame("random frame B", 1), AtFrame("random frame C", 2)),
    testsupport::CaseName{});

// Faces that carry the local player's pawns home quickly: a pawn's exact remainder when one is
// in reach, sixes otherwise, never a third six in a row.
int WinningFace(const rules::MatchState& state) {
  for (int pawn = 0; pawn < rules::kPawnsPerSeat; ++pawn) {
    const rules::PawnRecord record = state.Pawn(1, pawn);
    const int left = rules::kEndIndex - record.TotalStepsCount;
    if (!record.ishome && !record.Winner && left >= 1 && left <= 5) return left;
  }
  return state.MytempSixes < 2 ? 6 : 5;
}

TEST_F(KeptMatchTest, AResumedComputerMatchIsChargedOnceAndPaysOnce) {
  StartComputerMatch();
  EXPECT_EQ(Prefs().GetInt("Coins"), 4500);
  for (int frame = 0; frame < 900; ++frame) PlayFrame([this] { return WinningFace(State()); });
  const auto& killed = StoreAsItStands();
  StartAgainOn(killed);
  Resume();
  EXPECT_EQ(Prefs().GetInt("Coins"), 4500) << "no fee for going on";
  EXPECT_EQ(Prefs().GetInt("GamesPlayed"), 1);
  for (int frame = 0; frame < 200000 && State().winner == 0; ++frame)
    PlayFrame([this] { return WinningFace(State()); });
  ASSERT_EQ(State().winner, 1);
  EXPECT_EQ(Prefs().GetInt("Coins"), 5500);
  EXPECT_EQ(Prefs().GetInt("GamesWon"), 1);
  EXPECT_FALSE(Kept());

  const auto& afterWin = StoreAsItStands();
  StartAgainOn(afterWin);
  EXPECT_FALSE(IsActive("ResumePanel")) << "a won match is never offered";
  EXPECT_EQ(Prefs().GetInt("Coins"), 5500);
}

TEST_F(KeptMatchTest, ALostOrLocalWonMatchIsNotOfferedEither) {
  StartLocalMatch();
  for (int frame = 0; frame < 200000 && State().winner == 0; ++frame) PlayFrame();
  ASSERT_NE(State().winner, 0);
  EXPECT_FALSE(Kept());
}

struct LeavingCase : testsupport::NamedCase {
  const char* button;
};

class LeavingTest : public KeptMatchTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, ForgetsTheMatchForGood) {
  StartComputerMatch();
  Throw(6);
  ASSERT_TRUE(Kept());
  const std::string before = Prefs().GetString(record::kKeptMatch.name);
  Tap("PauseButton");
  Tap(std::string("PausePanel/") + GetParam().button);
  // The computer goes on while the scene changes; nothing of it is kept again.
  for (int frame = 0; frame < 60 && ActiveScene() == "GameOffline" && Kept(); ++frame) Frame();
  EXPECT_FALSE(Kept());
  Advance(kMatchStart);
  if (ActiveScene() == "GameOffline") {
    EXPECT_EQ(Match().throws(), 0) << "the restarted match is a new one";
    EXPECT_NE(Prefs().GetString(record::kKeptMatch.name), before);
  } else {
    EXPECT_FALSE(Kept());
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTest,
                         ::testing::Values(LeavingCase{{"Restart"}, "RestartButton"},
                                           LeavingCase{{"Menu"}, "MenuButton"}),
                         testsupport::CaseName{});

TEST_F(KeptMatchTest, ClosingTheWindowKeepsTheMatch) {
  StartLocalMatch();
  Throw(6);
  const std::string kept = Prefs().GetString(record::kKeptMatch.name);
  engine::App().Quit();
  Frame();
  driver_.reset();
  game_.reset();
  auto store = engine::PreferenceStore::Open(dataDir_.path()).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString(record::kKeptMatch.name), kept);
}

TEST_F(KeptMatchTest, AnOnlineMatchIsNeverKeptNorOverwritesAKeptOne) {
  StartLocalMatch();
  Throw(6);
  const std::string local = Prefs().GetString(record::kKeptMatch.name);
  driver_.reset();
  game_.reset();
  app::GameOptions options = HeadlessOptions("GameOffline");
  options.session = "playercount=2,isbot=1,isOnlinneMode=1";
  BootWith(options);
  Frame();
  for (int frame = 0; frame < 1200; ++frame) PlayFrame();
  ASSERT_GT(Match().throws(), 0);
  EXPECT_EQ(Prefs().GetString(record::kKeptMatch.name), local);
}

TEST_F(KeptMatchTest, DiscardForgetsTheMatch) {
  StartLocalMatch();
  Throw(6);
  const auto& killed = StoreAsItStands();
  StartAgainOn(killed);
  ASSERT_TRUE(IsActive("ResumePanel"));
  EXPECT_EQ(Text("ResumePanel/Summary"), "Pass & Play, 2 players: 1 throw played");
  Tap("ResumePanel/DiscardButton");
  EXPECT_FALSE(IsActive("ResumePanel"));
  EXPECT_FALSE(Kept());
}

struct DamagedCase : testsupport::NamedCase {
  std::string tape;
  std::string logged;
};

class DamagedKeptMatch : public KeptMatchTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedKeptMatch, IsDiscardedWithALogLine) {
  BootMenu();
  ASSERT_TRUE(Prefs().SetString(record::kKeptMatch.name, GetParam().tape));
  const auto& damaged = StoreAsItStands();
  std::optional<testsupport::LogCapture> log;
  StartAgainOn(damaged, [&log] { log.emplace(); });
  EXPECT_FALSE(IsActive("ResumePanel"));
  EXPECT_FALSE(Kept());
  const std::vector<std::string> warnings = log->Lines("warning");
  const std::string expected = "the kept match is discarded: " + GetParam().logged;
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
    return line.find(expected) == 0;
  })) << ::testing::PrintToString(warnings);
}

constexpr const char* kTapeHead =
    "pawnvale match tape 1\nplayers 2\nmode local\ncomputer -\nopponent 0\nbet 0\nseed 1\n"
    "throws\n";

INSTANTIATE_TEST_SUITE_P(
    Tapes, DamagedKeptMatch,
    ::testing::Values(
        DamagedCase{{"cut off"}, "pawnvale match tape 1\nplayers 2\n", "line 3: \"mode\" expected"},
        DamagedCase{{"a pawn that cannot move"},
                    kTapeHead + std::string("1 3 0 forced\n"),
                    "throw 1 (seat 1, 3): nothing may move, the tape moves pawn 0"},
        DamagedCase{{"an online match"},
                    "pawnvale match tape 1\nplayers 2\nmode online\ncomputer -\nopponent 3\n"
                    "bet 250\nseed 1\nthrows\n",
                    "an online match"}),
    testsupport::CaseName{});

}  // namespace
