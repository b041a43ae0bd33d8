// The Nordstrom-Robinson array OA(256, 16, 2, 5): strength 5 and not 6 by
// the independent counter, and its runs the 256 distinct words of a code
// of minimum distance 6 (the code's defining property), first column most
// significant and the runs increasing.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "facade/COrthogonalArray.h"
#include "test_support.h"

using namespace oalib;

TEST(Nordstrom, StrengthFiveNotSixByCounting) {
  COrthogonalArray oa;
  int n = 0;
  oa.nordstrom(0, &n);
  ASSERT_EQ(n, 256);
  const matrix<int> &A = oa.getA();
  ASSERT_EQ(A.getCols(), 16u);
  const std::vector<int> levels(16, 2);
  EXPECT_EQ(unbalancedByCounting(levels, A, 5), "");
  EXPECT_NE(unbalancedByCounting(levels, A, 6), "");
}

TEST(Nordstrom, RunsAreAnIncreasingCodeOfDistanceSix) {
  COrthogonalArray oa;
  int n = 0;
  oa.nordstrom(0, &n);
  const matrix<int> &A = oa.getA();
  std::vector<std::uint32_t> words;
  for (std::uint64_t r = 0; r < A.getRows(); ++r) {
    std::uint32_t w = 0;
    for (std::uint64_t j = 0; j < 16; ++j)
      w = w << 1 | static_cast<std::uint32_t>(A(r, j));
    words.push_back(w);
  }
  for (std::size_t i = 1; i < words.size(); ++i)
    EXPECT_LT(words[i - 1], words[i]);
  int least = 16;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j)
      least = std::min(least, __builtin_popcount(words[i] ^ words[j]));
  EXPECT_EQ(least, 6);
  // Fewer columns are the leading ones; more than 16 are refused.
  COrthogonalArray few;
  few.nordstrom(5, &n);
  for (std::uint64_t r = 0; r < 256; ++r)
    for (std::uint64_t j = 0; j < 5; ++j)
      ASSERT_EQ(few.getA()(r, j), A(r, j));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { few.nordstrom(17, &n); },
                                             "At most 16columns are possible for the design."));
}
