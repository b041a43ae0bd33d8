// Strength verification: the reports and their verbosity levels, the work
// warnings and progress lines, the limits of the contract (q < 1, q^t beyond
// 32 and 64 bits, symbols outside 0 ... q-1), an oracle comparison with the
// literal algorithms, and the strengths of the constructions' arrays.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "console_capture.h"
#include "facade/COrthogonalArray.h"
#include "reference_strength.h"
#include "strength/oastrength.h"
#include "test_support.h"

using namespace oalib;
using namespace oalib::oastrength;

namespace {

// OA_strength hands its result back through a pointer, so str starts at -7, a value that none of
// the expectations use. A call that left str untouched would then fail the comparison instead of
// passing on a leftover number.
Printed strengthOf(int q, const matrix<int> &A, int verbose) {
  return run([&] {
    int str = -7;
    OA_strength(q, A, &str, verbose);
    return str;
  });
}

// Passing 0 for ncol asks for the full width: q = 32 gives 33 columns in the tests below. The
// array has q * q rows, so each pair of symbols is due exactly once in any two columns.
matrix<int> boseArray(int q, int ncol) {
  COrthogonalArray oa;
  int n = 0;
  oa.bose(q, ncol, &n);
  return oa.getA();
}

// Expected text for work above 1e7 and up to 1e8. It is compared character by character, so the
// line breaks and the blank line at the end matter.
std::string workLines(int t) {
  return "Since more than 10000000 comparisons may be required to\n"
         "to check whether the array has strength " +
         std::to_string(t) +
         ", intermediate\n"
         "results will be printed.  To avoid this warning increase\n"
         "MEDWORK in oa\n\n";
}

// The caller lists the columns because the checks differ in which ones they announce: OA_str2
// names each column, while OA_strt jumps to the last column at the end.
std::string progressLines(int t, const std::vector<int> &columns) {
  std::string text;
  for (int c : columns)
    text += "No violation of strength " + std::to_string(t) + " involves column " + std::to_string(c) + ".\n";
  return text;
}

// Half open: to itself is left out, so range(0, 33) ends at 32, and from >= to gives an empty
// list.
std::vector<int> range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v < to; ++v)
    values.push_back(v);
  return values;
}

// These success lines appear at verbosity 2 only. OA_strength prints one for each strength it
// passes, so a climb is checked by joining them in order.
const std::string holds0 = "The array has strength (at least) 0.\n";
const std::string holds1 = "The array has strength (at least) 1.\n";
const std::string holds2 = "The array has strength (at least) 2.\n";

} // namespace

// The climb stops on the row count alone: 9 rows can be split evenly over the 9 pairs but not over
// the 27 triples, so no triple has to be counted.
TEST(StrengthReports, BoseOverGF3ClimbsToTwo) {
  const Printed p = strengthOf(3, boseArray(3, 4), 2);
  EXPECT_EQ(p.result, 2);
  EXPECT_EQ(p.text, holds0 + holds1 + holds2 +
                        "The array cannot have strength 3, because the number\n"
                        "of rows 9 is not a multiple of q^3 = 3^3 = 27.\n");
}

