// Raising stored counters: one step, large steps, the top held, refusals.
#include <gtest/gtest.h>

#include <climits>

#include "record/Counters.h"
#include "support/TempDir.h"

namespace record {
namespace {

// The return value says whether the amount was accepted, not whether the value moved: INT32_MAX
// raised by 1 gives true and stays put, while 10 raised by -1 gives false.
TEST(CountersTest, RaisesSaturateAtTheTopAndNegativeAmountsAreRefused) {
  testsupport::TempDir dir;
  auto opened = engine::PreferenceStore::Open(dir.path());
  ASSERT_TRUE(opened.store) << opened.error;
  engine::PreferenceStore& store = *opened.store;
  // The sum 10 + INT64_MAX does not fit in 64 bits, so that row fails if the addition is done
  // first and clamped afterwards.
  const struct {
    std::optional<int32_t> stored;  // nullopt: the key is absent
    int64_t amount;
    bool raised;
    int32_t after;
  } cases[] = {
      {std::nullopt, 1, true, 2},  // "Rank" starts from its default, 1
      {41, 1, true, 42},
      {-5, 2, true, -3},
      {INT32_MAX - 1, 1, true, INT32_MAX},
      {INT32_MAX, 1, true, INT32_MAX},
      {10, INT64_MAX, true, INT32_MAX},
      {10, 0, true, 10},
      {10, -1, false, 10},
  };
  for (const auto& c : cases) {
    const std::string context = c.stored ? std::to_string(*c.stored) : "absent";
    // The rows share one store, so each sets its own start. Deleting the key makes the first row
    // count from the default: 1 + 1 = 2.
    if (c.stored) {
      ASSERT_TRUE(Set(store, kRank, *c.stored));
    } else {
      ASSERT_TRUE(Delete(store, kRank));
    }
    EXPECT_EQ(Raise(store, kRank, c.amount), c.raised) << context << " + " << c.amount;
    EXPECT_EQ(Get(store, kRank), c.after) << context << " + " << c.amount;
  }
}

}  // namespace
}  // namespace record
