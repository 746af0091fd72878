// Starting matches from the menu: the fees and their checks, one stake per start, the buttons
// during the wait, the offline refusal, the city selector and the opponent search.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "menu/CityDataOnline.h"
#include "menu/MenuHarness.h"
#include "support/NamedCase.h"

namespace {

// The selector opens at city 0, so after OpenCities the number of StepUp taps is the index of the
// city reached: StepUp(2) shows City2.
class MatchStartTest : public testsupport::MenuHarness {
 protected:
  void OpenCities() {
    Tap("OnlineButton");
    Advance(kLoadingScreen);
  }
  void StepUp(int times) {
    for (int i = 0; i < times; ++i) Tap("PlusButton");
  }
};

struct ComputerFeeCase : testsupport::NamedCase {
  int coins;
  // Whether the coins cover the fee of 500, and so whether the match scene is reached at all.
  bool starts;
};

class ComputerFeeTest : public MatchStartTest,
                        public ::testing::WithParamInterface<ComputerFeeCase> {};

TEST_P(ComputerFeeTest, TheComputerFeeIsTakenOnlyWhenThereAreEnoughCoins) {
  const ComputerFeeCase& c = GetParam();
  BootMenu();
  SetCoins(c.coins);
  // Read before the taps, so the check is on the increase and not on an absolute count.
  const int played = Prefs().GetInt("GamesPlayed", 0);
  Tap("ComputerButton");
  Tap("HardButton");
  Tap("ComputerPlayButton");
  // Checked before the wait for the match, because the fee is due at the press: 5000 becomes 4500,
  // 500 becomes 0 and 499 stays 499.
  EXPECT_EQ(Coins(), c.starts ? c.coins - 500 : c.coins);
  EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), played + (c.starts ? 1 : 0));
  EXPECT_EQ(IsActive("NotenoughcoinsPanel"), !c.starts);
  // The refused case waits just as long, so a match that started late in spite of the refusal
  // would be seen as a change of scene.
  Advance(kMatchStart);
  EXPECT_EQ(ActiveScene(), c.starts ? "GameOffline" : "Launcher");
  if (c.starts) {
    EXPECT_EQ(Session().playercount, 2);
    EXPECT_TRUE(Session().isbot);
    EXPECT_FALSE(Session().isOnlinneMode);
    // The Hard button is stored as 2; the Pro button, used in a later test, as 3.
    EXPECT_EQ(Session().botSelectedNum, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Balances, ComputerFeeTest,
                         ::testing::Values(ComputerFeeCase{"plenty", 5000, true},
                                           ComputerFeeCase{"exactly the fee", 500, true},
                                           ComputerFeeCase{"one coin short", 499, false}),
                         testsupport::CaseName());

struct CityFeeCase : testsupport::NamedCase {
  // Steps up from the cheapest city, which is 0.
  int city;
  int coins;
  bool staked;
};

class CityFeeTest : public MatchStartTest, public ::testing::WithParamInterface<CityFeeCase> {};

TEST_P(CityFeeTest, ACityIsStakedOnlyWithItsWholeFee) {
  const CityFeeCase& c = GetParam();
  BootMenu();
  SetCoins(c.coins);
  OpenCities();
  StepUp(c.city);
  Tap("BetPlayButton");
  // Each staked case holds exactly its city's fee, so the coins double as the fee: 2500 coins at
  // city 2 give a stake of 2500 and leave 0. A staked case with coins to spare would need a fee
  // field of its own.
  const int fee = c.staked ? c.coins : 0;
  EXPECT_EQ(Coins(), c.coins - fee);
  EXPECT_EQ(Session().betamount, fee);
  EXPECT_EQ(IsActive("FishPanel"), c.staked);
}

INSTANTIATE_TEST_SUITE_P(Balances, CityFeeTest,
                         ::testing::Values(CityFeeCase{"first city exactly", 0, 250, true},
                                           CityFeeCase{"first city one short", 0, 249, false},
                                           CityFeeCase{"third city exactly", 2, 2500, true},
                                           CityFeeCase{"third city one short", 2, 2499, false}),
                         testsupport::CaseName());

TEST_F(MatchStartTest, APressRepeatedDuringTheWaitStakesOnceAndTheButtonsAreDisabled) {
  BootMenu();
  Tap("ComputerButton");
  Tap("ComputerPlayButton");
  EXPECT_FALSE(Interactable("ComputerPlayButton"));
  EXPECT_FALSE(Interactable("EasyButton"));
  // The repeated press goes to the driver directly and gets its frame by hand. Had it been charged
  // too, the balance would be 4000 and the count 2.
  driver_->Tap("ComputerPlayButton");
  Frame();
  EXPECT_EQ(Coins(), 4500);
  EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), 1);
  // Called by hand to end the first game, so that BootMenu starts another on the same stored
  // balance: the second half begins at 4500, not 5000. The framework calls TearDown again after
  // the test, so it has to bear repeated calls.
  TearDown();

  BootMenu();
  OpenCities();
  Tap("BetPlayButton");
  EXPECT_FALSE(Interactable("BetPlayButton"));
  driver_->Tap("BetPlayButton");
  Frame();
  EXPECT_EQ(Coins(), 4500 - 250) << "the fee is taken once per match started";
}

