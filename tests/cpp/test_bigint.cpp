// The one big integer of the strength checks, against __int128 arithmetic
// where that reaches and against known powers beyond it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "strength/detail/counting.h"
#include "strength/detail/bigint.h"

using oalib::oastrength::detail::BigInt;

namespace {

// Builds the expected text without BigInt, taking digits from the low end and inserting each at
// the front.
std::string decimal(__int128 x) {
  // The digit loop never runs for a zero magnitude, so without this return zero would come out as
  // an empty string.
  if (x == 0)
    return "0";
  const bool negative = x < 0;
  // Converting to unsigned before negating keeps the most negative value defined: -2^127 becomes
  // the magnitude 2^127, which no signed __int128 holds.
  unsigned __int128 m = negative ? -static_cast<unsigned __int128>(x) : static_cast<unsigned __int128>(x);
  std::string out;
  for (; m != 0; m /= 10)
    out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
  return negative ? "-" + out : out;
}

} // namespace

TEST(BigInt, AgreesWithInt128) {
  // The values sit on both sides of 2^32 and reach ±(2^63 - 1), so each product stays below 2^126
  // in magnitude and fits the __int128 reference.
  const std::vector<long long> values = {0, 1, -1, 7, -12, 4294967295LL, 4294967296LL, -4294967297LL,
                                         9223372036854775807LL, -9223372036854775807LL};
  for (long long a : values)
    for (long long b : values) {
      const std::string label = std::to_string(a) + ", " + std::to_string(b);
      EXPECT_EQ(BigInt(a).times(b).decimal(), decimal(static_cast<__int128>(a) * b)) << label;
      EXPECT_EQ(BigInt(a).times(BigInt(b)).decimal(), decimal(static_cast<__int128>(a) * b)) << label;
      EXPECT_EQ(BigInt(a).plus(BigInt(b)).decimal(), decimal(static_cast<__int128>(a) + b)) << label;
      // Multiplying by b first guarantees a zero remainder, so the quotient must be a again.
      if (b > 0) {
        EXPECT_EQ(BigInt(a).times(b).dividedExactly(b).decimal(), std::to_string(a)) << label;
      }
    }
}

TEST(BigInt, PowersBeyond128Bits) {
  BigInt two(1), three(1);
  for (int i = 0; i < 128; ++i)
    two = two.timesUnsigned(2);
  for (int i = 0; i < 100; ++i)
    three = three.times(3);
  EXPECT_EQ(two.decimal(), "340282366920938463463374607431768211456");
  EXPECT_EQ(three.decimal(), "515377520732011331036461129765621272702107522001");
  EXPECT_EQ(three.plus(three.times(-1)).decimal(), "0");
  EXPECT_EQ(oalib::oastrength::counting::productDigits(std::vector<std::uint64_t>(100, 3)), three.decimal());
  EXPECT_EQ(oalib::oastrength::counting::productDigits({}), "1");
  EXPECT_EQ(oalib::oastrength::counting::productDigits({5, 0, 7}), "0");
  // Doubles at 2^128 are 2^76 apart, about 7.6e22, so the tolerance allows roughly 13 of those
  // steps.
  EXPECT_NEAR(static_cast<double>(two.toLongDouble()), 3.402823669209385e38, 1e24);
}
