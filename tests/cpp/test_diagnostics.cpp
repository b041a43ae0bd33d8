// The facade's diagnostics: the reports on the Bose array over GF(3), the
// flags, the progress lines of oaagree, degenerate designs, and an oracle
// comparison with the literal pairwise comparisons on designs of arbitrary
// int values.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "console_capture.h"
#include "facade/COrthogonalArray.h"
#include "reference_strength.h"
#include "test_support.h"

using namespace oalib;

namespace {

// A column request of 0 asks for the full design, so the result has q^2 rows and q + 1 columns:
// boseDesign(3) is 9 x 4. The count written to n is dropped because callers read the size from the
// facade or the matrix.
COrthogonalArray boseDesign(int q) {
  COrthogonalArray oa;
  int n = 0;
  oa.bose(q, 0, &n);
  return oa;
}

// Puts an arbitrary matrix behind the facade. Here q is only the claimed number of symbols:
// StrengthFlags passes a cell of 5 with q = 2 and expects the report, not this step, to complain.
COrthogonalArray designOf(const matrix<int> &A, int q) {
  COrthogonalArray oa;
  oa.setDesign(A, q);
  return oa;
}

// The level lines of oastr for the 9-row design, shared by the verbose and the quiet check below.
// The search ends at strength 3 because 9 rows cannot hold 27 triples equally often, so no level 3
// line appears.
const std::string boseReport = "The array has strength (at least) 0.\n"
                               "The array has strength (at least) 1.\n"
                               "The array has strength (at least) 2.\n"
                               "The array cannot have strength 3, because the number\n"
                               "of rows 9 is not a multiple of q^3 = 3^3 = 27.\n";

} // namespace

