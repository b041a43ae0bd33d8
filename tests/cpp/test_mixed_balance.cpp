// The library's mixed balance counts against the independent counter of the
// tests on perturbed arrays, and the sentences that name what fails.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "mixed/balance.h"
#include "mixed/product.h"
#include "test_mixed_support.h"

using namespace oalib;
using namespace oalib::mixed;

TEST(MixedBalance, AgreesWithTheIndependentCounter) {
  std::mt19937 rng(12);
  const std::vector<MixedArray> bases = {directProduct(boseArray(3, 4), fullFactorial({2})),
                                         directProduct(bushArray(2, 3, 3), fullFactorial({3, 2})),
                                         fullFactorial({2, 3, 4}), levelProduct(boseArray(2, 3), boseArray(3, 3))};
  for (const MixedArray &base : bases)
    for (int trial = 0; trial < 40; ++trial) {
      MixedArray m = base;
      // Swap two symbols of one column in a few runs, or none at all.
      const int changes = trial % 4;
      for (int c = 0; c < changes; ++c) {
        const std::uint64_t i = rng() % m.A.getRows(), j = rng() % m.A.getCols();
        m.A(i, j) = static_cast<int>(rng() % static_cast<unsigned>(m.levels[j]));
      }
      for (int t = 0; t <= 4; ++t)
        EXPECT_EQ(hasStrength(m, t, nullptr), static_cast<bool>(mixedStrength(m, t))) << trial << " t=" << t;
    }
}

TEST(MixedBalance, FailureSentences) {
  MixedArray m = directProduct(boseArray(3, 4), fullFactorial({2}));
  std::string why;
  EXPECT_TRUE(hasStrength(m, 2, &why));
  EXPECT_FALSE(hasStrength(m, 3, &why));
  EXPECT_EQ(why, "Columns (0, 1, 2) cannot show the 3 x 3 x 3 combinations of their levels equally often in 18 runs.");
  m.A(4, 4) = 2;
  EXPECT_FALSE(hasStrength(m, 1, &why));
  EXPECT_EQ(why, "Column 4 holds 2 in run 4, outside its levels 0 ... 1.");
  m.A(4, 4) = 1 - m.A(4, 4) % 2;
  EXPECT_FALSE(hasStrength(m, 1, &why));
  EXPECT_EQ(why, "Columns (4) do not show every combination of their 2 levels 9 times in 18 runs.");
  m.levels.pop_back();
  EXPECT_THROW(hasStrength(m, 1, &why), std::invalid_argument);
}