TEST_F(MatchStartTest, OfflineTheOnlineButtonRefusesAndTakesNothing) {
  BootMenu(true, true);
  Tap("OnlineButton");
  EXPECT_EQ(Text("Toast"), "Connect to the Internet :(");
  EXPECT_TRUE(IsActive("internetnotconnectedImage"));
  EXPECT_TRUE(IsActive("Modeselectpanel"));
  // Long enough for the bet panel to have come up through the loading screen, so its absence means
  // a refusal and not a delay.
  Advance(kLoadingScreen);
  EXPECT_FALSE(IsActive("OnlinePlaceBetPanel"));
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Session().betamount, 0);
}

TEST_F(MatchStartTest, TheCitySelectorStaysWithinItsCitiesAndStartsAgainAtTheCheapest) {
  BootMenu();
  OpenCities();
  EXPECT_FALSE(Interactable("MinusButton"));
  EXPECT_EQ(Text("City0/Prize"), "500");
  EXPECT_EQ(Text("City0/Fee"), "Entry Fee: 250");
  // The cities run from 0 to 10, so ten steps reach the last one, where the plus button has to go
  // dead.
  StepUp(10);
  EXPECT_TRUE(IsActive("City10"));
  EXPECT_EQ(Text("City10/Prize"), "50M");
  EXPECT_EQ(Text("City10/Fee"), "Entry Fee: 25M");
  EXPECT_FALSE(Interactable("PlusButton"));
  Tap("MinusButton");
  EXPECT_TRUE(Interactable("PlusButton"));
  EXPECT_TRUE(IsActive("City9"));
  // Leaves with city 9 selected, so that opening the selector again shows whether the choice was
  // reset.
  Back();
  OpenCities();
  EXPECT_TRUE(IsActive("City0"));
  EXPECT_FALSE(IsActive("City9"));
}

TEST_F(MatchStartTest, AnEmptyPlayersRangeDrawsItsOneValue) {
  BootMenu();
  // The upper bound is left out of the draw: 700 to 701 holds just 700, while 700 to 700 holds
  // nothing and falls back to the lower bound.
  EXPECT_EQ(CityDataOnline::DrawBelow(700, 700), 700);
  EXPECT_EQ(CityDataOnline::DrawBelow(700, 701), 700);
}

TEST_F(MatchStartTest, TheSearchInventsAnOpponentMarksTheSessionAndStartsTheMatch) {
  BootMenu();
  OpenCities();
  StepUp(1);
  Tap("BetPlayButton");
  Advance(5 + kLoadingScreen);
  ASSERT_TRUE(IsActive("OnlinePlayerFinderPanel"));
  // The panel shows what can be won, twice the stake of 500 at city 1.
  EXPECT_EQ(Text("BetAmoutn"), "1K");
  EXPECT_TRUE(IsActive("SearchAnim2"));
  // -1 lies outside both ranges checked below, so a value from 0 up must have been written by this
  // search and not left by an earlier one.
  Prefs().SetInt("OnlinePlayerNum", -1);
  Prefs().SetInt("badgeOther", -1);
  // The badge is read just after the search animation ends; the opponent's number is read 3 s
  // later.
  Advance(8.1);
  EXPECT_FALSE(IsActive("SearchAnim2"));
  const int badge = Prefs().GetInt("badgeOther", -1);
  EXPECT_GE(badge, 0);
  EXPECT_LE(badge, 25);
  Advance(3);
  const int opponent = Prefs().GetInt("OnlinePlayerNum", -1);
  EXPECT_GE(opponent, 0);
  // Both bounds are included, which allows 240 opponents, and likewise 26 badges above.
  EXPECT_LE(opponent, 239);
  EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), 1);
  EXPECT_TRUE(Session().isOnlinneMode);
  EXPECT_TRUE(Session().isbot);
  EXPECT_EQ(Session().playercount, 2);
  EXPECT_EQ(Session().betamount, 500);
  EXPECT_EQ(Coins(), 4500);
  Advance(kMatchStart);
  EXPECT_EQ(ActiveScene(), "GameOffline");
}

TEST_F(MatchStartTest, GamesPlayedAtItsTopStaysThereWhateverMatchStarts) {
  // The largest 32-bit value: counting one more match would overflow, so the count has to stay
  // where it is.
  constexpr int kTop = std::numeric_limits<int32_t>::max();
  const std::vector<std::pair<std::string, std::function<void()>>> starts{
      {"computer",
       [&] {
         Tap("ComputerButton");
         Tap("HardButton");
         Tap("ComputerPlayButton");
       }},
      {"online",
       [&] {
         OpenCities();
         Tap("BetPlayButton");
         // The waits of the search test above added up, 29.1 s, by which time an online match has
         // been counted.
         Advance(5 + kLoadingScreen + 8.1 + 3);
       }},
  };
  for (const auto& [name, start] : starts) {
    BootMenu();
    Prefs().SetInt("GamesPlayed", kTop);
    start();
    EXPECT_EQ(Prefs().GetInt("GamesPlayed", 0), kTop) << name;
    EXPECT_LT(Coins(), 5000) << name << ": the match did start";
    // Ends this game so that the next pass boots its own.
    TearDown();
  }
}

TEST_F(MatchStartTest, ASecondMenuStartKeepsOneSessionAndTheChosenComputer) {
  BootMenu();
  // Taken before the scene is loaded again, so comparing the pointers shows that the session
  // object is reused and not replaced.
  AdsManager* session = AdsManager::Instance();
  Tap("ComputerButton");
  Tap("ProButton");
  game_->engine().scenes.LoadScene("Launcher");
  Advance(kLoadingScreen);
  EXPECT_EQ(AdsManager::Instance(), session);
  EXPECT_EQ(Session().botSelectedNum, 3);
}

}  // namespace