TEST(DiagnosticsReports, BoseOverGF3) {
  COrthogonalArray oa = boseDesign(3);
  Printed p = run([&] { return oa.oaagree(true); });
  EXPECT_EQ(p.result, 1);
  // Rows 0 and 1 are (0,0,0,0) and (0,1,1,1), which agree in column 0 alone. Two distinct rows of
  // this array agree in exactly one column, so later pairs merely tie, and a tie prints no new
  // maximum.
  EXPECT_EQ(p.text, "New max 0 1 1\n"
                    "Maximum number of columns matching for two distinct rows is 1.\n"
                    "This is attained by rows 0 and 1.\n");
  // With at most one agreeing column per pair of rows, no three columns can agree, hence the count
  // of 0.
  p = run([&] { return oa.oatriple(true); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "There are 0 distinct triples of columns that agree\nin at least two distinct rows.\n");
  p = run([&] { return oa.oastr(true); });
  EXPECT_EQ(p.result, 2);
  EXPECT_EQ(p.text, boseReport + "\nThe array has strength 2 and no higher strength.\n");

  // Without the flag: the same numbers; only oastr still prints its levels.
  EXPECT_EQ(run([&] { return oa.oaagree(false); }).text, "");
  EXPECT_EQ(oa.oaagree(false), 1);
  EXPECT_EQ(run([&] { return oa.oatriple(false); }).text, "");
  p = run([&] { return oa.oastr(false); });
  EXPECT_EQ(p.result, 2);
  EXPECT_EQ(p.text, boseReport);
}

TEST(DiagnosticsReports, StrengthFlags) {
  COrthogonalArray oa = boseDesign(3);
  // One strength check with its outcome. The text applies to the verbose call; the quiet call must
  // return the same answer and print nothing.
  struct Case {
    std::function<bool(bool)> check;
    bool holds;
    std::string text; // with the flag
  };
  // The lambdas hold oa by reference, so oa has to stay declared before this table and alive until
  // the loop is done.
  const std::vector<Case> cases = {
      {[&](bool v) { return oa.oastr1(v); }, true, "The array has strength (at least) 1.\n"},
      {[&](bool v) { return oa.oastr2(v); }, true, "The array has strength (at least) 2.\n"},
      {[&](bool v) { return oa.oastr3(v); }, false,
       "The array cannot have strength 3, because the number\nof rows 9 is not a multiple of q^3 = 3^3 = 27.\n"},
      {[&](bool v) { return oa.oastr4(v); }, false,
       "The array cannot have strength 4, because the number\nof rows 9 is not a multiple of q^4 = 3^4 = 81.\n"},
  };
  for (const Case &c : cases)
    for (bool verbose : {false, true}) {
      // The bool becomes 1 or 0 so that the answer travels in the integer result of Printed next
      // to the captured text.
      const Printed p = run([&] { return c.check(verbose) ? 1 : 0; });
      EXPECT_EQ(p.result == 1, c.holds);
      EXPECT_EQ(p.text, verbose ? c.text : "");
    }

  // With q = 2 the allowed symbols are 0 and 1, so the 5 at row 1, column 1 breaks even strength
  // 0. That gives the result -1, distinct from 0, which would mean strength 0 holds.
  COrthogonalArray outside = designOf(matrixFromRows({{0, 1}, {1, 5}}), 2);
  const Printed p = run([&] { return outside.oastr(true); });
  EXPECT_EQ(p.result, -1);
  EXPECT_EQ(p.text, "Array is not even of strength 0, that is there are elements\n"
                    "other than integers 0 through 1 inclusive in it.\n"
                    "The first exception is A[1,1] = 5.\n"
                    "\nThe array does not even have strength 0, meaning that\n"
                    "it is not composed of symbols 0 through 1.\n");
}

TEST(DiagnosticsReports, ProgressEveryFiftyRows) {
  // Two distinct rows of the full Bose array over GF(11) agree in exactly one
  // column, so the pair (0,1) is the only new maximum.
  COrthogonalArray oa = boseDesign(11);
  // The array has 121 rows, so the fifty-row steps give lines at 50 and 100 and none at 150.
  const Printed p = run([&] { return oa.oaagree(true); });
  EXPECT_EQ(p.result, 1);
  EXPECT_EQ(p.text, "New max 0 1 1\n"
                    "Checked rows <= 50 vs all other rows.\n"
                    "Checked rows <= 100 vs all other rows.\n"
                    "Maximum number of columns matching for two distinct rows is 1.\n"
                    "This is attained by rows 0 and 1.\n");
}

TEST(DiagnosticsReports, DegenerateDesigns) {
  // A single row forms no pair. The cells 4, -2 and 7 lie outside 0..2, which shows that the
  // agreement scan compares values without checking them against q.
  COrthogonalArray oneRow = designOf(matrixFromRows({{4, -2, 7}}), 3);
  Printed p = run([&] { return oneRow.oaagree(true); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "No two distinct rows agree in any columns.\n");

  // Rows 0 and 1 are equal, so the agreement reaches both columns, yet the triple count stays 0
  // because two columns contain no triple.
  COrthogonalArray twoColumns = designOf(matrixFromRows({{0, 0}, {0, 0}, {1, 1}}), 2);
  p = run([&] { return twoColumns.oatriple(true); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "There are 0 distinct triples of columns that agree\nin at least two distinct rows.\n");
  EXPECT_EQ(twoColumns.oaagree(false), 2);

  // A facade that never received a design must answer like one without row pairs instead of
  // failing.
  COrthogonalArray empty; // no design yet
  EXPECT_EQ(run([&] { return empty.oaagree(true); }).text, "No two distinct rows agree in any columns.\n");
  EXPECT_EQ(empty.oatriple(false), 0);

  COrthogonalArray oa = boseDesign(3);
  EXPECT_EQ(run([&] { return oa.oastr2(false) ? 1 : 0; }).text, "");
  // Three rows are not a multiple of 2^2 = 4, so strength 2 is impossible. The quiet call must
  // report that through its result alone.
  COrthogonalArray notMultiple = designOf(matrixFromRows({{0, 0}, {1, 1}, {0, 1}}), 2);
  const Printed two = run([&] { return notMultiple.oastr2(false) ? 1 : 0; });
  EXPECT_EQ(two.result, 0);
  EXPECT_EQ(two.text, "");
}

namespace {

// Compares results and printed text, so the order in which new maxima are found counts too, not
// just the final number. The q = 2 given to designOf is arbitrary, since the reference functions
// take no q. A failed ASSERT leaves this helper, and the calling test carries on with its next
// design.
void expectSameAsReference(const matrix<int> &A, const std::string &label) {
  COrthogonalArray oa = designOf(A, 2);
  const int nrow = static_cast<int>(A.getRows()), ncol = static_cast<int>(A.getCols());
  for (bool verbose : {false, true}) {
    const Printed fast = run([&] { return oa.oaagree(verbose); });
    const Printed literal = run([&] { return oareference::oaagree(A, nrow, ncol, verbose); });
    ASSERT_EQ(fast.result, literal.result) << label;
    ASSERT_EQ(fast.text, literal.text) << label;
    const Printed fastTriples = run([&] { return oa.oatriple(verbose); });
    const Printed literalTriples = run([&] { return oareference::oatriple(A, nrow, ncol, verbose); });
    ASSERT_EQ(fastTriples.result, literalTriples.result) << label;
    ASSERT_EQ(fastTriples.text, literalTriples.text) << label;
  }
}

} // namespace

TEST(DiagnosticsOracle, ArbitraryValuesMatchTheLiteralComparisons) {
  // A fixed seed repeats the same trials on each run with one standard library; the distribution's
  // mapping may differ between libraries, so a trial number is meaningful only within one.
  std::mt19937 rng(7);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  // Few values per column (many coincidences), values spread over the whole
  // int range, and repeated rows.
  for (int trial = 0; trial < 120; ++trial) {
    const int N = pick(1, 160), k = pick(1, 7), levels = pick(1, 4);
    matrix<int> A(N, k);
    // Rows are filled in order because the third kind of trial copies cells from rows already
    // written.
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < k; ++c) {
        // The trial number rotates three kinds of data: small values around zero, values from the
        // whole int range with about one cell in six at INT_MIN or INT_MAX, and sparse multiples
        // of 1000003 with copied cells. The r > 0 test keeps pick from being asked for the empty
        // range 0..-1.
        if (trial % 3 == 0)
          A(r, c) = pick(-levels, levels);
        else if (trial % 3 == 1)
          A(r, c) = pick(0, 5) == 0 ? (pick(0, 1) ? INT_MIN : INT_MAX) : pick(INT_MIN, INT_MAX);
        else
          A(r, c) = r > 0 && pick(0, 3) == 0 ? A(pick(0, r - 1), c) : pick(0, levels) * 1000003;
      }
    expectSameAsReference(A, "trial " + std::to_string(trial));
  }
  COrthogonalArray bose = boseDesign(5);
  expectSameAsReference(bose.getA(), "bose 5");
}

TEST(DiagnosticsOracle, ManyRowsWithWidelySpreadValues) {
  // 2100 rows of nearly distinct values, every tenth row repeating the first
  // three columns of an earlier row: the codes of pairs and triples of
  // columns span more than 2^20 values.
  std::mt19937 rng(11);
  matrix<int> A(2100, 4);
  // Row 9 copies columns 0 to 2 of row 0, row 19 those of row 10, and so on: 210 planted pairs
  // that agree in the triple (0,1,2), while column 3 gets a fresh value.
  for (int r = 0; r < 2100; ++r)
    for (int c = 0; c < 4; ++c)
      A(r, c) = r % 10 == 9 && c < 3 ? A(r - 9, c) : static_cast<int>(rng());
  expectSameAsReference(A, "spread");
}

TEST(DiagnosticsOracle, RowsSpanningSeveralBlocks) {
  // Enough rows for several blocks of the bit sets, few values per column,
  // and maxima that rise at later rows.
  std::mt19937 rng(5);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  // Checks oaagree alone; the triple count is left to the narrow design at the end, as 40 columns
  // already have 9880 triples.
  const auto agreeSame = [](const matrix<int> &A, const std::string &label) {
    COrthogonalArray oa = designOf(A, 2);
    const int nrow = static_cast<int>(A.getRows()), ncol = static_cast<int>(A.getCols());
    for (bool verbose : {false, true}) {
      const Printed fast = run([&] { return oa.oaagree(verbose); });
      const Printed literal = run([&] { return oareference::oaagree(A, nrow, ncol, verbose); });
      EXPECT_EQ(fast.result, literal.result) << label;
      EXPECT_EQ(fast.text, literal.text) << label;
    }
  };
  matrix<int> bose = boseDesign(32).getA();
  agreeSame(bose, "bose 32");
  // Rows 650 and 700 agreed in one column and now agree in at least two. Row 1000 then becomes a
  // copy of row 900, so the maximum climbs to all 33 columns late in the scan.
  bose(700, 5) = bose(650, 5);
  bose(700, 9) = bose(650, 9);
  for (int c = 0; c < 33; ++c)
    bose(1000, c) = bose(900, c);
  agreeSame(bose, "bose 32 with repeated cells");
  // The third number is the largest symbol, not the number of symbols: {700, 8, 3} draws from 0..3
  // and {1000, 12, 1} from 0..1.
  for (auto [N, k, levels] : std::vector<std::tuple<int, int, int>>{{700, 8, 3}, {1000, 12, 1}, {900, 40, 2}}) {
    matrix<int> A(N, k);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < k; ++c)
        A(r, c) = pick(0, levels);
    agreeSame(A, "random " + std::to_string(N));
    if (k <= 8)
      expectSameAsReference(A, "random " + std::to_string(N));
  }
}