TEST(StrengthReports, FirstViolationsAndExceptions) {
  // Column 0 is balanced with two zeros and two ones. Column 1 reads 0, 1, 0, 0, three zeros where
  // 4 / 2 = 2 are due, so the report has to name column 1.
  const matrix<int> unbalanced1 = matrixFromRows({{0, 0}, {0, 1}, {1, 0}, {1, 0}});
  // Both columns are balanced, so strength 1 holds, but they are equal: (0,0) fills 2 rows where 4
  // / 4 = 1 is due, and (0,1) is absent.
  const matrix<int> twins = matrixFromRows({{0, 0}, {0, 0}, {1, 1}, {1, 1}});
  // The outside value 2 sits at A[0,1] and at A[1,0]. A scan by rows would meet the first one, a
  // scan by columns meets the second, so this array tells the two orders apart.
  const matrix<int> outsideInBoth = matrixFromRows({{0, 2}, {2, 0}});
  // OA_strt writes columns as A(,0) and OA_str2 writes them as A[,0]. The same failure therefore
  // needs two expected texts, and only this one is shared with OA_strength below.
  const std::string pairReport = "Array is not of strength 2.  The first violation arises for\n"
                                 "the number of times (A(,0),A(,1)) = (0,0).\n"
                                 "This happened in 2 rows, it should have happened in 1 rows.\n";

  Printed p = run([&] { return OA_str1(2, unbalanced1, 2); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "Array is not of strength 1.  The first violation arises for\n"
                    "the number of times A[,1] = 0.\n"
                    "This happened in 3 rows, it should have happened in 2 rows.\n");

  p = run([&] { return OA_strt(2, twins, 2, 2); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, pairReport);
  p = run([&] { return OA_str2(2, twins, 2); });
  EXPECT_EQ(p.text, "Array is not of strength 2.  The first violation arises for\n"
                    "the number of times (A[,0],A[,1]) = (0,0).\n"
                    "This happened in 2 rows, it should have happened in 1 rows.\n");
  // The result is the last strength that held, here 1, and the report of the failed step follows
  // the success lines in the wording of OA_strt.
  p = strengthOf(2, twins, 2);
  EXPECT_EQ(p.result, 1);
  EXPECT_EQ(p.text, holds0 + holds1 + pairReport);

  // Column order: all of column 0 before column 1.
  p = run([&] { return OA_str0(2, outsideInBoth, 2); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "Array is not even of strength 0, that is there are elements\n"
                    "other than integers 0 through 1 inclusive in it.\n"
                    "The first exception is A[1,0] = 2.\n");
  // Strength 0 is itself a result of OA_strength, so an array with a symbol outside the range has
  // to give -1.
  EXPECT_EQ(strengthOf(2, outsideInBoth, 2).result, -1);
}

TEST(StrengthReports, ReasonsAndTheirVerbosity) {
  const matrix<int> oneColumn = matrixFromRows({{0}, {1}, {0}, {1}});
  // Six rows serve several cases: 6 is no multiple of 4, neither as q = 4 for strength 1 nor as
  // 2^2 for strength 2, and two columns are too few for strengths 3 and 4.
  const matrix<int> sixRows = matrixFromRows({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}, {1, 1}});
  const matrix<int> bose3 = boseArray(3, 4);
  struct Case {
    const char *name;
    std::function<int(int)> check; // by verbosity
    int minimum;                   // lowest verbosity that prints
    std::string text;
  };
  // The lambdas hold references to the arrays above, which therefore have to outlive this list.
  // OA_str1 is the odd one out: its reason about the rows needs verbosity 2, while the others
  // print theirs from 1 on.
  const std::vector<Case> cases = {
      {"strt too few columns", [&](int v) { return OA_strt(2, oneColumn, 2, v); }, 1,
       "Array has only 1 column(s).  At least 2\ncolumns are necessary for strength 2 to make sense.\n"},
      {"str2 too few columns", [&](int v) { return OA_str2(2, oneColumn, v); }, 1,
       "Array has only 1 column(s).  At least two\ncolumns are necessary for strength 2 to make sense.\n"},
      {"str3 too few columns", [&](int v) { return OA_str3(2, sixRows, v); }, 1,
       "Array has only 2 column(s).  At least three\ncolumns are necessary for strength 3 to make sense.\n"},
      {"str4 too few columns", [&](int v) { return OA_str4(3, matrixFromRows({{0, 1, 2}}), v); }, 1,
       "Array has only 3 column(s).  At least four\ncolumns are necessary for strength 4 to make sense.\n"},
      {"str1 rows", [&](int v) { return OA_str1(4, sixRows, v); }, 2,
       "The array cannot have strength 1, because the number\nof rows 6 is not a multiple of q = 4.\n"},
      {"str2 rows", [&](int v) { return OA_str2(2, sixRows, v); }, 1,
       "The array cannot have strength 2, because the number\nof rows 6 is not a multiple of q^2 = 2^2 = 4.\n"},
      {"str3 rows", [&](int v) { return OA_str3(3, bose3, v); }, 1,
       "The array cannot have strength 3, because the number\nof rows 9 is not a multiple of q^3 = 3^3 = 27.\n"},
      {"str4 rows", [&](int v) { return OA_str4(3, bose3, v); }, 1,
       "The array cannot have strength 4, because the number\nof rows 9 is not a multiple of q^4 = 3^4 = 81.\n"},
      {"strt rows", [&](int v) { return OA_strt(2, sixRows, 2, v); }, 1,
       "The array cannot have strength 2, because the number\nof rows 6 is not a multiple of q^2 = 2^2 = 4.\n"},
      {"strt negative", [&](int v) { return OA_strt(2, sixRows, -1, v); }, 1,
       "Don't know how to verify strength -1.  It doesn't\nmake sense.\n"},
  };
  // The result has to be 0 at each verbosity, and the text is either complete or absent. With
  // minimum 2, levels 0 and 1 must print nothing at all.
  for (const Case &c : cases)
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed p = run([&] { return c.check(verbose); });
      EXPECT_EQ(p.result, 0) << c.name;
      EXPECT_EQ(p.text, verbose >= c.minimum ? c.text : "") << c.name << " at verbosity " << verbose;
    }
  // Strength 1 holds here and the attempt at 2 fails for want of a second column. That failure
  // ends the climb without lowering the result, which stays 1 as the next check shows.
  EXPECT_EQ(strengthOf(2, oneColumn, 2).text,
            holds0 + holds1 + "Array has only 1 column(s).  At least 2\ncolumns are necessary for strength 2 to make sense.\n");
  EXPECT_EQ(strengthOf(2, oneColumn, 0).result, 1);
}

TEST(StrengthReports, StrengthZeroDirectAndThroughStrt) {
  // Both entry points against the literal scan of the test's reference, and
  // against the first exception found here by hand.
  const matrix<int> good = boseArray(3, 4);
  // With q = 3 both 3 and -1 lie outside. By rows A[1,1] = 3 would come first, but by columns
  // A[2,0] = -1 does, and that is the cell expected at the end of this test.
  const matrix<int> bad = matrixFromRows({{0, 1}, {1, 3}, {-1, 0}});
  for (const matrix<int> *A : {&good, &bad})
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed literal = run([&] { return oareference::OA_str0(3, *A, verbose); });
      const Printed direct = run([&] { return OA_str0(3, *A, verbose); });
      // Strength 0 asked of the general check has to give the same wording and result as OA_str0,
      // including the success line.
      const Printed general = run([&] { return OA_strt(3, *A, 0, verbose); });
      EXPECT_EQ(direct.result, literal.result);
      EXPECT_EQ(direct.text, literal.text);
      EXPECT_EQ(general.result, literal.result);
      EXPECT_EQ(general.text, literal.text);
    }
  EXPECT_EQ(run([&] { return OA_strt(3, good, 0, 2); }).text, holds0);
  EXPECT_EQ(run([&] { return OA_strt(3, bad, 0, 2); }).text,
            "Array is not even of strength 0, that is there are elements\n"
            "other than integers 0 through 2 inclusive in it.\n"
            "The first exception is A[2,0] = -1.\n");
}

