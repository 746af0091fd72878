// The finish panels and the prize of each kind of match, paid once.
#include <gtest/gtest.h>

#include "matchscreen/MatchScreenFixture.h"
#include "record/MatchSession.h"
#include "support/NamedCase.h"

namespace {

// Boots a match of one kind, ends it with WinWith for a chosen seat, then compares the finish
// panel's texts and the stored numbers with what that kind of match pays. Seat 1 is the player,
// and in a two-player match seat 3 is the opponent. Stored numbers that matter are set after the
// boot and before the win, so that the payment is the only change measured.
class MatchEndTest : public testsupport::MatchScreenFixture {};

TEST_F(MatchEndTest, AnOnlineWinPaysTwiceTheFeeAGemASpinAndAWinOnce) {
  BootMatch("playercount=2,isbot=1,isOnlinneMode=1,betamount=2500");
  Prefs().SetInt("Coins", 100);
  WinWith(1);
  EXPECT_TRUE(IsActive("FinishPanelOnline"));
  EXPECT_EQ(Text("WinstatusOnline"), "You Won");
  EXPECT_EQ(Text("WinnerNameonline"), "User");
  EXPECT_EQ(Text("WinnerBetCoinsonline"), "5,000");
  // The prize is twice the fee, 2 x 2500 = 5000, on top of the 100 set above. TotalCoins ends at
  // 2500, half the prize.
  EXPECT_EQ(Pref("Coins"), 5100);
  EXPECT_EQ(Pref("TotalCoins"), 2500);
  EXPECT_EQ(Pref("Gems"), 1);
  EXPECT_EQ(Pref("SpinnerTurns"), 2);  // one before, as every record starts
  EXPECT_EQ(Pref("GamesWon"), 1);
  EXPECT_TRUE(record::Session().GameFinished);

  // Ending the match again must neither pay nor count the win a second time.
  Gui().ShowMatchEnd(1);  // a second end event
  EXPECT_EQ(Pref("Coins"), 5100);
  EXPECT_EQ(Pref("GamesWon"), 1);
}

TEST_F(MatchEndTest, AnOnlineLossShowsTheOpponentsPrizeAndPaysNothing) {
  BootMatch("playercount=2,isbot=1,isOnlinneMode=1,betamount=2500");
  Prefs().SetInt("Coins", 100);
  WinWith(3);
  EXPECT_EQ(Text("WinstatusOnline"), "You Lose");
  EXPECT_EQ(Text("WinnerNameonline"), Match().OpponentName());
  EXPECT_EQ(Text("LooserNameonline"), "User");
  // The panel shows what the winner receives, here the opponent, while the player's 100 coins stay
  // untouched.
  EXPECT_EQ(Text("WinnerBetCoinsonline"), "5,000");
  EXPECT_EQ(Pref("Coins"), 100);
  EXPECT_EQ(Pref("GamesWon"), 0);
}

// winsBefore is the stored count before this match. The match itself adds one, and a spin is due
// when the new count is a multiple of three.
struct ComputerWinCase : testsupport::NamedCase {
  int winsBefore;
  int spinsAdded;
};

class ComputerWinTest : public MatchEndTest,
                        public ::testing::WithParamInterface<ComputerWinCase> {};

TEST_P(ComputerWinTest, EveryThirdComputerWinAddsASpin) {
  const ComputerWinCase& c = GetParam();
  BootMatch(kComputer);
  Prefs().SetInt("GamesWon", c.winsBefore);
  // A record starts with one spin, so it is cleared to let the final value equal the spins added.
  Prefs().SetInt("SpinnerTurns", 0);
  Prefs().SetInt("Coins", 0);
  Prefs().SetInt("TotalCoins", 0);
  WinWith(1);
  EXPECT_TRUE(IsActive("FinishPanelOffline"));
  EXPECT_EQ(Text("WinstatusOffline"), "You Won");
  // This label carries the prize after offline matches too, despite its name.
  EXPECT_EQ(Text("WinnerBetCoinsonline"), "1,000");
  EXPECT_EQ(Text("LooserNameOffline"), Match().OpponentName());
  EXPECT_EQ(Pref("Coins"), 1000);
  EXPECT_EQ(Pref("TotalCoins"), 500) << "a computer win counts half toward the total";
  EXPECT_EQ(Pref("GamesWon"), c.winsBefore + 1);
  EXPECT_EQ(Pref("SpinnerTurns"), c.spinsAdded);
}

// Counts of 0 and 1 become 1 and 2 and add nothing; 2 becomes 3 and adds the spin.
INSTANTIATE_TEST_SUITE_P(Wins, ComputerWinTest,
                         ::testing::Values(ComputerWinCase{"first win", 0, 0},
                                           ComputerWinCase{"second win", 1, 0},
                                           ComputerWinCase{"third win", 2, 1}),
                         testsupport::CaseName());

TEST_F(MatchEndTest, AComputerWinIsTheComputersAndPaysNothing) {
  BootMatch(kComputer);
  WinWith(3);
  EXPECT_EQ(Text("WinstatusOffline"), "You Lose");
  EXPECT_EQ(Text("WinnerNameOffline"), Match().OpponentName());
  // The prize reads 0 when the computer wins, unlike an online loss, where the opponent's prize is
  // shown.
  EXPECT_EQ(Text("WinnerBetCoinsonline"), "0");
  EXPECT_EQ(Pref("Coins"), 0);
}

// winner and loser are the exact texts expected on the finish panel when the given seat wins.
struct LocalWinCase : testsupport::NamedCase {
  int seat;
  const char* winner;
  const char* loser;
};

class LocalWinTest : public MatchEndTest, public ::testing::WithParamInterface<LocalWinCase> {};

TEST_P(LocalWinTest, ALocalMatchNamesItsWinnerAndPaysNothing) {
  const LocalWinCase& c = GetParam();
  // With neither a bot nor the online mode in the session, all four seats are local.
  BootMatch("playercount=4");
  WinWith(c.seat);
  // Whichever local seat wins, the panel congratulates it; it does not speak for seat 1 alone.
  EXPECT_EQ(Text("WinstatusOffline"), "You Won");
  EXPECT_EQ(Text("WinnerNameOffline"), c.winner);
  EXPECT_EQ(Text("LooserNameOffline"), c.loser);
  EXPECT_EQ(Text("WinnerBetCoinsonline"), "0");
  EXPECT_EQ(Pref("Coins"), 0);
  EXPECT_EQ(Pref("GamesWon"), 0);
}

// The loser's label depends on the winner: seat 4 winning names the player as the loser, while the
// player winning names the other three together.
INSTANTIATE_TEST_SUITE_P(Seats, LocalWinTest,
                         ::testing::Values(LocalWinCase{"fourth seat", 4, "Player 4", "User"},
                                           LocalWinCase{"the player", 1, "User",
                                                        "Remaining Players"}),
                         testsupport::CaseName());

}  // namespace
