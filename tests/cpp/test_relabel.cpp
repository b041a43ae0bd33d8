// The randomizer's buffers sized by the symbols present: relabelSymbols
// against a literal relabelling by the ranks of all q draws of each column
// (ties by draw order), for full columns, sparse columns with ties and huge
// q under a small memory limit; the refusal of what cannot fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "base/admission.h"
#include "random/ranks.h"
#include "random/detail/relabel.h"
#include "random/runif.h"
#include "memory_limit.h"
#include "test_support.h"

using namespace oalib;

namespace {

// Column c: levels[c] values from one runif call; symbol s becomes the
// number of values before value s in (value, index) order.
matrix<int> literalRelabel(matrix<int> A, const std::vector<int> &levels, RUnif &rng) {
  for (std::uint64_t c = 0; c < A.getCols(); ++c) {
    const int q = levels[static_cast<std::size_t>(c)];
    std::vector<double> x(static_cast<std::size_t>(q));
    std::vector<int> order(static_cast<std::size_t>(q)), rank(static_cast<std::size_t>(q));
    rng.runif(x, q);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&x](int a, int b) { return x[a] < x[b] || (x[a] == x[b] && a < b); });
    for (int r = 0; r < q; ++r)
      rank[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = r;
    for (std::uint64_t r = 0; r < A.getRows(); ++r)
      A(r, c) = rank[static_cast<std::size_t>(A(r, c))];
  }
  return A;
}

matrix<int> literalRelabel(const matrix<int> &A, int q, RUnif &rng) {
  return literalRelabel(A, std::vector<int>(A.getCols(), q), rng);
}

// rows x cols cells, cell (r, c) = symbols[(r * 7 + c * 3) % symbols.size()].
matrix<int> designOf(int rows, int cols, const std::vector<int> &symbols) {
  matrix<int> A(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      A(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(c)) =
          symbols[static_cast<std::size_t>(r * 7 + c * 3) % symbols.size()];
  return A;
}

std::vector<int> everyNth(int q, int step) {
  std::vector<int> symbols;
  for (int s = 0; s < q; s += step)
    symbols.push_back(s);
  return symbols;
}

void expectEqualDesigns(const matrix<int> &a, const matrix<int> &b, const std::string &what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  EXPECT_TRUE(std::equal(a.data(), a.data() + a.size(), b.data())) << what;
}

} // namespace

TEST(RelabelPresent, EqualsTheRanksOfAllDrawsWithTiesByDrawOrder) {
  struct Case {
    std::string name;
    int q;
    matrix<int> design;
  };
  // With values on a grid of 2^-24, 20000 draws hold equal values.
  const std::vector<Case> cases = {
      {"every symbol", 20000, designOf(20000, 3, everyNth(20000, 1))},
      {"every 7th symbol", 20000, designOf(5000, 3, everyNth(20000, 7))},
      {"sparse and high", 50000, designOf(40, 5, {3, 49999, 17, 25000})},
      {"no rows left", 7, designOf(4, 2, {0, 6})},
  };
  for (const Case &c : cases)
    for (const SeedSet seeds : {SeedSet{12, 34, 56, 78}, SeedSet{10, 20, 30, 40}, SeedSet{3, 141, 59, 26}}) {
      RUnif literal(seeds), rng(seeds);
      const matrix<int> expected = literalRelabel(c.design, c.q, literal);
      matrix<int> A = c.design;
      rutils::relabelSymbols(A, static_cast<int>(A.getRows()), static_cast<int>(A.getCols()), c.q, rng);
      expectEqualDesigns(A, expected, c.name);
      // Both streams go on from the same place.
      std::vector<double> x(3), y(3);
      rng.runif(x, 3);
      literal.runif(y, 3);
      EXPECT_EQ(x, y) << c.name;
    }
}