TEST(StrengthWork, WarningTexts) {
  // Both limits are exclusive: exactly 10000000 comparisons stay silent and one more warns, while
  // exactly 100000000 still gets the shorter warning.
  EXPECT_EQ(run([] { OA_strworkcheck(10000000, 2); return 0; }).text, "");
  EXPECT_EQ(run([] { OA_strworkcheck(10000001, 3); return 0; }).text, workLines(3));
  EXPECT_EQ(run([] { OA_strworkcheck(100000000, 2); return 0; }).text, workLines(2));
  EXPECT_EQ(run([] { OA_strworkcheck(123456789, 4); return 0; }).text,
            "If the array has strength 4, 1.23457e+08 comparisons will\n"
            "be required to prove it.  This might take a long time.\n"
            "This warning is triggered when more than 100000000 comparisons\n"
            "are required.  To avoid this warning increase BIGWORK in\n"
            "oa.  Intermediate results will be printed.\n\n");
}

TEST(StrengthWork, StrengthOneAtTheThreshold) {
  // Each column holds every symbol N / 100 times; the work N * k * q is 1e7
  // for N = 1000 and above it for N = 1100.
  const auto shifted = [](int N) {
    // Column j runs through 0 ... 99 starting at j, so the balance needs N to be a multiple of
    // 100. The row count alone then decides on which side of the threshold the work falls.
    matrix<int> A(N, 100);
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < 100; ++j)
        A(i, j) = (i + j) % 100;
    return A;
  };
  const matrix<int> atThreshold = shifted(1000), above = shifted(1100);
  for (int verbose = 0; verbose <= 1; ++verbose) {
    const Printed p = run([&] { return OA_str1(100, atThreshold, verbose); });
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.text, "");
  }
  // The work warning does not depend on verbosity and appears even at 0. Verbosity 1 adds the
  // progress lines and 2 adds the success line, always in this order.
  EXPECT_EQ(run([&] { return OA_str1(100, above, 0); }).text, workLines(1));
  EXPECT_EQ(run([&] { return OA_str1(100, above, 1); }).text, workLines(1) + progressLines(1, range(0, 100)));
  EXPECT_EQ(run([&] { return OA_str1(100, above, 2); }).text,
            workLines(1) + progressLines(1, range(0, 100)) + holds1);
}

