// One symbol: every strength holds for a design of zeros, and the checks say
// so without enumerating the 2^k sets of columns, with the reports of the
// counting path: the same lines as for a full factorial of the same columns
// (whose every combination the counting path scans), numbers aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "console_capture.h"
#include "strength/mixed.h"
#include "strength/oastrength.h"

using namespace oalib;

namespace {

// The progress lines "No violation of strength t involves column c." of a report.
std::vector<std::string> progressLines(const std::string &report, int t) {
  const std::string head = "No violation of strength " + std::to_string(t) + " involves column ";
  std::vector<std::string> lines;
  for (std::size_t at = report.find(head); at != std::string::npos; at = report.find(head, at + 1))
    lines.push_back(report.substr(at, report.find('\n', at) - at));
  return lines;
}

matrix<int> fullFactorial(int k) {
  matrix<int> A(std::uint64_t{1} << k, static_cast<std::uint64_t>(k));
  for (std::uint64_t r = 0; r < A.getRows(); ++r)
    for (int c = 0; c < k; ++c)
      A(r, static_cast<std::uint64_t>(c)) = static_cast<int>(r >> c & 1);
  return A;
}

} // namespace

TEST(StrengthOneSymbol, ZerosHaveEveryStrengthUpToTheirColumns) {
  const matrix<int> zeros(4, 40);
  int str = -1;
  oastrength::OA_strength(1, zeros, &str, 0);
  EXPECT_EQ(str, 40);

  ConsoleCapture report;
  oastrength::OA_strength(1, matrix<int>(4, 10), &str, 2);
  EXPECT_EQ(str, 10);
  std::string expected;
  for (int t = 0; t <= 10; ++t)
    expected += "The array has strength (at least) " + std::to_string(t) + ".\n";
  expected += "Array has only 10 column(s).  At least 11\ncolumns are necessary for strength 11 to make sense.\n";
  EXPECT_EQ(report.text(), expected);
}

// With enough rows the work warnings and the progress lines appear; the
// progress lines name the same columns as the counting path does for the
// 2^12 full factorial, which has every strength up to 12 too.
TEST(StrengthOneSymbol, ProgressLinesAsTheCountingPathPrintsThem) {
  const matrix<int> factorial = fullFactorial(12);
  const matrix<int> zeros(1 << 15, 12); // N C(12, t) above MEDWORK for t = 4 ... 8
  for (int t = 4; t <= 8; ++t) {
    ConsoleCapture counted;
    EXPECT_EQ(oastrength::OA_strt(2, factorial, t, 1), 1);
    const std::string countedText = counted.text();
    ConsoleCapture shortcut;
    EXPECT_EQ(oastrength::OA_strt(1, zeros, t, 1), 1);
    const std::vector<std::string> lines = progressLines(countedText, t);
    ASSERT_FALSE(lines.empty()) << "t = " << t;
    EXPECT_EQ(progressLines(shortcut.text(), t), lines) << "t = " << t;
    EXPECT_NE(shortcut.text().find("results will be printed"), std::string::npos);
  }
  // A one-symbol design holding another value is refused as before.
  matrix<int> stray(4, 3);
  stray(2, 1) = 1;
  EXPECT_EQ(oastrength::OA_strt(1, stray, 2, 0), 0);
}

// The mixed-level check of one level per column answers as the symmetric one
// does: every strength up to the columns, without the 2^40 combinations, and
// with the progress lines of the counting path for the full factorial.
TEST(StrengthOneSymbol, MixedLevelsOfOneHaveEveryStrength) {
  int str = -1;
  oastrength::OA_strength_mixed(std::vector<int>(40, 1), matrix<int>(4, 40), &str, 0);
  EXPECT_EQ(str, 40);
  EXPECT_EQ(oastrength::inferLevels(matrix<int>(4, 30)), std::vector<int>(30, 1));

  const matrix<int> factorial = fullFactorial(12);
  const matrix<int> zeros(1 << 15, 12);
  for (int t : {4, 6}) {
    ConsoleCapture counted;
    EXPECT_EQ(oastrength::OA_strt_mixed(std::vector<int>(12, 2), factorial, t, 1), 1);
    const std::vector<std::string> lines = progressLines(counted.text(), t);
    ConsoleCapture shortcut;
    EXPECT_EQ(oastrength::OA_strt_mixed(std::vector<int>(12, 1), zeros, t, 1), 1);
    ASSERT_FALSE(lines.empty()) << "t = " << t;
    EXPECT_EQ(progressLines(shortcut.text(), t), lines) << "t = " << t;
  }
  matrix<int> stray(4, 3);
  stray(2, 1) = 1;
  EXPECT_EQ(oastrength::OA_strt_mixed({1, 1, 1}, stray, 2, 0), 0);
  // Silent at verbosity 0: no progress lines, nor the warnings that announce them.
  ConsoleCapture silent;
  EXPECT_EQ(oastrength::OA_strt_mixed(std::vector<int>(12, 2), factorial, 6, 0), 1);
  EXPECT_EQ(silent.text(), "");
}
