// Bose and Bush's OA(lambda*q^2, lambda*q+1, q, 2) over GF(lambda*q): the
// checks and warnings, the row table, a literal oracle with the working
// block, the facade operations and the pair property by an independent
// tuple counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_capture.h"
#include "construct/bosebush.h"
#include "facade/COrthogonalArray.h"
#include "galois/galoisfield.h"
#include "test_support.h"

using namespace oalib;

namespace {

// A literal implementation of the definition: for each element i of GF(Q)
// a block B(k, j) = (i*j mod s) + k, whose rows are copied out in turn, and
// the last column i mod s when ncol = lam*s + 1.
matrix<int> literalBoseBush(const GF &gf, int lam, int ncol) {
  // s is the number of levels; the division is exact only when lam divides Q. With Q = 8 and lam =
  // 2, s is 4 and the array has 2*4*4 = 32 rows, which is also Q blocks of s rows.
  const int Q = gf.q, s = Q / lam;
  matrix<int> A(static_cast<std::uint64_t>(lam) * s * s, ncol);
  matrix<int> B(s, Q);
  for (int i = 0; i < Q; ++i) {
    // The product is reduced mod s before k is added in the field, not after. Over GF(4) with s =
    // 2, i = j = 2 gives the product 3, then 3 % 2 = 1, and adding k = 0 leaves 1.
    for (int j = 0; j < Q; ++j)
      for (int k = 0; k < s; ++k)
        B(k, j) = gf.addition(gf.multiplication(i, j) % s, k);
    // Block i fills rows i*s to i*s + s - 1, so B must be copied out before the next i overwrites
    // it.
    for (int k = 0; k < s; ++k) {
      // B has only lam*s columns; without the minimum, a request for lam*s + 1 would read one past
      // its end.
      for (int j = 0; j < std::min(ncol, lam * s); ++j)
        A(i * s + k, j) = B(k, j);
      // The extra column depends on i alone, so it is constant within a block.
      if (ncol == lam * s + 1)
        A(i * s + k, lam * s) = i % s;
    }
  }
  return A;
}

const char *const kWarning2q1 = "\nWarning: The Bose-Bush construction with ncol = 2q+1\n"
                                "has a defect.  While it is still an OA(2q^2,2q+1,q,2),\n"
                                "there exist some pairs of rows that agree in three columns.\n\n\n";
const char *const kWarningLq1 = "\nWarning: The Bose-Bush construction with ncol = lambda*q+1\n"
                                "has a defect.  While it is still an OA(lambda*q^2,lambda*q+1,q,2),\n"
                                "it may have worse coincidence properties than\n"
                                "OA(lambda*q^2,lambda*q+1,q,2).\n";

} // namespace

TEST(BoseBushCheck, ErrorsAndWarnings) {
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::bosebushcheck(3, 3, 4); },
                                             "This version of Bose and Bush needs q=2^n for some n.\n"));
  // The bound for q = 4 is 2*4 + 1 = 9, so 10 is the first column count refused.
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::bosebushcheck(4, 2, 10); },
                                             "The Bose-Bush construction needs ncol <= 2q+1.\n"
                                             "Can't have ncol = 10 with q = 4.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::bosebushlcheck(3, 4, 3, 4); },
                                             "Bose Bush routine given a nonprime.\n"));
  // Here the bound is 3*3 + 1 = 10, which makes 11 the first refusal.
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::bosebushlcheck(3, 3, 3, 11); },
                                             "The Bose-Bush construction needs ncol <= lambda*q+1.\n"
                                             "Can't have ncol = 11 with lam = 3\n"
                                             "and q = 3.\n"));

  // take() must also empty the capture, since each later comparison expects only the text printed
  // after the previous take().
  ConsoleCapture cap;
  EXPECT_EQ(oaconstruct::bosebushcheck(4, 2, 8), 1);
  EXPECT_EQ(oaconstruct::bosebushlcheck(3, 3, 3, 9), 1);
  EXPECT_EQ(cap.take(), "");
  // One column more than the silent 2*4 = 8 brings the warning, yet the check still returns 1: the
  // design is allowed.
  EXPECT_EQ(oaconstruct::bosebushcheck(4, 2, 9), 1);
  EXPECT_EQ(cap.take(), kWarning2q1);
  EXPECT_EQ(oaconstruct::bosebushlcheck(3, 3, 3, 10), 1);
  EXPECT_EQ(cap.take(), kWarningLq1);
}

