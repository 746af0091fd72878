// The tournament screens: the cards' figures, a join that costs nothing, the bracket's fifteen
// steps to a winner and the tournament number downloaded from a loopback server.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "menu/MenuHarness.h"
#include "menu/TournamentButton.h"
#include "menu/TournamentUsers.h"
#include "platform/WebDownload.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/NamedCase.h"

namespace {

// Seconds between two steps of the bracket. A full run takes fifteen: eight seat the entrants,
// four decide the quarter-finals, two the semi-finals and one the final.
constexpr double kStep = 1.5;
constexpr std::array<const char*, 4> kQuarterFinals = {"QuaterFinal1", "QuaterFinal2",
                                                       "QuaterFinal3", "QuaterFinal4"};

// The tests tap their way from the home panel to a card and its bracket, then let the clock run
// the steps. Everything in the bracket is read by the name of its box and by the seat, First or
// Second, so the helpers below only build paths.
class TournamentTest : public testsupport::MenuHarness {
 protected:
  // From the home panel to the bracket of the cup on card `card`.
  void Join(int card) {
    Tap("TournamentButton");
    Tap("Cup" + std::to_string(card));
    Tap("JoinButton");
  }
  TournamentUsers& Bracket() {
    return *driver_->Find("TournamentUsersPanel").object->GetComponent<TournamentUsers>();
  }
  // For box Final and seat First this reads Final/FirstBadge/Name/Text.
  std::string Name(const std::string& box, const char* seat) {
    return Text(box + "/" + seat + "Badge/Name/Text");
  }
  std::string Rank(const std::string& box, const char* seat) {
    return Text(box + "/" + seat + "Badge/Rank/Text");
  }
  bool Shown(const std::string& box, const char* seat, const char* part) {
    return IsActive(box + "/" + seat + "Badge/" + part);
  }
  std::string Status(const std::string& box) { return Text(box + "/Status/Text"); }
};

TEST(TournamentButtonTest, TheFeeIsAnEighthOfTheTotalAndThePrizeSixEighths) {
  TournamentButton card;
  // The division comes first and drops the remainder: 100 / 8 is 12, and six times 12 is 72, not
  // 75. A total of 7 gives a fee of zero and so no prize either.
  for (const auto& [total, fee, prize] :
       {std::array<int64_t, 3>{8000, 1000, 6000}, {100, 12, 72}, {7, 0, 0}}) {
    card.TotalPrize = static_cast<int>(total);
    EXPECT_EQ(card.EntryFee(), fee) << total;
    EXPECT_EQ(card.Prize(), prize) << total;
  }
  // The largest int divided by eight is 268435455, and six times that is 1610612730. Multiplying
  // by six before dividing would leave the range of a 32-bit integer.
  card.TotalPrize = 2147483647;
  EXPECT_EQ(card.Prize(), int64_t{268435455} * 6) << "the prize does not wrap";
}

TEST_F(TournamentTest, ACardShowsItsFiguresAndJoiningTakesNothingAndStartsNoMatch) {
  BootMenu();
  Tap("TournamentButton");
  Frame();
  EXPECT_EQ(Text("Cup0/Prize"), "6,000");
  EXPECT_EQ(Text("Cup0/EntryFees"), "1,000");
  // The number of players varies, so only its range is checked; 400 itself is excluded.
  const int players = std::stoi(Text("Cup0/Players"));
  EXPECT_GE(players, 120);
  EXPECT_LT(players, 400);
  Tap("Cup1");
  EXPECT_EQ(Prefs().GetInt("TournamentAmount", 0), 5000) << "the card's entry fee is recorded";
  // The fee equals all the coins the player has, so a charge on joining would leave zero and could
  // not go unnoticed.
  EXPECT_EQ(Text("TournamentJoinPanel/CurrentCoins"), "Current Coins : 5,000");
  EXPECT_EQ(Text("TournamentJoinPanel/EntryFee"), "Entry Fee : 5,000");
  EXPECT_EQ(Text("TournamentJoinPanel/WinPrize"), "Prize Amount : 30,000");
  Tap("JoinButton");
  EXPECT_TRUE(IsActive("TournamentUsersPanel"));
  EXPECT_FALSE(IsActive("TournamentSelectionPanel"));
  EXPECT_EQ(Text("WinnerAmount"), "30,000");
  // Thirty seconds are twenty steps, more than the whole bracket needs, so neither the fee nor a
  // prize has moved the coins by its end.
  Advance(30);
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(ActiveScene(), "Launcher");
  Back();
  EXPECT_TRUE(IsActive("TournamentSelectionPanel")) << "back from the bracket to the list";
  Back();
  EXPECT_TRUE(IsActive("Modeselectpanel"));
}

TEST_F(TournamentTest, ADiamondCardOnlySaysItIsComing) {
  BootMenu();
  Tap("TournamentButton");
  Tap("Cup3");
  EXPECT_FALSE(IsActive("TournamentJoinPanel"));
  EXPECT_EQ(Text("Toast"), "Coming Soon!!!");
}

TEST_F(TournamentTest, FifteenStepsRunTheBracketToOneWinnerAndThenNothingChanges) {
  BootMenu();
  Join(0);
  // Half a step in, at 0.75 seconds, no entrant is seated yet. The offset keeps later looks clear
  // of the moment a step happens.
  Advance(kStep / 2);  // looks between two steps from here on
  for (const char* box : kQuarterFinals) {
    EXPECT_EQ(Status(box), "Searching");
    EXPECT_TRUE(Shown(box, "First", "Searching"));
  }
  EXPECT_EQ(Status("SemiFinal1"), "Waiting");
  EXPECT_EQ(Status("Final"), "Waiting");

  // Now at 2.25 seconds, just one step has run and it seats one entrant.
  Advance(kStep);
  EXPECT_EQ(Name("QuaterFinal1", "First"), "Mira");
  EXPECT_EQ(Rank("QuaterFinal1", "First"), "5");
  EXPECT_FALSE(Shown("QuaterFinal1", "First", "Searching"));
  EXPECT_TRUE(Shown("QuaterFinal1", "Second", "Searching"));
  // Seven more steps fill the remaining seats, two to a quarter-final.
  Advance(7 * kStep);
  const std::array<std::string, 8> ranks = {"5", "7", "9", "10", "22", "40", "27", "29"};
  for (size_t box = 0; box < kQuarterFinals.size(); ++box) {
    EXPECT_EQ(Status(kQuarterFinals[box]), "In progress");
    // Ranks are listed by box and then by seat, so the third quarter-final takes entries 4 and 5,
    // which are 22 and 40.
    EXPECT_EQ(Rank(kQuarterFinals[box], "First"), ranks[2 * box]);
    EXPECT_EQ(Rank(kQuarterFinals[box], "Second"), ranks[2 * box + 1]);
    EXPECT_FALSE(Shown(kQuarterFinals[box], "First", "Searching"));
    EXPECT_FALSE(Shown(kQuarterFinals[box], "Second", "Searching"));
  }
  EXPECT_EQ(Name("SemiFinal1", "First"), "") << "eight steps seat the entrants only";

  Advance(kStep);
  EXPECT_EQ(Status("QuaterFinal1"), "Finished");
  EXPECT_EQ(Status("SemiFinal1"), "Waiting");
  const std::string semiFirst = Name("SemiFinal1", "First");
  // The winner is drawn, so either entrant of the first quarter-final may move up.
  EXPECT_TRUE(semiFirst == "Mira" || semiFirst == "Tomas") << semiFirst;
  // The two values must differ: exactly one seat is marked as the winner.
  EXPECT_NE(Shown("QuaterFinal1", "First", "Won"), Shown("QuaterFinal1", "Second", "Won"));
  // The tenth step decides the second quarter-final, which fills the other seat of the first
  // semi-final and lets it begin.
  Advance(kStep);
  EXPECT_EQ(Status("SemiFinal1"), "In Progress");
  // Steps 11 to 14 decide the other two quarter-finals and then both semi-finals, leaving only the
  // final open.
  Advance(4 * kStep);
  EXPECT_EQ(Status("SemiFinal2"), "Finished");
  EXPECT_EQ(Status("Final"), "In Progress");
  EXPECT_FALSE(Bracket().finalDecided());

  Advance(kStep);
  ASSERT_TRUE(Bracket().finalDecided());
  EXPECT_EQ(Status("Final"), "Finished");
  const bool firstWon = Shown("Final", "First", "Won");
  EXPECT_NE(firstWon, Shown("Final", "Second", "Won"));
  const char* winner = firstWon ? "First" : "Second";
  EXPECT_EQ(Text("WinnerName"), Name("Final", winner));
  EXPECT_EQ(Text("WinnerRank/Text"), Rank("Final", winner));
  EXPECT_TRUE(IsActive("WinnerRank"));

  const std::string decided = Text("WinnerName");
  // Extra steps are forced by hand and then left to the clock, since neither way may draw the
  // final again.
  for (int extra = 0; extra < 10; ++extra) Bracket().addPlayernow();
  Advance(10 * kStep);
  EXPECT_EQ(Text("WinnerName"), decided) << "a decided final stays decided";
  EXPECT_EQ(Shown("Final", "First", "Won"), firstWon);
}

TEST_F(TournamentTest, WithNoAddressNoRequestIsMade) {
  BootMenu();
  Join(0);
  Advance(1);
  // The download service does not exist until something asks for it, so null shows that the
  // bracket never did.
  EXPECT_EQ(game_->engine().FindService<platform::WebDownload>(), nullptr);
  EXPECT_EQ(Text("TournamnetNum"), "No. ----");
}

struct NumberCase : testsupport::NamedCase {
  const char* path;
  const char* shown;   // what the label shows afterwards
  const char* logged;  // a part of the warning; empty for none
};

class TournamentNumberTest : public TournamentTest,
                             public ::testing::WithParamInterface<NumberCase> {
 protected:
  testsupport::LoopbackServer server;
};

TEST_P(TournamentNumberTest, OnlyATrimmedNumberReachesTheLabel) {
  // The line break and the space around this number must be trimmed away before it is shown.
  server.Serve("/good", " 4711\r\n");
  server.Stall("/slow");
  // A body of 1048576 digits would pass as a number, so it has to be refused for its length.
  server.Serve("/huge", std::string(1 << 20, '9'));
  server.Serve("/words", "<html>4711</html>");
  server.Serve("/empty", "  \n");
  const NumberCase& c = GetParam();
  BootMenu();
  // The address is stored before joining, so that the bracket finds it when it opens.
  Prefs().SetString("TournamentNumberAddress", server.Address(c.path));
  // A short limit lets the stalled transfer give up quickly.
  Bracket().numberLimits.timeoutSeconds = 0.3;
  testsupport::LogCapture log;
  Join(0);
  // Waiting ends the transfer, but its result only reaches the label on a frame, so one has to
  // follow.
  platform::WebDownload::Get().WaitForTransfers();
  Frame();
  EXPECT_EQ(Text("TournamnetNum"), c.shown);
  const auto warnings = log.Lines("warning");
  // An empty text marks the case that succeeds; the others must give exactly one warning that
  // names the reason.
  if (*c.logged) {
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
  } else {
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Bracket().TorunamentNumberFromWeb, "4711");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TournamentNumberTest,
    ::testing::Values(NumberCase{"Good", "/good", "4711", ""},
                      NumberCase{"Slow", "/slow", "No. ----", "not downloaded"},
                      NumberCase{"Huge", "/huge", "No. ----", "longer than 64 bytes"},
                      NumberCase{"NotANumber", "/words", "No. ----", "not a plain number"},
                      NumberCase{"Blank", "/empty", "No. ----", "not a plain number"}),
    testsupport::CaseName());

}  // namespace