TEST(StrengthWork, ProgressLinesOfTheTwoSchemes) {
  // Bose over GF(41) with 4 columns: work 1681 * 1681 * 6 > 1e7.
  const matrix<int> A = boseArray(41, 4);
  // OA_strt announces the leading column of its pairs. With 4 columns the leading ones are 0, 1
  // and 2, but the closing line names the last column of the array, so 3 stands where 2 might be
  // expected.
  EXPECT_EQ(run([&] { return OA_strt(41, A, 2, 1); }).text, workLines(2) + progressLines(2, {0, 1, 3}));
  EXPECT_EQ(run([&] { return OA_strt(41, A, 2, 2); }).text, workLines(2) + progressLines(2, {0, 1, 3}) + holds2);
  EXPECT_EQ(run([&] { return OA_str2(41, A, 1); }).text, workLines(2) + progressLines(2, {0, 1, 2, 3}));
  EXPECT_EQ(run([&] { return OA_strt(41, A, 2, 0); }).text, workLines(2));

  // Column 2 a copy of column 1: the pairs with column 0 stay balanced, the
  // pair (1,2) fails at (0,0).
  matrix<int> copied = A;
  // Each symbol fills 41 of the 1681 rows in a column, so after the copy (0,0) occurs 41 times in
  // columns 1 and 2. Pairs led by column 0 are finished by then, which is why a single progress
  // line comes before the failure.
  for (std::uint64_t r = 0; r < copied.getRows(); ++r)
    copied(r, 2) = copied(r, 1);
  const std::string failure = "the number of times (A(,1),A(,2)) = (0,0).\n"
                              "This happened in 41 rows, it should have happened in 1 rows.\n";
  const Printed p = run([&] { return OA_strt(41, copied, 2, 2); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, workLines(2) + progressLines(2, {0}) +
                        "Array is not of strength 2.  The first violation arises for\n" + failure);
}

TEST(StrengthWork, BigWorkWarningAndEveryColumnLine) {
  // Bose over GF(32), 33 columns: work 32 * 32 * 32 * (33 * 1024) / 2.
  const matrix<int> A = boseArray(32, 0);
  // The work is rows times pairs of columns times pairs of symbols: 1024 * 528 * 1024 = 553648128,
  // printed with six significant digits as 5.53648e+08.
  const std::string warning = "If the array has strength 2, 5.53648e+08 comparisons will\n"
                              "be required to prove it.  This might take a long time.\n"
                              "This warning is triggered when more than 100000000 comparisons\n"
                              "are required.  To avoid this warning increase BIGWORK in\n"
                              "oa.  Intermediate results will be printed.\n\n";
  EXPECT_EQ(run([&] { return OA_str2(32, A, 1); }).text, warning + progressLines(2, range(0, 33)));
  // Leading columns 0 ... 30 each get their line, and the last leading column, 31, is announced as
  // 32, the last column of the array.
  std::vector<int> strtColumns = range(0, 31);
  strtColumns.push_back(32);
  EXPECT_EQ(run([&] { return OA_strt(32, A, 2, 1); }).text, warning + progressLines(2, strtColumns));
}

TEST(StrengthLimits, NonPositiveQNeverHolds) {
  const matrix<int> bose3 = boseArray(3, 4);
  const auto notPositive = [](int t, int q) {
    return "The array cannot have strength " + std::to_string(t) + ", because the number\nof symbols q = " +
           std::to_string(q) + " is not positive.\n";
  };
  // A remainder by 0 and the negation of INT_MIN are both undefined in C++, so these values show
  // that q is refused before such arithmetic could matter.
  for (int q : {0, -3, INT_MIN}) {
    EXPECT_EQ(run([&] { return OA_str1(q, bose3, 2); }).text, notPositive(1, q));
    // As with its row count, OA_str1 keeps this reason for verbosity 2, whereas the checks below
    // give theirs at 1.
    EXPECT_EQ(run([&] { return OA_str1(q, bose3, 1); }).text, "");
    const Printed two = run([&] { return OA_str2(q, bose3, 1); });
    EXPECT_EQ(two.result, 0);
    EXPECT_EQ(two.text, notPositive(2, q));
    EXPECT_EQ(run([&] { return OA_str4(q, bose3, 1); }).text, notPositive(4, q));
    EXPECT_EQ(run([&] { return OA_strt(q, bose3, 3, 1); }).text, notPositive(3, q));
    // With q < 1 the range 0 ... q-1 is empty, so any cell is an exception and even strength 0
    // fails.
    EXPECT_EQ(strengthOf(q, bose3, 0).result, -1);
  }
  // The upper end q - 1 is -2147483649, one below the smallest 32-bit int, so the text comes out
  // right only if the subtraction is done in a wider type.
  EXPECT_EQ(run([&] { return OA_str0(INT_MIN, bose3, 2); }).text,
            "Array is not even of strength 0, that is there are elements\n"
            "other than integers 0 through -2147483649 inclusive in it.\n"
            "The first exception is A[0,0] = 0.\n");
}

TEST(StrengthLimits, PowersBeyondTheIntRangeAndHugeQ) {
  const matrix<int> four = matrixFromRows({{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}});
  const auto rows = [](int t, const std::string &power) {
    return "The array cannot have strength " + std::to_string(t) + ", because the number\nof rows 4 is not a multiple of " +
           power + ".\n";
  };
  // The powers grow past one integer width after another: 50000^2 exceeds a signed 32-bit int,
  // 60000^4 exceeds a signed 64-bit integer but still fits an unsigned one, and INT_MAX^3 and 3^50
  // exceed 64 bits altogether. The decimal digits have to be exact in each case.
  EXPECT_EQ(run([&] { return OA_str2(50000, four, 1); }).text, rows(2, "q^2 = 50000^2 = 2500000000"));
  EXPECT_EQ(run([&] { return OA_strt(INT_MAX, four, 3, 1); }).text,
            rows(3, "q^3 = 2147483647^3 = 9903520300447984150353281023"));
  EXPECT_EQ(run([&] { return OA_str4(60000, four, 1); }).text, rows(4, "q^4 = 60000^4 = 12960000000000000000"));
  // No rows at all: strength 1 holds vacuously, whatever q.
  const Printed empty = run([] { return OA_str1(INT_MAX, matrix<int>(), 2); });
  EXPECT_EQ(empty.result, 1);
  EXPECT_EQ(empty.text, holds1);
  matrix<int> wide(1, 50);
  EXPECT_EQ(run([&] { return OA_strt(3, wide, 50, 1); }).text,
            "The array cannot have strength 50, because the number\n"
            "of rows 1 is not a multiple of q^50 = 3^50 = 717897987691852588770249.\n");
}

TEST(StrengthLimits, CodesBeyond32Bits) {
  // q = 1700: the pair codes with an outside prefix reach q^2 (q + 1) > 2^32.
  const int q = 1700, N = q * q;
  matrix<int> A(N, 2);
  // Row r holds the pair (r / q, r % q), so each of the q * q pairs occurs once and row 5 is
  // (0,5).
  for (int r = 0; r < N; ++r) {
    A(r, 0) = r / q;
    A(r, 1) = r % q;
  }
  EXPECT_EQ(OA_str2(q, A, 0), 1);
  const std::string missing = "If the array has strength 2, 8.3521e+12 comparisons will\n"
                              "be required to prove it.  This might take a long time.\n"
                              "This warning is triggered when more than 100000000 comparisons\n"
                              "are required.  To avoid this warning increase BIGWORK in\n"
                              "oa.  Intermediate results will be printed.\n\n"
                              "Array is not of strength 2.  The first violation arises for\n"
                              "the number of times (A[,0],A[,1]) = (0,5).\n"
                              "This happened in 0 rows, it should have happened in 1 rows.\n";
  // Row 5 becomes (0,6), so (0,5) is missing and (0,6) occurs twice. The tuples are examined in
  // ascending order, hence the missing one is reported with 0 rows.
  A(5, 1) = 6;
  EXPECT_EQ(run([&] { return OA_str2(q, A, 2); }).text, missing);
  // Now (0,5) is missing and nothing takes its place. The outside value must not be counted as
  // some other pair, so the report stays the same as before.
  A(5, 1) = -1;
  EXPECT_EQ(run([&] { return OA_str2(q, A, 2); }).text, missing);
}

namespace {

// Runs every check on A with symbols q at every verbosity, through the
// library and through the literal algorithms, and compares texts and results.
void expectSameAsReference(int q, const matrix<int> &A, const std::string &label) {
  using Check = std::function<int(int)>;
  // The order fixes the check number in the failure messages: 0 to 4 are OA_str0 to OA_str4, 5 is
  // OA_strength, and the loop below adds OA_strt for strengths 0 to 5 as 6 to 11.
  const std::vector<std::pair<Check, Check>> pairs = {
      {[&](int v) { return OA_str0(q, A, v); }, [&](int v) { return oareference::OA_str0(q, A, v); }},
      {[&](int v) { return OA_str1(q, A, v); }, [&](int v) { return oareference::OA_str1(q, A, v); }},
      {[&](int v) { return OA_str2(q, A, v); }, [&](int v) { return oareference::OA_str2(q, A, v); }},
      {[&](int v) { return OA_str3(q, A, v); }, [&](int v) { return oareference::OA_str3(q, A, v); }},
      {[&](int v) { return OA_str4(q, A, v); }, [&](int v) { return oareference::OA_str4(q, A, v); }},
      {[&](int v) {
         int str;
         OA_strength(q, A, &str, v);
         return str;
       },
       [&](int v) {
         int str;
         oareference::OA_strength(q, A, &str, v);
         return str;
       }},
  };
  std::vector<std::pair<Check, Check>> all = pairs;
  // t is captured by value because the lambdas run after this loop has ended, while q and A
  // outlive them and may stay references. Going up to 5 covers a strength without a check of its
  // own and strengths above the column count.
  for (int t = 0; t <= 5; ++t)
    all.push_back({[&, t](int v) { return OA_strt(q, A, t, v); },
                   [&, t](int v) { return oareference::OA_strt(q, A, t, v); }});
  // ASSERT leaves only this function, so the first mismatch ends the comparison for this array and
  // the calling test goes on with the next one. The label is what identifies the array in the
  // output.
  for (std::size_t c = 0; c < all.size(); ++c)
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed fast = run([&] { return all[c].first(verbose); });
      const Printed literal = run([&] { return all[c].second(verbose); });
      ASSERT_EQ(fast.result, literal.result) << label << " check " << c << " verbosity " << verbose;
      ASSERT_EQ(fast.text, literal.text) << label << " check " << c << " verbosity " << verbose;
    }
}

// All q^k rows over q symbols, shuffled: strength k.
matrix<int> fullFactorial(int q, int k, std::mt19937 &rng) {
  // The row count has to fit an int, so q and k must stay small.
  const int N = primes::ipow(q, k);
  std::vector<int> order(N);
  for (int r = 0; r < N; ++r)
    order[r] = r;
  std::shuffle(order.begin(), order.end(), rng);
  matrix<int> A(N, k);
  // The columns are the base q digits of the number, with the last column the lowest digit: for q
  // = 3 and k = 2, 5 gives the row (1,2). Distinct numbers give distinct rows, so each tuple
  // occurs exactly once.
  for (int r = 0; r < N; ++r)
    for (int j = k - 1, x = order[r]; j >= 0; --j, x /= q)
      A(r, j) = x % q;
  return A;
}

// Each row repeated times times.
matrix<int> repeated(const matrix<int> &A, int times) {
  // Copies stand next to each other: with times = 2, rows 0 and 1 both come from row 0 of A. All
  // counts grow by the same factor, so the strengths that A has are kept.
  matrix<int> B(A.getRows() * times, A.getCols());
  for (std::uint64_t r = 0; r < B.getRows(); ++r)
    for (std::uint64_t c = 0; c < B.getCols(); ++c)
      B(r, c) = A(r / times, c);
  return B;
}

} // namespace