TEST(BoseBushConstruct, RowTableOverGF4AndDefectiveColumn) {
  GF gf = field(4);
  // The expected table depends on this modulus, x^2 = x + 1. Row 4 (i = 2, k = 0) has 1 in column
  // 2 because x*x is x + 1, code 3, and 3 % 2 = 1.
  ASSERT_EQ(gf.xtn, (std::vector<int>{1, 1}));
  const std::vector<std::vector<int>> expected{{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 0},
                                               {0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}};
  ConsoleCapture cap;
  matrix<int> A(8, 4);
  EXPECT_EQ(oaconstruct::bosebush(gf, A, 4), 1);
  EXPECT_EQ(rowsOf(A), expected);
  EXPECT_EQ(cap.take(), "");

  matrix<int> A5(8, 5);
  EXPECT_EQ(oaconstruct::bosebush(gf, A5, 5), 1);
  EXPECT_EQ(cap.take(), kWarning2q1);
  // These are i % 2 for i = 0 to 3, each held for the two rows of its block.
  const std::vector<int> last{0, 0, 1, 1, 0, 0, 1, 1};
  for (int r = 0; r < 8; ++r) {
    // Asking for the fifth column must leave the first four as they were.
    EXPECT_EQ(expected[r], std::vector<int>(A5.row(r), A5.row(r) + 4));
    EXPECT_EQ(A5(r, 4), last[r]);
  }
}

TEST(BoseBushConstruct, EqualsLiteralAlgorithm) {
  ConsoleCapture quiet; // ncol = lam*s + 1 prints the warning
  struct Case {
    int lam, order;
  };
  // Where lam equals the order, as in {8, 8}, there is a single level and every entry is 0.
  // Others, such as {27, 243} with s = 9, have lam and s different.
  const std::vector<Case> cases{{2, 2},    {2, 4},  {2, 8},   {2, 16}, {2, 32},   {4, 8},
                                {8, 8},    {3, 9},  {9, 9},   {3, 27}, {9, 27},   {3, 81},
                                {27, 243}, {5, 25}, {5, 125}, {7, 49}, {49, 343}, {11, 121}};
  for (const Case &c : cases) {
    GF gf = field(c.order);
    const int s = c.order / c.lam;
    // Since lam*s is the order, these counts run from a single column through the full block width
    // to the extra column.
    for (int ncol : {1, 2, c.order / 2, c.order, c.order + 1}) {
      const matrix<int> expected = literalBoseBush(gf, c.lam, ncol);
      matrix<int> A(expected.getRows(), ncol);
      ASSERT_EQ(oaconstruct::bosebushl(gf, c.lam, A, ncol), 1);
      EXPECT_EQ(rowsOf(A), rowsOf(expected)) << "lam=" << c.lam << " Q=" << c.order << " ncol=" << ncol;
      // bosebush takes no lambda and works with 2, so only these cases can be compared with it.
      if (c.lam == 2) {
        matrix<int> B(expected.getRows(), ncol);
        ASSERT_EQ(oaconstruct::bosebush(gf, B, ncol), 1);
        EXPECT_EQ(rowsOf(B), rowsOf(expected)) << "bosebush s=" << s << " ncol=" << ncol;
      }
    }
  }
}

TEST(BoseBushConstruct, RefusesLambdaNotDividingTheOrder) {
  GF gf = field(9);
  // -3 divides 9 without remainder, so a divisibility test alone would let it through; 0 and -3
  // fail the lower bound, while 2 and 4 fail to divide.
  for (int lam : {0, -3, 2, 4}) {
    matrix<int> A(9, 3);
    // The fill value shows afterwards that the refusal came before any entry was written.
    std::fill(A.data(), A.data() + A.size(), 7);
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { oaconstruct::bosebushl(gf, lam, A, 3); },
        "The Bose-Bush construction needs lambda >= 1 dividing the field order; had lambda = " +
            std::to_string(lam) + " and field order 9.\n"));
    EXPECT_TRUE(std::all_of(A.data(), A.data() + A.size(), [](int v) { return v == 7; }));
  }
  // A field of odd order has odd characteristic: bosebush refuses it.
  matrix<int> A(18, 3);
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaconstruct::bosebush(gf, A, 3); },
                                             "This version of Bose and Bush needs q=2^n for some n.\n"));
}

