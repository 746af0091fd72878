// Numbers typed by a person: whole, finite and in range, or a refusal that names them briefly.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cli/ReadNumber.h"

namespace cli {
namespace {

constexpr uint64_t kMaxSeed = std::numeric_limits<uint64_t>::max();
constexpr double kMaxReal = std::numeric_limits<double>::max();

TEST(ReadNumberTest, WholeNumbersInsideTheRangeAreRead) {
  // Comparing the optional itself with a number makes a refusal fail the check, since an empty
  // optional equals no value.
  EXPECT_EQ(ReadNumber<uint64_t>("0", 0, kMaxSeed).value, 0u);
  // The largest 64-bit value must be read exactly. It has more digits than a double can hold, so a
  // detour through floating point would change it.
  EXPECT_EQ(ReadNumber<uint64_t>("18446744073709551615", 0, kMaxSeed).value, kMaxSeed);
  EXPECT_EQ(ReadNumber<int>("4", 2, 4).value, 4);
  // The floating-point comparison takes a plain double, so the optional has to be opened first.
  EXPECT_DOUBLE_EQ(*ReadNumber<double>("2.5", 0, 10).value, 2.5);
  EXPECT_DOUBLE_EQ(*ReadNumber<double>("1e3", 0, kMaxReal).value, 1000);
}

TEST(ReadNumberTest, RefusalsSayWhatIsWrong) {
  // The reason depends on the text. A minus sign is not part of an unsigned number, so "-1" is no
  // number at all, whereas twenty nines are all digits and merely exceed the largest value. Blanks
  // in front, a plus sign and trailing letters are refused, not skipped.
  const std::pair<std::string, std::string> seeds[] = {
      {"-1", "\"-1\" is not a number"},
      {"99999999999999999999", "is out of range"},
      {"", "\"\" is empty"},
      {"12x", "\"12x\" is not a number"},
      {" 12", "is not a number"},
      {"+5", "is not a number"},
  };
  for (const auto& [text, expected] : seeds) {
    const auto read = ReadNumber<uint64_t>(text, 0, kMaxSeed);
    EXPECT_FALSE(read.value) << text;
    EXPECT_NE(read.error.find(expected), std::string::npos) << text << " gave: " << read.error;
    // Whatever the reason, the message also has to state the accepted range.
    EXPECT_NE(read.error.find("from 0 to 18446744073709551615"), std::string::npos) << read.error;
  }
  // "1e400" is well formed but above the largest double, about 1.8e308, so it counts as out of
  // range and not as infinite. "-0.5" is read correctly and then fails the lower bound of 0.
  const std::pair<std::string, std::string> reals[] = {
      {"nan", "\"nan\" is not a finite number"}, {"inf", "\"inf\" is not a finite number"},
      {"-inf", "is not a finite number"},        {"1e400", "\"1e400\" is out of range"},
      {"-0.5", "\"-0.5\" is out of range"},      {"0x10", "is not a number"},
  };
  for (const auto& [text, expected] : reals) {
    const auto read = ReadNumber<double>(text, 0, 100);
    EXPECT_FALSE(read.value) << text;
    EXPECT_NE(read.error.find(expected), std::string::npos) << text << " gave: " << read.error;
  }
  EXPECT_NE(ReadNumber<int>("1", 2, 4).error.find("a whole number from 2 to 4"), std::string::npos);
}

TEST(ReadNumberTest, LongTextAndHugeBoundsStayShortInTheMessage) {
  // The text is far too long to echo, so the message must give its length.
  const std::string digits(120000, '7');
  const auto seed = ReadNumber<uint64_t>(digits, 0, kMaxSeed);
  EXPECT_FALSE(seed.value);
  EXPECT_LT(seed.error.size(), 200u) << seed.error;
  EXPECT_NE(seed.error.find("120000 characters"), std::string::npos) << seed.error;
  // Written out in full, the upper bound alone would take 309 digits, so staying under 120
  // characters requires a shorter form.
  const auto real = ReadNumber<double>("1e999", 0, kMaxReal);
  EXPECT_FALSE(real.value);
  EXPECT_LT(real.error.size(), 120u) << real.error;
}

}  // namespace
}  // namespace cli