TEST(StrengthOracle, SmallArraysMatchTheLiteralChecks) {
  // The fixed seed makes a run repeatable with the same standard library. All draws share this one
  // generator, so an added or removed draw changes the arrays that come after it. The expectations
  // don't depend on particular values, since the reference sees the same array.
  std::mt19937 rng(20240611);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  // A is taken by value, so the caller's array stays as it was. The new symbol comes from -1 ... q
  // and can be outside on either side, another valid symbol, or the old one again.
  const auto oneCellChanged = [&](matrix<int> A, int q) {
    A(pick(0, static_cast<int>(A.getRows()) - 1), pick(0, static_cast<int>(A.getCols()) - 1)) = pick(-1, q);
    return A;
  };
  // Real orthogonal arrays, repeated, and with one cell changed.
  for (int q : {2, 3, 4, 5})
    for (int k = 2; k <= q + 1; ++k) {
      const matrix<int> A = boseArray(q, k);
      // Repeating q times gives q^3 rows, which passes the row count test for strength 3, so those
      // arrays are judged by their counts and not turned away early.
      for (const matrix<int> &B : {A, repeated(A, 2), oneCellChanged(A, q), oneCellChanged(repeated(A, q), q)})
        expectSameAsReference(q, B, "bose " + std::to_string(q) + " " + std::to_string(k));
    }
  // Full factorials: strength k, then near misses.
  for (auto [q, k] : std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {4, 2}}) {
    const matrix<int> A = fullFactorial(q, k, rng);
    expectSameAsReference(q, A, "factorial");
    expectSameAsReference(q, oneCellChanged(A, q), "factorial changed");
    expectSameAsReference(q, repeated(A, 2), "factorial repeated");
  }
  // Random symbols, some outside 0 ... q-1 and at the ends of the int range;
  // q = 1; fewer columns than the strengths.
  for (int trial = 0; trial < 150; ++trial) {
    // N is a multiple of q * q so that the row count never rules out strengths 1 and 2. For q = 2
    // and N = 8 it lets strength 3 through as well.
    const int q = pick(1, 4), N = pick(1, 3) * q * q, k = pick(1, 6);
    matrix<int> A(N, k);
    // Mode 0 stays within 0 ... q-1, mode 1 also draws -1 and q, and mode 2 draws valid symbols.
    // In modes 1 and 2 about 2 cells in 41 become INT_MIN or INT_MAX instead.
    const int mode = trial % 3;
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < k; ++c) {
        const int draw = pick(0, 40);
        A(r, c) = mode == 0 ? pick(0, q - 1)
                  : draw == 0 ? INT_MIN
                  : draw == 1 ? INT_MAX
                              : (mode == 1 ? pick(-1, q) : pick(0, q - 1));
      }
    expectSameAsReference(q, A, "random " + std::to_string(trial));
  }
  matrix<int> zeros(6, 3);
  expectSameAsReference(1, zeros, "q = 1");
  // With q = 1 the only valid symbol is 0, so a single 1 is enough to break strength 0.
  zeros(4, 2) = 1;
  expectSameAsReference(1, zeros, "q = 1 with an outside value");
}