TEST(RelabelPresent, NrowZeroStillDrawsAndLargeQNeedsFewBytes) {
  // Three symbols of q = 2^22 under a limit of 1 MB: the buffers follow the
  // symbols present, not the 2^22 draws of each column.
  LimitScope limit(1 << 20);
  const matrix<int> design = designOf(9, 4, {0, 1, 2});
  RUnif literal(12, 34, 56, 78), rng(12, 34, 56, 78);
  const matrix<int> expected = literalRelabel(design, 1 << 22, literal);
  matrix<int> A = design;
  rutils::relabelSymbols(A, 9, 4, 1 << 22, rng);
  expectEqualDesigns(A, expected, "q = 2^22 under 1 MB");

  // Rows present but none relabelled: still q draws per column.
  RUnif none(12, 34, 56, 78), twin(12, 34, 56, 78);
  matrix<int> B = design;
  rutils::relabelSymbols(B, 0, 4, 5, none);
  expectEqualDesigns(B, design, "nrow = 0");
  std::vector<double> skipped(20), x(1), y(1);
  twin.runif(skipped, 20);
  none.runif(x, 1);
  twin.runif(y, 1);
  EXPECT_EQ(x, y);
}

TEST(RelabelPresent, BuffersThatCannotFitAreRefusedBeforeAnyDraw) {
  LimitScope limit(std::uint64_t{1} << 30);
  matrix<int> A = designOf(9, 4, {0, 1, 2});
  A(4, 2) = 2000000000;
  const matrix<int> before = A;
  RUnif rng(12, 34, 56, 78), fresh(12, 34, 56, 78);
  try {
    rutils::relabelSymbols(A, 9, 4, INT_MAX, rng);
    FAIL() << "nothing was thrown";
  } catch (const MemoryRefused &refused) {
    EXPECT_EQ(refused.available(), std::uint64_t{1} << 30);
    EXPECT_GT(refused.needed(), 2000000000u * 8u);
    const std::string text = refused.what();
    EXPECT_EQ(text.rfind("The randomization needs ", 0), 0u) << text;
  }
  expectEqualDesigns(A, before, "refused");
  std::vector<double> x(2), y(2);
  rng.runif(x, 2);
  fresh.runif(y, 2);
  EXPECT_EQ(x, y);
}

TEST(RelabelPresent, EqualValuesRankInInputOrder) {
  std::vector<int> ranks;
  rutils::findranks_zero(std::vector<double>{0.5, 0.2, 0.5, 0.2, 0.5}, ranks);
  EXPECT_EQ(ranks, (std::vector<int>{2, 0, 3, 1, 4}));
}

// Mixed levels: column c draws its own levels[c] values, literally as above;
// equal levels give the symmetric call's result; a symbol outside its
// column's range is refused before any draw.
TEST(RelabelPresent, MixedLevelsDrawEachColumnsOwnLevels) {
  const std::vector<int> levels = {2, 6, 3, 6, 2};
  matrix<int> design(36, 5);
  for (int r = 0; r < 36; ++r)
    for (int c = 0; c < 5; ++c)
      design(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(c)) = (r * (c + 1) + r / 6) % levels[c];
  RUnif literal(12, 34, 56, 78), rng(12, 34, 56, 78);
  const matrix<int> expected = literalRelabel(design, levels, literal);
  matrix<int> A = design;
  rutils::relabelSymbols(A, 36, levels, rng);
  expectEqualDesigns(A, expected, "levels 2,6,3,6,2");

  const matrix<int> square = designOf(20, 4, everyNth(9, 1));
  RUnif mixedRng(3, 141, 59, 26), symmetricRng(3, 141, 59, 26);
  matrix<int> mixed = square, symmetric = square;
  rutils::relabelSymbols(mixed, 20, std::vector<int>(4, 9), mixedRng);
  rutils::relabelSymbols(symmetric, 20, 4, 9, symmetricRng);
  expectEqualDesigns(mixed, symmetric, "equal levels");

  matrix<int> B = design;
  B(7, 2) = 3;
  RUnif untouched(12, 34, 56, 78), fresh(12, 34, 56, 78);
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { rutils::relabelSymbols(B, 36, levels, untouched); },
      "oarand: the symbol 3 in row 7, column 2 (counted from 0) is outside 0 ... s-1 for the column's s = 3."));
  expectEqualDesigns(B, [&] { matrix<int> C = design; C(7, 2) = 3; return C; }(), "refused");
  std::vector<double> x(1), y(1);
  untouched.runif(x, 1);
  fresh.runif(y, 1);
  EXPECT_EQ(x, y);
  EXPECT_THROW(rutils::relabelSymbols(B, 36, std::vector<int>(6, 6), untouched), std::invalid_argument);
}
