// Bush's strength-3 array extended to q+2 columns for q a power of 2: the
// same runs as Bush's array in the first q+1 columns, the coefficient of x
// in the last, strength 3 by an independent tuple counter and no strength 4,
// truncation to ncol and the refusals of the check.
#include <gtest/gtest.h>

#include "construct/bush.h"
#include "construct/bushext.h"
#include "test_support.h"

using namespace oalib;

namespace {

// Builds the q^3-row array. The return value is tested with EXPECT because gtest's ASSERT macros
// need a function returning void.
matrix<int> extended(const GF &gf, int ncol) {
  matrix<int> A(gf.q * gf.q * gf.q, ncol);
  EXPECT_EQ(oaconstruct::bushext(gf, A, ncol), 1);
  return A;
}

} // namespace

TEST(BushExtension, StrengthThreeAtAllColumnsAndNotFour) {
  for (int q : {2, 4, 8}) {
    const matrix<int> A = extended(field(q), q + 2);
    EXPECT_TRUE(everyTupleExactly(A, q, 3, 1)) << "q = " << q;
    // Strength 4 with each tuple once would need q^4 rows and there are only q^3, so a counter
    // that returned true here would be broken.
    EXPECT_FALSE(everyTupleExactly(A, q, 4, 1)) << "q = " << q;
  }
}

TEST(BushExtension, BushColumnsThenTheLinearCoefficient) {
  for (int q : {4, 8, 16}) {
    GF gf = field(q);
    const int N = q * q * q;
    matrix<int> bush(N, q + 1);
    ASSERT_EQ(oaconstruct::bush(gf, bush, 3, q + 1), 1);
    const matrix<int> A = extended(gf, q + 2);
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c <= q; ++c)
        ASSERT_EQ(A(r, c), bush(r, c)) << "q = " << q;
      // Run r holds base-q digits, and the middle one is the coefficient of x. For q = 4, r = 27 =
      // 1*16 + 2*4 + 3 gives 27 / 4 % 4 = 2.
      ASSERT_EQ(A(r, q + 1), r / q % q) << "q = " << q;
    }
    // Fewer columns must give a prefix of the full array. The counts go from 3, the least that
    // strength 3 allows, to q + 1, which drops only the added column.
    for (int ncol : {3, q / 2 + 1, q + 1}) {
      const matrix<int> part = extended(gf, ncol);
      for (int r = 0; r < N; ++r)
        for (int c = 0; c < ncol; ++c)
          ASSERT_EQ(part(r, c), A(r, c)) << "q = " << q << ", ncol = " << ncol;
    }
  }
}

TEST(BushExtension, CheckRefusesOutOfRangeArguments) {
  const GF gf4 = field(4), gf9 = field(9);
  // 6 is q + 2 for q = 4, the largest count accepted; 7 is refused below.
  EXPECT_EQ(oaconstruct::bushextcheck(gf4, 6), 1);
  // Five columns are well within q + 2 = 11, so the odd order alone causes the refusal.
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaconstruct::bushextcheck(gf9, 5); },
                                             "Bush's extension to q+2 columns needs q a power of 2. Had q=9.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaconstruct::bushextcheck(field(3), 5); },
                                             "Bush's extension to q+2 columns needs q a power of 2. Had q=3.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaconstruct::bushextcheck(gf4, 7); },
                                             "Extended Bush designs must have ncol <= q+2. Had q=4 and ncol=7.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oaconstruct::bushextcheck(gf4, 2); },
      "It doesn't make sense to have an array of strength 3 with only 2 columns.\n"));
  // 2048^3 is 2^33, past the int limit, whereas 1024^3 = 2^30 would still fit.
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oaconstruct::bushextcheck(field(2048), 5); },
      "Extended Bush designs have q^3 rows; q=2048 gives more than the largest int (2147483647) can count.\n"));
  // The matrix has the matching size, 9^3 = 729 rows by 9 + 2 columns, so the throw comes from the
  // field order and shows that bushext itself refuses it.
  matrix<int> A(729, 11);
  EXPECT_THROW(oaconstruct::bushext(gf9, A, 11), std::runtime_error);
}