TEST(StrengthOracle, ProgressLinesMatchTheLiteralChecks) {
  // Work above 1e7 with q = 1 (one tuple, every combination balanced) for
  // strengths 3 and 4, and over GF(41) with two columns equal for strength 2.
  const auto verboseOne = [](const std::function<int(int)> &fast, const std::function<int(int)> &literal) {
    const Printed f = run([&] { return fast(1); });
    const Printed l = run([&] { return literal(1); });
    EXPECT_EQ(f.result, l.result);
    EXPECT_EQ(f.text, l.text);
    return f.text;
  };
  // The sizes sit just above the threshold: 1100 rows times 9880 triples is 10868000, and 2100
  // rows times 4845 quadruples is 10174500. Somewhat smaller arrays would print neither the
  // warning nor the progress lines, and the comparison would lose its point.
  const matrix<int> zeros3(1100, 40), zeros4(2100, 20);
  EXPECT_EQ(verboseOne([&](int v) { return OA_strt(1, zeros3, 3, v); },
                       [&](int v) { return oareference::OA_strt(1, zeros3, 3, v); }),
            workLines(3) + progressLines(3, [] {
              // Triples of 40 columns are led by columns 0 to 37. The last leading column is again
              // announced as the last column of the array, here 39.
              std::vector<int> c = range(0, 37);
              c.push_back(39);
              return c;
            }()));
  verboseOne([&](int v) { return OA_str3(1, zeros3, v); }, [&](int v) { return oareference::OA_str3(1, zeros3, v); });
  verboseOne([&](int v) { return OA_strt(1, zeros4, 4, v); },
             [&](int v) { return oareference::OA_strt(1, zeros4, 4, v); });
  verboseOne([&](int v) { return OA_str4(1, zeros4, v); }, [&](int v) { return oareference::OA_str4(1, zeros4, v); });

  matrix<int> copied = boseArray(41, 4);
  for (std::uint64_t r = 0; r < copied.getRows(); ++r)
    copied(r, 2) = copied(r, 1);
  verboseOne([&](int v) { return OA_str2(41, copied, v); }, [&](int v) { return oareference::OA_str2(41, copied, v); });
  verboseOne([&](int v) { return OA_strt(41, copied, 2, v); },
             [&](int v) { return oareference::OA_strt(41, copied, 2, v); });
}

TEST(StrengthOracle, MoreThan2048Rows) {
  matrix<int> A = boseArray(47, 3);
  expectSameAsReference(47, A, "bose 47");
  // 48 lies outside 0 ... 46, so strength 0 fails and the pairs that involve column 2 lose one of
  // their tuples.
  A(2000, 2) = 48;
  expectSameAsReference(47, A, "bose 47 changed");
}

TEST(StrengthConstructions, ArraysHaveTheirStatedStrength) {
  struct Case {
    const char *name;
    std::function<void(COrthogonalArray &, int *)> build;
    int q;
    int rows;
    int strength;
  };
  const std::vector<Case> cases = {
      {"bose 5", [](COrthogonalArray &oa, int *n) { oa.bose(5, 0, n); }, 5, 25, 2},
      {"bose 8, 5 columns", [](COrthogonalArray &oa, int *n) { oa.bose(8, 5, n); }, 8, 64, 2},
      {"bush 3", [](COrthogonalArray &oa, int *n) { oa.bush(3, 0, n); }, 3, 27, 3},
      {"busht 3 4", [](COrthogonalArray &oa, int *n) { oa.busht(3, 4, 0, n); }, 4, 64, 3},
      {"busht 4 3", [](COrthogonalArray &oa, int *n) { oa.busht(4, 3, 0, n); }, 3, 81, 4},
      {"busht 2 7", [](COrthogonalArray &oa, int *n) { oa.busht(2, 7, 0, n); }, 7, 49, 2},
      {"bosebush 4", [](COrthogonalArray &oa, int *n) { oa.bosebush(4, 0, n); }, 4, 32, 2},
      {"bosebush 8", [](COrthogonalArray &oa, int *n) { oa.bosebush(8, 0, n); }, 8, 128, 2},
      {"bosebushl 2 4", [](COrthogonalArray &oa, int *n) { oa.bosebushl(2, 4, 0, n); }, 4, 32, 2},
      {"bosebushl 3 3", [](COrthogonalArray &oa, int *n) { oa.bosebushl(3, 3, 0, n); }, 3, 27, 2},
      {"addelkemp 2", [](COrthogonalArray &oa, int *n) { oa.addelkemp(2, 0, n); }, 2, 8, 2},
      {"addelkemp 3", [](COrthogonalArray &oa, int *n) { oa.addelkemp(3, 0, n); }, 3, 18, 2},
      {"addelkemp 4", [](COrthogonalArray &oa, int *n) { oa.addelkemp(4, 0, n); }, 4, 32, 2},
      {"addelkemp 5", [](COrthogonalArray &oa, int *n) { oa.addelkemp(5, 0, n); }, 5, 50, 2},
      {"addelkemp3 2", [](COrthogonalArray &oa, int *n) { oa.addelkemp3(2, 0, n); }, 2, 16, 2},
      {"addelkemp3 3", [](COrthogonalArray &oa, int *n) { oa.addelkemp3(3, 0, n); }, 3, 54, 2},
      {"addelkemp3 4", [](COrthogonalArray &oa, int *n) { oa.addelkemp3(4, 0, n); }, 4, 128, 2},
      {"addelkempn 2 3", [](COrthogonalArray &oa, int *n) { oa.addelkempn(2, 3, 0, n); }, 3, 18, 2},
      {"addelkempn 3 3", [](COrthogonalArray &oa, int *n) { oa.addelkempn(3, 3, 0, n); }, 3, 54, 2},
      {"addelkempn 4 2", [](COrthogonalArray &oa, int *n) { oa.addelkempn(4, 2, 0, n); }, 2, 32, 2},
  };
  for (const Case &c : cases) {
    COrthogonalArray oa;
    int n = 0;
    // It has to exist before build runs and lasts to the end of the pass, so work warnings, which
    // appear even at verbosity 0, are caught along with the output of the constructions.
    ConsoleCapture quiet; // the constructions' own warnings
    c.build(oa, &n);
    EXPECT_EQ(n, c.rows) << c.name;
    int str = -7;
    OA_strength(c.q, oa.getA(), &str, 0);
    // The strength has to be exactly the stated one. For addelkemp 2, 8 rows is a multiple of 2^3,
    // so the answer 2 there depends on counting triples and not on the row count.
    EXPECT_EQ(str, c.strength) << c.name;
  }
}

