/*
 * Checks the balances a wallet keeps in the preference store: amounts are held to the 32-bit
 * range, negative ones are refused, and payouts and exchanges land whole or not at all. Tests
 * change balances through the wallet and mostly read them back from the store by key, so they see
 * what was really stored. To prove that a change is whole, some inject a failing write or kill a
 * child process around the commit, then reopen the store and look at what is left.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "engine/StoreTestSupport.h"
#include "record/Wallet.h"

namespace record {
namespace {

// Kept as 64 bits because the wallet takes 64-bit amounts, while the balances it stores are
// 32-bit.
constexpr int64_t kMax = INT32_MAX;

class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  // Drops the wallet before the store it was built on, and the store before opening the same
  // directory again. Reads after this come from what was saved, not from the old store object.
  void Reopen() {
    wallet_.reset();
    store_.reset();
    auto opened = engine::PreferenceStore::Open(scratch_.path());
    ASSERT_TRUE(opened.store) << opened.error;
    store_ = std::move(opened.store);
    wallet_ = std::make_unique<Wallet>(*store_);
  }
  // The balances the first start of the menu grants.
  void GrantFirstBalances() {
    ASSERT_TRUE(Purse().Set(Currency::kCoins, 5000));
    ASSERT_TRUE(Purse().SetTotalCoins(5000));
    ASSERT_TRUE(Purse().Set(Currency::kGems, 0));
    ASSERT_TRUE(Purse().Set(Currency::kSpins, 1));
  }
  const std::filesystem::path& Dir() const { return scratch_.path(); }
  engine::PreferenceStore& Store() { return *store_; }
  Wallet& Purse() { return *wallet_; }

 private:
  testsupport::TempDir scratch_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<Wallet> wallet_;
};

TEST_F(WalletTest, CreditsSaturateAtTheLargest32BitValue) {
  ASSERT_TRUE(Purse().Set(Currency::kCoins, kMax - 5));
  EXPECT_TRUE(Purse().CreditCoins(10, CountsTowardTotal::kNo));
  EXPECT_EQ(Get(Store(), kCoins), kMax);
  EXPECT_TRUE(Purse().CreditCoins(1, CountsTowardTotal::kNo));
  EXPECT_EQ(Get(Store(), kCoins), kMax);

  EXPECT_TRUE(Purse().CreditGems(INT64_MAX));
  EXPECT_EQ(Get(Store(), kGems), kMax);
  // Setting a balance saturates just as crediting does.
  EXPECT_TRUE(Purse().Set(Currency::kSpins, INT64_MAX));
  EXPECT_EQ(Get(Store(), kSpinnerTurns), kMax);
}

TEST_F(WalletTest, OnlyWinningsRaiseTheLifetimeTotal) {
  GrantFirstBalances();
  EXPECT_TRUE(Purse().CreditCoins(250, CountsTowardTotal::kYes));
  EXPECT_TRUE(Purse().CreditCoins(250, CountsTowardTotal::kNo));
  // Both credits reach the balance, 5000 + 250 + 250, but only the one marked kYes reaches the
  // total, 5000 + 250.
  EXPECT_EQ(Purse().Balance(Currency::kCoins), 5500);
  EXPECT_EQ(Purse().TotalCoins(), 5250);
}

TEST_F(WalletTest, ASpendMayTakeTheWholeBalanceButNeverMore) {
  struct Case {
    int64_t amount;
    bool paid;
    int32_t left;
  };
  // The cases sit around a balance of 500, which is set again for each one. Spending 0 succeeds
  // and changes nothing, while -1 is refused rather than treated as a credit.
  for (const Case c : {Case{500, true, 0}, Case{501, false, 500}, Case{499, true, 1},
                       Case{0, true, 500}, Case{-1, false, 500}, Case{INT64_MAX, false, 500}}) {
    ASSERT_TRUE(Purse().Set(Currency::kGems, 500));
    EXPECT_EQ(Purse().Spend(Currency::kGems, c.amount), c.paid) << c.amount;
    EXPECT_EQ(Get(Store(), kGems), c.left) << c.amount;
  }
}

TEST_F(WalletTest, NegativeAmountsAreRefusedAndWriteNothing) {
  EXPECT_FALSE(Purse().CreditCoins(-1, CountsTowardTotal::kYes));
  EXPECT_FALSE(Purse().CreditGems(-1));
  EXPECT_FALSE(Purse().CreditSpins(INT64_MIN));
  EXPECT_FALSE(Purse().Set(Currency::kCoins, -5));
  EXPECT_FALSE(Purse().SetTotalCoins(-5));
  // The 10 coins are valid, but the negative gems refuse the whole payout, so the coins key must
  // stay absent as well.
  EXPECT_FALSE(Purse().Pay({.coins = 10, .gems = -1}));
  // Absence is the stricter check: a written zero would also count as a write.
  for (BalanceKey key : {kCoins, kTotalCoins, kGems, kSpinnerTurns})
    EXPECT_FALSE(Has(Store(), key)) << key.name;
  EXPECT_FALSE(Has(Store(), kGamesWon));
}

TEST_F(WalletTest, ANegativeStoredBalanceCountsAsZeroAndIsReportedOnce) {
  // Written straight to the store, because the wallet itself refuses to set a negative balance.
  Store().SetInt(kCoins.name, -100);
  storetest::LogCapture log;
  EXPECT_EQ(Purse().Balance(Currency::kCoins), 0);
  EXPECT_FALSE(Purse().Spend(Currency::kCoins, 1));
  EXPECT_EQ(Get(Store(), kCoins), -100) << "a refused spend changes nothing";
  // The third use of the bad balance. Zero covers a cost of zero, and the log must still hold just
  // one warning.
  EXPECT_TRUE(Purse().Spend(Currency::kCoins, 0));
  ASSERT_EQ(log.Lines("warning").size(), 1u);
  EXPECT_NE(log.Lines("warning")[0].find("Coins"), std::string::npos);

  // The credit starts from the zero the balance counts as, giving 50. Adding to the stored -100
  // would give -50.
  EXPECT_TRUE(Purse().CreditCoins(50, CountsTowardTotal::kNo));
  EXPECT_EQ(Get(Store(), kCoins), 50);
}

TEST_F(WalletTest, APayoutAddsEveryPart) {
  GrantFirstBalances();
  EXPECT_TRUE(Purse().Pay({.coins = 5000, .totalCoins = 2500, .gems = 1, .spins = 1, .wins = 1}));
  EXPECT_EQ(Get(Store(), kCoins), 10000);
  EXPECT_EQ(Get(Store(), kTotalCoins), 7500);
  EXPECT_EQ(Get(Store(), kGems), 1);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 2);
  EXPECT_EQ(Get(Store(), kGamesWon), 1);

  // Parts left out of a payout add nothing, so the spins stay at 2.
  EXPECT_TRUE(Purse().Pay({.coins = 1000, .totalCoins = 500, .wins = 1}));
  EXPECT_EQ(Get(Store(), kCoins), 11000);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 2);
  EXPECT_EQ(Get(Store(), kGamesWon), 2);
}

TEST_F(WalletTest, APayoutWithOneFailedWriteLandsNothing) {
  GrantFirstBalances();
  // Only the write of the win count fails. The other four parts could be stored, so they show
  // whether the payout is undone as a whole.
  storetest::InjectWriteFailure(Store().Path(), kGamesWon.name);
  storetest::LogCapture log;
  EXPECT_FALSE(Purse().Pay({.coins = 5000, .totalCoins = 2500, .gems = 1, .spins = 1, .wins = 1}));
  // Run on the open store and again after reopening it, so that a rollback seen only in memory, or
  // only on disk, is caught.
  auto unchanged = [&] {
    EXPECT_EQ(Get(Store(), kCoins), 5000);
    EXPECT_EQ(Get(Store(), kTotalCoins), 5000);
    EXPECT_EQ(Get(Store(), kGems), 0);
    EXPECT_EQ(Get(Store(), kSpinnerTurns), 1);
    // The first balances do not include a win count, so unchanged here means absent.
    EXPECT_FALSE(Has(Store(), kGamesWon));
  };
  unchanged();
  Reopen();
  unchanged();
}

// Runs the payout in a child process inside an outer transaction and kills the child before that
// transaction ends. Pay has already returned true by then, yet nothing of it may survive.
TEST_F(WalletTest, APayoutKilledBeforeItsCommitLeavesNoPart) {
  const auto end = storetest::RunChild([&](const auto& signal) {
    auto store = engine::PreferenceStore::Open(Dir()).store;
    if (!store) _exit(1);
    Wallet wallet(*store);
    // Stored before the transaction begins, so these 5000 coins must outlive the kill. If the
    // payout leaked through, the balance would be 10000.
    if (!wallet.Set(Currency::kCoins, 5000)) _exit(1);
    store->Transaction([&] {
      if (!wallet.Pay({.coins = 5000, .totalCoins = 2500, .gems = 1, .spins = 1, .wins = 1}))
        _exit(1);
      signal();
      raise(SIGKILL);
    });
    // Reached only if the kill did not happen. The exit code then fails the check in the parent.
    _exit(1);
  });
  // Both are needed: the signal shows that the child got past Pay, and the kill shows that it did
  // not leave through one of the _exit(1) calls.
  ASSERT_TRUE(end.signalled && end.killed);
  Reopen();
  EXPECT_EQ(Get(Store(), kCoins), 5000);
  for (BalanceKey key : {kTotalCoins, kGems, kSpinnerTurns})
    EXPECT_FALSE(Has(Store(), key)) << key.name;
  EXPECT_FALSE(Has(Store(), kGamesWon));
}

// The counterpart with no outer transaction: once Pay has returned, the payout must be on disk
// even though the store is never closed.
TEST_F(WalletTest, APayoutKilledRightAfterItReturnsIsWhole) {
  const auto end = storetest::RunChild([&](const auto& signal) {
    auto store = engine::PreferenceStore::Open(Dir()).store;
    if (!store) _exit(1);
    if (!Wallet(*store).Pay({.coins = 5000, .totalCoins = 2500, .gems = 1, .spins = 1, .wins = 1}))
      _exit(1);
    signal();
    raise(SIGKILL);
  });
  ASSERT_TRUE(end.signalled && end.killed);
  Reopen();
  EXPECT_EQ(Get(Store(), kCoins), 5000);
  EXPECT_EQ(Get(Store(), kTotalCoins), 2500);
  EXPECT_EQ(Get(Store(), kGems), 1);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 2) << "an absent spin count reads as its default, 1";
  EXPECT_EQ(Get(Store(), kGamesWon), 1);
}

TEST_F(WalletTest, AnExchangeTakesItsCostAndAddsItsPrizeTogether) {
  GrantFirstBalances();
  // Cost and prize are worked out together: 5000 - 300 + 900 = 5600 coins and 1 - 1 = 0 spins. The
  // cost does not lower the lifetime total, 5000 + 900 = 5900.
  EXPECT_TRUE(Purse().Exchange({.coins = 300, .spins = 1}, {.coins = 900, .totalCoins = 900}));
  EXPECT_EQ(Get(Store(), kCoins), 5600);
  EXPECT_EQ(Get(Store(), kTotalCoins), 5900);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 0);
}

TEST_F(WalletTest, AnExchangeThatCannotBeCoveredChangesNothing) {
  GrantFirstBalances();
  // In order: one coin short, one spin short, a negative cost, and a negative prize. The first two
  // offer prizes larger than the cost, which shows that the prize may not help to pay for it.
  const std::vector<std::pair<Cost, Payout>> refused{
      {{.coins = 5001, .spins = 1}, {.coins = 20000, .totalCoins = 20000}},
      {{.coins = 300, .spins = 2}, {.coins = 20000, .totalCoins = 20000}},
      {{.coins = -1}, {.coins = 10}},
      {{.spins = 1}, {.coins = -10}},
  };
  for (const auto& [cost, payout] : refused) {
    EXPECT_FALSE(Purse().Exchange(cost, payout)) << cost.coins << " " << cost.spins;
    EXPECT_EQ(Get(Store(), kCoins), 5000);
    EXPECT_EQ(Get(Store(), kTotalCoins), 5000);
    EXPECT_EQ(Get(Store(), kSpinnerTurns), 1);
  }
}

TEST_F(WalletTest, AnExchangeWithOneFailedWriteNeitherChargesNorPays) {
  GrantFirstBalances();
  // The total belongs to the prize side, so its failure must also give back the coins and the spin
  // taken as the cost.
  storetest::InjectWriteFailure(Store().Path(), kTotalCoins.name);
  storetest::LogCapture log;
  EXPECT_FALSE(Purse().Exchange({.coins = 300, .spins = 1}, {.coins = 900, .totalCoins = 900}));
  Reopen();
  EXPECT_EQ(Get(Store(), kCoins), 5000);
  EXPECT_EQ(Get(Store(), kSpinnerTurns), 1);
}

}  // namespace
}  // namespace record