TEST(BoseBushFacade, SizesAndMessages) {
  ConsoleCapture cap;
  int n = -1;
  COrthogonalArray bb;
  // A column count of 0 asks for the facade's maximum, 2*4 = 8, with 2*4^2 = 32 rows. The field
  // then has order 8 while getq() still reports the 4 levels.
  bb.bosebush(4, 0, &n);
  EXPECT_EQ(n, 32);
  EXPECT_EQ(bb.getA().getRows(), 32u);
  EXPECT_EQ(bb.getA().getCols(), 8u);
  EXPECT_EQ(bb.getGF().q, 8);
  EXPECT_EQ(bb.getq(), 4);
  EXPECT_EQ(rowsOf(bb.getA()), rowsOf(literalBoseBush(field(8), 2, 8)));

  COrthogonalArray bbl;
  // With lambda = q = 3 the defaults are 3*3^2 = 27 rows and 3*3 = 9 columns, built over GF(9).
  bbl.bosebushl(3, 3, 0, &n);
  EXPECT_EQ(n, 27);
  EXPECT_EQ(bbl.getA().getRows(), 27u);
  EXPECT_EQ(bbl.getncol(), 9);
  EXPECT_EQ(bbl.getGF().q, 9);
  EXPECT_EQ(bbl.getq(), 3);
  EXPECT_EQ(rowsOf(bbl.getA()), rowsOf(literalBoseBush(field(9), 3, 9)));
  EXPECT_EQ(cap.take(), "") << "the facade never asks for the defective column";

  COrthogonalArray fails;
  const char *powerOf2 =
      "This implementation of Bose-Bush only works for a number of levels equal to a power of 2";
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { fails.bosebush(3, 0, &n); }, powerOf2));
  // 100 columns are also too many for q = 3, so getting this message shows that the power-of-2
  // test comes first.
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { fails.bosebush(3, 100, &n); }, powerOf2));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { fails.bosebush(-5, 0, &n); }, powerOf2));
  // The facade stops at 2q = 8 columns, although bosebushcheck accepts 9 for the same q.
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { fails.bosebush(4, 9, &n); },
                                             "At most 8columns are possible for the design."));

  // Both 2 and 3 are prime here; what fails is that they are different primes.
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { fails.bosebushl(2, 3, 0, &n); },
      "The Bose-Bush design requires that lambda and q be powers of the same prime."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { fails.bosebushl(6, 3, 0, &n); },
      "The Bose-Bush design requires that lambda be a prime raised to a positive integral power."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { fails.bosebushl(2, 6, 0, &n); },
      "The Bose-Bush design requires that q be prime raised to a positive integral power."));
  // The column bound comes before the prime-power tests.
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { fails.bosebushl(6, 3, 19, &n); },
                                             "At most 18columns are possible for the design."));
}

TEST(BoseBushStrength, EveryPairOfColumnsLambdaTimes) {
  ConsoleCapture quiet;
  for (int q : {2, 4, 8, 16}) {
    COrthogonalArray oa;
    int n = 0;
    oa.bosebush(q, 0, &n);
    // There are q^2 pairs of levels and 2q^2 rows, so strength 2 means each pair appears exactly
    // twice in any two columns.
    EXPECT_TRUE(everyTupleExactly(oa.getA(), q, 2, 2)) << "bosebush q=" << q;

    // The array is built directly because the facade does not go past 2q columns, and the last
    // column must keep strength 2 as well.
    GF gf = field(2 * q);
    matrix<int> A(2 * q * q, 2 * q + 1);
    ASSERT_EQ(oaconstruct::bosebush(gf, A, 2 * q + 1), 1);
    EXPECT_TRUE(everyTupleExactly(A, q, 2, 2)) << "bosebush with the last column, q=" << q;
  }
  struct Case {
    int lam, q;
  };
  // {2, 4} and {4, 2} share GF(8) but split it differently, into 4 and 2 levels; {3, 9} and {9, 3}
  // do the same over GF(27).
  for (const Case &c : std::vector<Case>{{2, 2}, {2, 4}, {4, 2}, {3, 3}, {3, 9}, {9, 3}, {5, 5}, {2, 8}}) {
    COrthogonalArray oa;
    int n = 0;
    oa.bosebushl(c.lam, c.q, 0, &n);
    EXPECT_TRUE(everyTupleExactly(oa.getA(), c.q, 2, c.lam)) << "bosebushl lam=" << c.lam << " q=" << c.q;

    GF gf = field(c.lam * c.q);
    matrix<int> A(c.lam * c.q * c.q, c.lam * c.q + 1);
    ASSERT_EQ(oaconstruct::bosebushl(gf, c.lam, A, c.lam * c.q + 1), 1);
    EXPECT_TRUE(everyTupleExactly(A, c.q, 2, c.lam))
        << "bosebushl with the last column, lam=" << c.lam << " q=" << c.q;
  }
}
