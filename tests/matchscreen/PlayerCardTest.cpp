// The in-match player card: the player's own figures, the opponent's drawn ones stored once per
// match, the refusals for the other seats, and the friend request.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "matchscreen/MatchScreenFixture.h"
#include "matchscreen/UserProfilegamplay.h"
#include "platform/Vibration.h"
#include "support/NamedCase.h"

namespace {

// Opens the player card from a seat and compares its texts with the preferences behind them. Seat
// 1 shows the player's stored record; the online opponent at seat 3 shows figures drawn when the
// match scene starts and kept in preferences, which is why the card and the rank panel agree and
// reopening changes nothing. Other seats and modes get a toast and a vibration instead. The
// drawing and the percentage arithmetic are static functions, tested at the end without a scene.
class PlayerCardTest : public testsupport::MatchScreenFixture {
 protected:
  // Boots the launcher only to reach the preferences, stores the values and shuts down again. They
  // outlive the game, so the match scene finds them from its first frame.
  void BootWithRecord(const std::vector<std::pair<const char*, int>>& values, const char* session) {
    Boot("Launcher");
    for (const auto& [key, value] : values) Prefs().SetInt(key, value);
    TearDown();
    BootMatch(session);
  }
  std::string Card(const char* label) {
    return Text(std::string("UserProfilePanel/Card/") + label);
  }
  int Pulses() { return platform::Vibration::Get().pulses(); }
};

TEST_F(PlayerCardTest, ThePlayersCardShowsTheRecord) {
  BootWithRecord(
      {{"Coins", 12500}, {"TotalCoins", 1234567}, {"GamesPlayed", 3}, {"GamesWon", 1}, {"Rank", 4}},
      kComputer);
  Prefs().SetString("PlayerName", "Ada");
  Tap("Seat1/ProfileButton");
  ASSERT_TRUE(IsActive("UserProfilePanel"));
  EXPECT_EQ(Card("MyName"), "Ada");
  EXPECT_EQ(Card("CurrentMoney"), "12,500");
  EXPECT_EQ(Card("TotalCoins"), "1,234,567");
  EXPECT_EQ(Card("GamesPlayed"), "3");
  EXPECT_EQ(Card("GamesWon"), "1");
  // An exact third would end in 3. In single precision 1/3 times 100 is about 33.333336, which
  // seven digits write as 33.33334.
  EXPECT_EQ(Card("WinRate"), "33.33334%");
  EXPECT_EQ(Card("Rank"), "4");
  EXPECT_FALSE(IsActive("UserProfilePanel/Card/FriendRequest"));
  Tap("UserProfilePanel/Card/CloseButton");
  EXPECT_FALSE(IsActive("UserProfilePanel"));
}

TEST_F(PlayerCardTest, WinRatesReadAsTheCardWritesThem) {
  // No games played must give 0% and not a division by zero.
  EXPECT_EQ(UserProfilegamplay::WinRateText(0, 0), "0%");
  EXPECT_EQ(UserProfilegamplay::WinRateText(3, 1), "33.33334%");
  EXPECT_EQ(UserProfilegamplay::WinRateText(4, 2), "50%");
  EXPECT_EQ(UserProfilegamplay::WinRateText(7, 7), "100%");
}

TEST_F(PlayerCardTest, TheOpponentsFiguresAreDrawnOncePerMatchAndAgreeWithTheRankPanel) {
  BootMatch(kOnline);
  Advance(0.5);
  const int rank = Pref("OtherPlayerRank");
  EXPECT_GT(Pref("Othertotalmoneyrand"), 0);
  EXPECT_EQ(Text("Seat3/RankPanel/RankText"), std::to_string(rank));
  Tap("Seat3/ProfileButton");
  ASSERT_TRUE(IsActive("UserProfilePanel"));
  EXPECT_TRUE(IsActive("UserProfilePanel/Card/FriendRequest"));
  const std::string total = Card("TotalCoins"), games = Card("GamesPlayed");
  EXPECT_EQ(Card("Rank"), std::to_string(rank));
  // Closing and reopening must show the stored figures again, not a new draw.
  Tap("UserProfilePanel/Card/CloseButton");
  Tap("Seat3/ProfileButton");
  EXPECT_EQ(Card("TotalCoins"), total);
  EXPECT_EQ(Card("GamesPlayed"), games);
  // Remembered here because the next boot overwrites the preference.
  const int drawn = Pref("Othertotalmoneyrand");
  TearDown();

  BootMatch(kComputer);
  EXPECT_NE(Pref("Othertotalmoneyrand"), drawn) << "every match scene draws afresh";
}

// The name belongs to the NamedCase base, so it comes first and in its own braces in the list
// below.
struct RefusedSeat : testsupport::NamedCase {
  const char* session;
  int seat;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one PlayerCardTest already has.
class PlayerCardRefusalTest : public PlayerCardTest,
                              public ::testing::WithParamInterface<RefusedSeat> {};

TEST_P(PlayerCardRefusalTest, OtherSeatsAreRefusedWithAVibration) {
  BootMatch(GetParam().session);
  auto* cards = game_->engine().scenes.FindObjectOfType<UserProfilegamplay>();
  ASSERT_NE(cards, nullptr);
  // The vibration object is shared and may have counted pulses before, so only the difference is
  // checked.
  const int pulses = Pulses();
  // Called directly and not through a button, so the refusal is tested whatever the seat offers to
  // tap.
  cards->LoadProfile(GetParam().seat);
  Frame();
  EXPECT_FALSE(IsActive("UserProfilePanel"));
  EXPECT_EQ(Text("NativeToast"), "You are not in Online Mode! :)");
  EXPECT_EQ(Pulses() - pulses, 2) << "the refusal pattern";
}

// Seat 2 is refused even in an online match, and seat 3 is refused as soon as the match is not
// online.
INSTANTIATE_TEST_SUITE_P(
    Seats, PlayerCardRefusalTest,
    ::testing::Values(RefusedSeat{{"seat 2 online"}, "playercount=4,isbot=1,isOnlinneMode=1", 2},
                      RefusedSeat{{"seat 4 local"}, "playercount=4", 4},
                      RefusedSeat{{"seat 3 computer"}, "playercount=2,isbot=1,botSelectedNum=1", 3},
                      RefusedSeat{{"seat 3 local"}, "playercount=2", 3}),
    testsupport::CaseName());

TEST_F(PlayerCardTest, TheFriendRequestPretendsAndStaysSent) {
  BootMatch(kOnline);
  Tap("Seat3/ProfileButton");
  Tap("UserProfilePanel/Card/FriendRequest/FriendRequestButton");
  auto* cards = game_->engine().scenes.FindObjectOfType<UserProfilegamplay>();
  EXPECT_FALSE(cards->friendrequestbutton->interactable);
  // The text has not changed at 1.9 and has at 2.1, while the button is disabled from the moment
  // of the tap.
  Advance(1.9);
  EXPECT_EQ(Text("UserProfilePanel/Card/FriendRequest/FriendRequestButton/Text"), "Add Friend");
  Advance(0.2);
  EXPECT_EQ(Text("UserProfilePanel/Card/FriendRequest/FriendRequestButton/Text"), "Request Sent");
  EXPECT_EQ(Text("NativeToast"), "Request Sent :)");
}

TEST(OpponentFiguresTest, DrawnFiguresKeepTheirBands) {
  // The fixed seed repeats the same 2000 draws on every run.
  engine::Random random(99);
  for (int draw = 0; draw < 2000; ++draw) {
    const auto figures = UserProfilegamplay::DrawOpponent(random);
    ASSERT_GE(figures.total, 200'000);
    ASSERT_LT(figures.total, 50'000'000);
    ASSERT_LE(figures.current * 100, figures.total * 59);
    // Rounding down to a whole coin loses up to 99 in these hundredths, hence the slack of 100.
    // For a total of 200,001, 30% is 60,000.3 and becomes 60,000: 6,000,000 against 6,000,030 -
    // 100.
    ASSERT_GE(figures.current * 100, figures.total * 30 - 100);
    // The richer the opponent, the more games. Upper limits belong to their band: exactly
    // 1,000,000 allows 30 to 49 games, one coin more 80 to 119.
    const auto [least, most] = figures.total <= 1'000'000    ? std::pair{30, 49}
                               : figures.total <= 5'000'000  ? std::pair{80, 119}
                               : figures.total <= 10'000'000 ? std::pair{150, 199}
                                                             : std::pair{200, 299};
    ASSERT_GE(figures.games, least);
    ASSERT_LE(figures.games, most);
    // Both divisions round down: 45 games at a ratio of 50 give 2250, so 22 games won and rank 7.
    ASSERT_EQ(figures.won, figures.games * figures.winRatio / 100);
    ASSERT_EQ(figures.rank, figures.games * figures.winRatio / 300);
  }
}

TEST(OpponentFiguresTest, CurrentCoinsAreComputedBeyond32Bits) {
  // 49,999,999 × 59 is past INT32_MAX; in 32 bits it wraps negative.
  EXPECT_EQ(UserProfilegamplay::PercentOf(49'999'999, 59), 29'499'999);
  // 24,000,000 / 100: a product that fits 32 bits and divides evenly, as the plain case beside the
  // large one.
  EXPECT_EQ(UserProfilegamplay::PercentOf(800'000, 30), 240'000);
}

}  // namespace
