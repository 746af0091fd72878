#include <gtest/gtest.h>

#include "engine/StoreTestSupport.h"
#include "record/PrefKeys.h"

namespace record {
namespace {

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
  const std::string board = kBoardBuoughtN(4).name;
  EXPECT_FALSE(IsOwned(Store(), board));
  Store().SetString(board, "yes");
  EXPECT_FALSE(IsOwned(Store(), board));
  Store().SetString(board, "BoardBuought5");
  EXPECT_FALSE(IsOwned(Store(), board));
  EXPECT_TRUE(MarkOwned(Store(), board));
  EXPECT_TRUE(IsOwned(Store(), board));
  EXPECT_EQ(Store().GetString(board), "BoardBuought4");
  EXPECT_FALSE(IsOwned(Store(), kBoardBuoughtN(40).name));
}

}  // namespace
}  // namespace record