namespace {

// Bose over GF(q) with its last cell moved to the next symbol.
matrix<int> lastCellChanged(int q) {
  matrix<int> A = boseArray(q, 0);
  // This is a reference into A, so the assignment below changes the array. The remainder keeps the
  // symbol within 0 ... q-1: strength 0 still holds, and the last column fails on balance, as late
  // as a single column can.
  int &last = A(A.getRows() - 1, A.getCols() - 1);
  last = (last + 1) % q;
  return A;
}

// Restores the thread setting when it goes out of scope.
struct ThreadSetting {
  // setThreads returns the setting it replaces, so the constructor changes the value and remembers
  // the old one in a single step. The object needs a name: an unnamed one would restore the
  // setting at the end of its own statement.
  explicit ThreadSetting(int n) : previous(setThreads(n)) {}
  ~ThreadSetting() { setThreads(previous); }
  int previous;
};

} // namespace

TEST(StrengthThreads, SettingAndItsDefault) {
  // This expects the default of 1, so it relies on other tests putting back whatever they change,
  // which ThreadSetting does for them.
  EXPECT_EQ(threads(), 1);
  {
    ThreadSetting eight(8);
    EXPECT_EQ(threads(), 8);
    // The return value is the earlier setting, 8, not the new one. Zero is kept as given, while a
    // negative number is stored as 1.
    EXPECT_EQ(setThreads(0), 8);
    EXPECT_EQ(threads(), 0);
    setThreads(-5);
    EXPECT_EQ(threads(), 1);
  }
  // The guard restores the value it saved on entry, so the direct calls to setThreads inside the
  // block have no lasting effect.
  EXPECT_EQ(threads(), 1);
}

TEST(StrengthThreads, SameTextsForEveryThreadCount) {
  // Arrays that hold, fail early, fail late, fail on an outside value, with
  // and without progress lines; every check at every verbosity, with 1 thread
  // as the reference, and the literal checks where they are fast enough.
  matrix<int> lateFailure = boseArray(32, 0); // pair (31,32) broken
  // Column 32 becomes a copy of column 31, so pairs (c,32) with c < 31 are as balanced as (c,31)
  // was. Only the very last pair, (31,32), fails.
  for (std::uint64_t r = 0; r < lateFailure.getRows(); ++r)
    lateFailure(r, 32) = lateFailure(r, 31);
  matrix<int> outsideLate = boseArray(17, 0);
  // The last cell of the 289 x 18 array gets a value that is beyond q and also too large for one
  // byte.
  outsideLate(288, 17) = 300;
  matrix<int> copied = boseArray(41, 4);
  for (std::uint64_t r = 0; r < copied.getRows(); ++r)
    copied(r, 2) = copied(r, 1);
  struct Case {
    const char *name;
    int q;
    matrix<int> A;
  };
  const std::vector<Case> cases = {
      {"bose 32", 32, boseArray(32, 0)},         {"bose 31 last cell", 31, lastCellChanged(31)},
      {"bose 32 late failure", 32, lateFailure}, {"bose 17 outside", 17, outsideLate},
      {"bose 41 copied", 41, copied},            {"bose 7", 7, boseArray(7, 0)},
  };
  for (const Case &c : cases) {
    const std::vector<std::function<int(int)>> checks = {
        [&](int v) { return OA_str1(c.q, c.A, v); }, [&](int v) { return OA_str2(c.q, c.A, v); },
        [&](int v) { return OA_strt(c.q, c.A, 1, v); }, [&](int v) { return OA_strt(c.q, c.A, 2, v); },
        [&](int v) {
          int str = -7;
          OA_strength(c.q, c.A, &str, v);
          return str;
        }};
    for (std::size_t i = 0; i < checks.size(); ++i)
      for (int verbose = 0; verbose <= 2; ++verbose) {
        // No ThreadSetting is in scope here, so the reference run uses the default of 1 thread. A
        // guard placed further out would turn this into a comparison of equal settings.
        const Printed one = run([&] { return checks[i](verbose); });
        for (int n : {2, 3, 8}) {
          ThreadSetting setting(n);
          const Printed many = run([&] { return checks[i](verbose); });
          ASSERT_EQ(many.result, one.result) << c.name << " check " << i << " threads " << n;
          ASSERT_EQ(many.text, one.text) << c.name << " check " << i << " threads " << n << " verbosity " << verbose;
        }
      }
    // This limit leaves out the arrays with 1024 and 1681 rows and keeps those over 7, 17 and 31
    // symbols for the slow literal check.
    if (c.A.getRows() < 1024) {
      ThreadSetting setting(3);
      for (int verbose = 0; verbose <= 2; ++verbose) {
        const Printed fast = run([&] { return OA_strt(c.q, c.A, 2, verbose); });
        const Printed literal = run([&] { return oareference::OA_strt(c.q, c.A, 2, verbose); });
        EXPECT_EQ(fast.result, literal.result) << c.name;
        EXPECT_EQ(fast.text, literal.text) << c.name;
      }
    }
  }
}

