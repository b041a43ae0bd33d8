// The methods' balance counts against the independent counter of the tests
// on perturbed arrays.
#include <gtest/gtest.h>

#include <random>

#include "mixed/balance.h"
#include "mixed/product.h"
#include "test_mixed_support.h"

using namespace oalib;
using namespace oalib::mixed;

// The verdict must match the independent counter, and a reported column set must itself fail when
// checked alone. The fixed seed repeats the same perturbations.
TEST(MixedBalance, AgreesWithTheIndependentCounter) {
  std::mt19937 rng(12);
  const std::vector<MixedArray> bases = {directProduct(boseArray(3, 4), fullFactorial({2})),
                                         directProduct(bushArray(2, 3, 3), fullFactorial({3, 2})),
                                         fullFactorial({2, 3, 4}), levelProduct(boseArray(2, 3), boseArray(3, 3))};
  for (const MixedArray &base : bases)
    for (int trial = 0; trial < 40; ++trial) {
      MixedArray m = base;
      // A few runs get a random symbol of their column, or none does.
      for (int c = 0; c < trial % 4; ++c) {
        const std::uint64_t i = rng() % m.A.getRows(), j = rng() % m.A.getCols();
        // The draw may repeat the old symbol, so a perturbed array can still be balanced.
        m.A(i, j) = static_cast<int>(rng() % static_cast<unsigned>(m.levels[j]));
      }
      const std::uint64_t N = m.A.getRows();
      // Two bases have three columns, so t = 4 also compares verdicts beyond the column count.
      for (int t = 1; t <= 4; ++t) {
        std::vector<int> failing;
        const bool all = balancedWithEvery(m, {}, t, 0, N, &failing);
        EXPECT_EQ(all, static_cast<bool>(mixedStrength(m, t))) << trial << " t=" << t;
        if (!all) {
          EXPECT_FALSE(balanced(m, failing, 0, N));
        }
      }
    }
}

TEST(MixedBalance, RangesGroupsAndSymbols) {
  MixedArray m = directProduct(fullFactorial({2}), boseArray(3, 4)); // runs 0-8, then 9-17
  EXPECT_TRUE(balanced(m, {1, 2}, 0, 9));
  // Column 0 is constant over runs 0-8; across all 18, each of the 2 * 3 pairs occurs three times.
  EXPECT_FALSE(balanced(m, {0, 1}, 0, 9));
  EXPECT_TRUE(balanced(m, {0, 1}, 0, 18));
  EXPECT_TRUE(balanced(m, {}, 3, 5));
  std::vector<int> failing;
  // Adding column 0 gives 2 * 3 * 3 = 18 combinations, once each; adding column 3 gives 27, too
  // many for 18 runs.
  EXPECT_FALSE(balancedWithEvery(m, {1, 2}, 1, 0, 18, &failing));
  EXPECT_EQ(failing, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(balancedWithEvery(m, {0, 1}, 1, 0, 18, nullptr));
  // Symbols just outside levels 0 and 1, here above and then below, must count as unbalanced.
  m.A(0, 0) = 2;
  EXPECT_FALSE(balanced(m, {0}, 0, 18));
  m.A(0, 0) = -1;
  EXPECT_FALSE(balanced(m, {0}, 0, 18));
}
