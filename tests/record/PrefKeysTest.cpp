/*
 * Checks how typed keys reach the preference store: which key types the plain writer accepts, how
 * numbered names are spelled, and what a read gives for an absent, a stored or an overlong value.
 * The fixture opens a store in a scratch directory for each test. Tests use the typed accessors
 * and also go straight to the store by name, so that one way in checks the other.
 */
#include <gtest/gtest.h>

#include "engine/StoreTestSupport.h"
#include "record/PrefKeys.h"

namespace record {
namespace {

// True when Set(store, key, 1) compiles for the key type. The static_asserts below turn that into
// a build error if a balance key ever gains a plain setter.
template <typename Key>
concept DirectlyWritable = requires(engine::PreferenceStore& store, const Key& key) {
  Set(store, key, 1);
};
static_assert(DirectlyWritable<IntKey> && DirectlyWritable<NumberedIntKey>);
static_assert(!DirectlyWritable<BalanceKey>, "balances change only through the wallet");

class PrefKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = engine::PreferenceStore::Open(scratch_.path());
    ASSERT_TRUE(opened.store) << opened.error;
    store_ = std::move(opened.store);
  }
  engine::PreferenceStore& Store() { return *store_; }

 private:
  // Declared before store_, because members are destroyed in reverse order and the store has to
  // close before its directory goes.
  testsupport::TempDir scratch_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

TEST(PrefKeysNamesTest, NumberedKeysAppendTheDecimalNumberWithoutSeparator) {
  EXPECT_EQ(Numbered("GamesWon", 6), "GamesWon6");
  EXPECT_EQ(Numbered("BgNum", 0), "BgNum0");
  EXPECT_EQ(kGamesWonN(12).name, "GamesWon12");
  EXPECT_EQ(kBoardBuoughtN(4).name, "BoardBuought4");
  EXPECT_EQ(kGifNumNUnlocked(3).name, "GifNum3Unlocked");
  EXPECT_EQ(kGifNumNWatchVideo(13).name, "GifNum13WatchVideo");
}

TEST_F(PrefKeysTest, AccessorsReadWithTheRegistryDefault) {
  EXPECT_EQ(Get(Store(), kRank), 1);
  EXPECT_EQ(Get(Store(), kAppliedAvatar), -1);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 1);
  EXPECT_EQ(Get(Store(), kDiceNum), 1);
  EXPECT_EQ(Get(Store(), kDiceNumN(3)), 0);
  EXPECT_EQ(Get(Store(), kPlayerName), "User");
  EXPECT_FALSE(Has(Store(), kPlayerName)) << "the default is not written";
  // GetOr puts the caller's fallback in place of the registry default while the key is absent.
  EXPECT_EQ(GetOr(Store(), kCoins, 1000), 1000);
}

TEST_F(PrefKeysTest, AccessorsWriteUnderTheKeyName) {
  EXPECT_TRUE(Set(Store(), kGamesWonN(6), 1));
  EXPECT_EQ(Store().GetInt("GamesWon6"), 1);
  EXPECT_EQ(Get(Store(), kGamesWon), 0)
      << "the counter and the celebration flag are different keys";

  EXPECT_TRUE(Set(Store(), kPlayerName, "Ann"));
  EXPECT_EQ(Get(Store(), kPlayerName), "Ann");
  EXPECT_TRUE(Delete(Store(), kPlayerName));
  EXPECT_EQ(Get(Store(), kPlayerName), "User");
}

TEST_F(PrefKeysTest, AnItemIsOwnedOnlyWhenItsKeyHoldsItsOwnName) {
  // The key's name is also the value that marks it as owned, so the one string serves as both
  // below.
  const std::string board = kBoardBuoughtN(4).name;
  EXPECT_FALSE(IsOwned(Store(), board));
  Store().SetString(board, "yes");
  EXPECT_FALSE(IsOwned(Store(), board));
  // Another board's name is a plausible value but not this key's own, so ownership needs an exact
  // match rather than just some text.
  Store().SetString(board, "BoardBuought5");
  EXPECT_FALSE(IsOwned(Store(), board));
  EXPECT_TRUE(MarkOwned(Store(), board));
  EXPECT_TRUE(IsOwned(Store(), board));
  EXPECT_EQ(Store().GetString(board), "BoardBuought4");
  EXPECT_FALSE(IsOwned(Store(), kBoardBuoughtN(40).name));
}

// A name stored by anything but the name field (an old version, a hand-edited file) is cut to the
// field's limit in code points as it is read, so no label ever lays out a huge name.
std::string Repeat(std::string_view part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

TEST_F(PrefKeysTest, ThePlayerNameIsReadCutToTheFieldsLimitInCodePoints) {
  // The limit is 16 code points, not bytes. Forty two-byte letters take 80 bytes and are cut to
  // 32, and seventeen four-byte ones take 68 and are cut to 64. A cut at 16 bytes would leave only
  // 8 or 4 of them.
  const struct {
    std::string stored;
    std::string read;
  } cases[] = {
      {"Ada", "Ada"},
      {std::string(16, 'x'), std::string(16, 'x')},
      {std::string(32 * 1024, 'x'), std::string(16, 'x')},
      {Repeat("\xC3\xA9", 40), Repeat("\xC3\xA9", 16)},  // two bytes per code point
      {Repeat("\xF0\x9F\x8E\xB2", 17), Repeat("\xF0\x9F\x8E\xB2", 16)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Set(Store(), kPlayerName, c.stored));
    EXPECT_EQ(Get(Store(), kPlayerName), c.read) << c.stored.size();
    // The cut applies here too. The empty fallback is used only once the key is deleted, as the
    // last check shows.
    EXPECT_EQ(GetOr(Store(), kPlayerName, ""), c.read) << c.stored.size();
  }
  ASSERT_TRUE(Delete(Store(), kPlayerName));
  EXPECT_EQ(Get(Store(), kPlayerName), "User");
  EXPECT_EQ(GetOr(Store(), kPlayerName, ""), "");
}

}  // namespace
}  // namespace record