TEST(StrengthThreads, StrengthThreeAndMoreThreadsThanChunks) {
  COrthogonalArray oa;
  int n = 0;
  oa.busht(3, 8, 0, &n);
  const matrix<int> whole = oa.getA();
  matrix<int> broken = whole;
  // The change is in the last row and column and stays within 0 ... 7, so the failure is one of
  // counts that comes up late, when several threads may have found failures or finished their
  // share.
  broken(511, 8) = (broken(511, 8) + 1) % 8;
  for (const matrix<int> *A : std::vector<const matrix<int> *>{&whole, &broken})
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed literal = run([&] { return oareference::OA_strt(8, *A, 3, verbose); });
      // Thread counts from 1 to 64 all have to reproduce the same literal text, so neither the
      // split of the work nor the order in which threads finish may show in the output.
      for (int threadCount : {1, 2, 3, 8, 64}) {
        ThreadSetting setting(threadCount);
        const Printed fast = run([&] { return OA_strt(8, *A, 3, verbose); });
        EXPECT_EQ(fast.result, literal.result) << threadCount;
        EXPECT_EQ(fast.text, literal.text) << threadCount;
      }
    }
}

TEST(StrengthCounters, WidthsAtTheirLimits) {
  // One column over q = 2 with N = 2 lambda rows: balanced, and off by the
  // counter width (256, 65536) where a counter one size too narrow would wrap
  // to lambda.
  const auto column = [](int zeros, int ones) {
    // Only the ones are written, so the zeros rely on a new matrix starting out filled with 0.
    matrix<int> A(static_cast<std::uint64_t>(zeros + ones), 1);
    for (int r = zeros; r < zeros + ones; ++r)
      A(static_cast<std::uint64_t>(r), 0) = 1;
    return A;
  };
  struct Case {
    int zeros, ones;
  };
  // Balanced counts sit on both sides of the 8 and 16 bit limits. In {556, 44} lambda is 300, and
  // 556, 44 and 300 all leave 44 modulo 256. In {131082, 10} lambda is 65546, and all three leave
  // 10 modulo 65536.
  for (const Case &c : std::vector<Case>{{255, 255}, {256, 256}, {300 + 256, 300 - 256}, {65535, 65535},
                                         {65536, 65536}, {131072, 0}, {65536 + 65536 + 10, 10}}) {
    const matrix<int> A = column(c.zeros, c.ones);
    const Printed fast = run([&] { return OA_strt(2, A, 1, 2); });
    const bool balanced = c.zeros == c.ones;
    EXPECT_EQ(fast.result, balanced ? 1 : 0) << c.zeros << " " << c.ones;
    if (!balanced) {
      // In the unbalanced cases both symbols are off, zeros being the larger count. Symbol 0 is
      // examined first, so the report gives the number of zeros.
      EXPECT_EQ(fast.text, "Array is not of strength 1.  The first violation arises for\n"
                           "the number of times (A(,0)) = (0).\n"
                           "This happened in " +
                               std::to_string(c.zeros) + " rows, it should have happened in " +
                               std::to_string((c.zeros + c.ones) / 2) + " rows.\n");
    }
  }
  // lambda = 1 with 65536 tuples (the bit set): all pairs over q = 256, then
  // one pair twice.
  matrix<int> pairs(65536, 2);
  // Column 0 changes fastest, so row 65535 is (255,255) and row 65280 is (0,255). Each pair of
  // symbols occurs once.
  for (int r = 0; r < 65536; ++r) {
    pairs(static_cast<std::uint64_t>(r), 0) = r % 256;
    pairs(static_cast<std::uint64_t>(r), 1) = r / 256;
  }
  EXPECT_EQ(OA_strt(256, pairs, 2, 0), 1);
  // The last row becomes a second (0,255) and (255,255) disappears. The doubled pair comes earlier
  // in the order of tuples, so it is reported with 2 rows.
  pairs(65535, 0) = 0;
  const std::string text = run([&] { return OA_strt(256, pairs, 2, 2); }).text;
  // The work, 65536 * 65536, is large enough for a warning, so the comparison starts at the report
  // itself. If the report were absent, find would give npos and substr would throw, which also
  // fails the test.
  EXPECT_EQ(text.substr(text.find("Array is not")),
            "Array is not of strength 2.  The first violation arises for\n"
            "the number of times (A(,0),A(,1)) = (0,255).\n"
            "This happened in 2 rows, it should have happened in 1 rows.\n");
}

TEST(StrengthOracle, WideArraysThroughTheColumnTiles) {
  // 18 columns and 289 rows: full tiles of 16 x 16 cells and ragged edges;
  // changed cells inside and outside 0 ... q-1 (also beyond 255) in the
  // tiled columns and in the ragged ones.
  const matrix<int> A = boseArray(17, 0);
  // 289 rows are 18 tiles of 16 and one row more, and 18 columns are one tile and two columns
  // more. Row 288 and columns 16 and 17 are thus the ragged edges.
  expectSameAsReference(17, A, "bose 17");
  struct Change {
    std::uint64_t row, column;
    int value;
  };
  // The value 256 matters because its low byte is 0, a valid symbol, so cutting it to 8 bits would
  // hide it. 17 is the first value above the range, and -1 lands where the ragged row and column
  // meet.
  for (const Change &c : std::vector<Change>{{5, 3, 4}, {200, 15, 17}, {100, 9, 300}, {288, 16, -1}, {270, 2, 256},
                                             {17, 17, 0}}) {
    // Each change starts from a fresh copy of A, so a mismatch can be traced to the single cell
    // named in the label.
    matrix<int> B = A;
    B(c.row, c.column) = c.value;
    expectSameAsReference(17, B, "bose 17 changed at " + std::to_string(c.row) + "," + std::to_string(c.column));
  }
}
