// Normalized Hadamard matrices (Sylvester, Paley I and II, Williamson,
// Goethals-Seidel, Kronecker products): HH' = N I and normalization for every
// order 4 ... 100 and the circulant-block orders,
// which orders are reached, the Plackett-Burman arrays OA(N, N-1, 2, 2) and
// the foldovers OA(2N, N, 2, 3) by an independent tuple counter, truncation
// to ncol, and the refusals of the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "construct/hadamard.h"
#include "construct/detail/williamson.h"
#include "construct/tabulated.h"
#include "test_support.h"
#include "../../scripts/gs_search.h"

using namespace oalib;

namespace {

// The multiples of 4 up to 100, all reached.
std::vector<int> coveredOrders() {
  std::vector<int> orders;
  for (int N = 4; N <= 100; N += 4)
    orders.push_back(N);
  return orders;
}

// Symmetric +-1 sequence of odd length n with x0 = +1: bit i-1 of mask set
// makes x_i = x_{n-i} = -1.
std::string symmetricSequence(int n, std::uint32_t mask) {
  std::string x(static_cast<std::size_t>(n), '+');
  for (int i = 1; i <= (n - 1) / 2; ++i)
    if ((mask >> (i - 1)) & 1u)
      x[i] = x[n - i] = '-';
  return x;
}

// The search that found the tabulated quadruples: the first (A, B, C, D) of
// symmetric sequences (up to sign) whose periodic autocorrelations add to
// zero at every shift, over row sums a >= b >= c >= d > 0 with
// a^2 + b^2 + c^2 + d^2 = 4n in increasing (a, b, c), then by increasing
// masks, (A, B) the first pair whose sums some (C, D) cancels.  A sequence
// with a spectral density above 4n at some frequency is in no quadruple and
// is skipped.
std::vector<std::string> williamsonSearch(int n) {
  const int h = (n - 1) / 2;
  const std::uint32_t count = 1u << h;
  std::vector<std::vector<int>> paf(count, std::vector<int>(static_cast<std::size_t>(h)));
  std::vector<int> sum(count);
  std::vector<bool> bounded(count, true);
  for (std::uint32_t m = 0; m < count; ++m) {
    const std::string x = symmetricSequence(n, m);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      sum[m] += v[i] = x[i] == '+' ? 1 : -1;
    for (int s = 1; s <= h; ++s)
      for (int i = 0; i < n; ++i)
        paf[m][s - 1] += v[i] * v[(i + s) % n];
    for (int w = 1; w <= h && bounded[m]; ++w) {
      double re = 0;
      for (int i = 0; i < n; ++i)
        re += v[i] * std::cos(2 * M_PI * w * i / n);
      bounded[m] = re * re <= 4.0 * n + 1e-9;
    }
  }
  auto withSum = [&](int s) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t m = 0; m < count; ++m)
      if (bounded[m] && std::abs(sum[m]) == s)
        v.push_back(m);
    return v;
  };
  for (int a = 1; a * a <= 4 * n; a += 2)
    for (int b = 1; b <= a; b += 2)
      for (int c = 1; c <= b; c += 2) {
        const int rest = 4 * n - a * a - b * b - c * c;
        const int d = rest < 1 ? 0 : static_cast<int>(std::lround(std::sqrt(rest)));
        if (d < 1 || d * d != rest || d > c)
          continue;
        std::map<std::vector<int>, std::pair<std::uint32_t, std::uint32_t>> first;
        for (std::uint32_t x : withSum(a))
          for (std::uint32_t y : withSum(b)) {
            std::vector<int> key(static_cast<std::size_t>(h));
            for (int s = 0; s < h; ++s)
              key[s] = paf[x][s] + paf[y][s];
            first.emplace(key, std::make_pair(x, y));
          }
        for (std::uint32_t x : withSum(c))
          for (std::uint32_t y : withSum(d)) {
            std::vector<int> key(static_cast<std::size_t>(h));
            for (int s = 0; s < h; ++s)
              key[s] = -(paf[x][s] + paf[y][s]);
            const auto found = first.find(key);
            if (found != first.end())
              return {symmetricSequence(n, found->second.first), symmetricSequence(n, found->second.second),
                      symmetricSequence(n, x), symmetricSequence(n, y)};
          }
      }
  return {};
}

matrix<int> hadamardMatrix(int N) {
  matrix<int> H(N, N);
  EXPECT_EQ(oaconstruct::hadamardmatrix(N, H), 1) << "N = " << N;
  return H;
}

matrix<int> plackettBurman(int N, int ncol) {
  matrix<int> A(N, ncol);
  EXPECT_EQ(oaconstruct::hadamard(N, A, ncol), 1);
  return A;
}

matrix<int> foldover(int N, int ncol) {
  matrix<int> A(2 * N, ncol);
  EXPECT_EQ(oaconstruct::foldover(N, A, ncol), 1);
  return A;
}

} // namespace

TEST(Hadamard, OrdersReached) {
  for (int N : {1, 2})
    EXPECT_TRUE(oaconstruct::hadamardorder(N));
  for (int N : {-4, 0, 3, 6, 10, 14, 18, 22, 30})
    EXPECT_FALSE(oaconstruct::hadamardorder(N)) << N;
  for (int N = 4; N <= 100; N += 4)
    EXPECT_TRUE(oaconstruct::hadamardorder(N)) << N;
  // 4092 by Paley I over GF(4091); 116 and 156 by Williamson, 184 and 232
  // as 2 x 92 and 2 x 116; 172, 188, 236, 260, 268 and 292 by
  // Goethals-Seidel, 344 as 2 x 172, 536 as 2 x 268; 372, 452, 476, 508
  // and 532 by Goethals-Seidel.
  for (int N : {116, 156, 172, 184, 188, 232, 236, 260, 268, 292, 344, 372, 452, 476, 508, 532, 536, 4092})
    EXPECT_TRUE(oaconstruct::hadamardorder(N)) << N;
  // Every multiple of 4 up to 300 is reached.
  for (int N = 4; N <= 300; N += 4)
    EXPECT_TRUE(oaconstruct::hadamardorder(N)) << N;
  EXPECT_TRUE(oaconstruct::hadamardorder(4096));
  // The first multiple of 4 missed, which the texts name: every smaller one
  // is reached (up to the Williamson orders at least).
  const int missed = oaconstruct::firstMissedHadamardOrder();
  EXPECT_EQ(missed % 4, 0);
  EXPECT_GT(missed, 156);
  EXPECT_FALSE(oaconstruct::hadamardorder(missed));
  for (int N = 4; N < missed; N += 4)
    EXPECT_TRUE(oaconstruct::hadamardorder(N)) << N;
}

TEST(Hadamard, MatricesAreNormalizedAndOrthogonal) {
  std::vector<int> orders = coveredOrders();
  // Paley I over GF(243); 248 = 2 x 124, a product with Paley II over GF(61);
  // Goethals-Seidel at 172, 188, 236, 260, 268, 292 and in the product
  // 344 = 2 x 172.
  for (int N : {1, 2, 116, 156, 172, 184, 188, 236, 244, 248, 260, 268, 292, 344})
    orders.push_back(N);
  for (int N : orders) {
    const matrix<int> H = hadamardMatrix(N);
    bool normalized = true, signs = true, orthogonal = true;
    for (int i = 0; i < N; ++i) {
      normalized = normalized && H(0, i) == 1 && H(i, 0) == 1;
      for (int j = 0; j < N; ++j) {
        signs = signs && (H(i, j) == 1 || H(i, j) == -1);
        int dot = 0;
        for (int c = 0; c < N; ++c)
          dot += H(i, c) * H(j, c);
        orthogonal = orthogonal && dot == (i == j ? N : 0);
      }
    }
    EXPECT_TRUE(normalized) << "N = " << N;
    EXPECT_TRUE(signs) << "N = " << N;
    EXPECT_TRUE(orthogonal) << "N = " << N;
  }
}

TEST(Hadamard, SylvesterAndPaleyEntries) {
  // Sylvester: (-1)^popcount(i AND j).
  const matrix<int> S = hadamardMatrix(16);
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
      ASSERT_EQ(S(i, j), __builtin_popcount(i & j) % 2 ? -1 : 1);
  // Paley I, q = 11: squares 0, 1, 3, 4, 5, 9; entry (1+a, 1+b) is -1 where
  // b - a mod 11 is one of them.
  const matrix<int> P = hadamardMatrix(12);
  const std::vector<bool> square = {true, true, false, true, true, true, false, false, false, true, false};
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 11; ++b)
      ASSERT_EQ(P(1 + a, 1 + b), square[((b - a) % 11 + 11) % 11] ? -1 : 1) << a << " " << b;
}

TEST(Hadamard, UncoveredOrderLeavesTheMatrix) {
  const int missed = oaconstruct::firstMissedHadamardOrder();
  matrix<int> H(missed, missed);
  H(5, 5) = 7;
  EXPECT_EQ(oaconstruct::hadamardmatrix(missed, H), 0);
  EXPECT_EQ(H(5, 5), 7);
  matrix<int> small(11, 12);
  EXPECT_THROW(oaconstruct::hadamardmatrix(12, small), std::invalid_argument);
}

TEST(Hadamard, PlackettBurmanIsStrengthTwoAndNotThree) {
  for (int N : coveredOrders()) {
    const matrix<int> A = plackettBurman(N, N - 1);
    EXPECT_TRUE(everyTupleExactly(A, 2, 2, N / 4)) << "N = " << N;
    EXPECT_FALSE(everyTupleExactly(A, 2, 3, N % 8 == 0 ? N / 8 : 1)) << "N = " << N;
  }
}

TEST(Hadamard, PlackettBurmanDropsTheConstantColumn) {
  for (int N : {12, 20, 28, 36, 40}) {
    const matrix<int> H = hadamardMatrix(N);
    const matrix<int> A = plackettBurman(N, N - 1);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c + 1 < N; ++c)
        ASSERT_EQ(A(r, c), H(r, c + 1) == 1 ? 0 : 1) << "N = " << N;
    for (int ncol : {1, 2, N / 2, N - 2}) {
      const matrix<int> part = plackettBurman(N, ncol);
      for (int r = 0; r < N; ++r)
        for (int c = 0; c < ncol; ++c)
          ASSERT_EQ(part(r, c), A(r, c)) << "N = " << N << ", ncol = " << ncol;
    }
  }
}

TEST(Hadamard, FoldoverIsStrengthThreeAndNotFour) {
  // Sylvester, Paley I (prime and 27), Paley II (17, 25) and products.
  for (int N : {4, 8, 12, 16, 20, 24, 28, 36, 40, 52}) {
    const matrix<int> A = foldover(N, N);
    EXPECT_TRUE(everyTupleExactly(A, 2, 3, N / 4)) << "N = " << N;
    EXPECT_FALSE(everyTupleExactly(A, 2, 4, N % 8 == 0 ? N / 8 : 1)) << "N = " << N;
  }
}

TEST(Hadamard, FoldoverIsTheRowsAndTheirComplements) {
  for (int N : {12, 24, 36}) {
    const matrix<int> H = hadamardMatrix(N);
    const matrix<int> A = foldover(N, N);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        ASSERT_EQ(A(r, c), H(r, c) == 1 ? 0 : 1);
        ASSERT_EQ(A(N + r, c), 1 - A(r, c));
      }
    for (int ncol : {1, 3, N - 1}) {
      const matrix<int> part = foldover(N, ncol);
      for (int r = 0; r < 2 * N; ++r)
        for (int c = 0; c < ncol; ++c)
          ASSERT_EQ(part(r, c), A(r, c)) << "N = " << N << ", ncol = " << ncol;
    }
  }
}

TEST(Hadamard, ChecksRefuseOutOfRangeArguments) {
  EXPECT_EQ(oaconstruct::hadamardcheck(12, 11), 1);
  EXPECT_EQ(oaconstruct::foldovercheck(12, 12), 1);
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(6, 5); },
                                             "Hadamard arrays need N a multiple of 4 with N >= 4. Had N=6.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(2, 1); },
                                             "Hadamard arrays need N a multiple of 4 with N >= 4. Had N=2.\n"));
  const int missed = oaconstruct::firstMissedHadamardOrder();
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [missed] { oaconstruct::hadamardcheck(missed, missed - 1); },
      "No Hadamard matrix of order N=" + std::to_string(missed) +
          " is available: Sylvester, Paley I, Paley II, Williamson, Goethals-Seidel and their Kronecker products do "
          "not reach it.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(12, 12); },
                                             "Hadamard arrays must have ncol <= N-1. Had N=12 and ncol=12.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(12, 0); },
                                             "Nonpositive number of columns requested for Hadamard arrays\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::foldovercheck(10, 10); },
                                             "Foldover arrays need N a multiple of 4 with N >= 4. Had N=10.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::foldovercheck(12, 13); },
                                             "Foldover arrays must have ncol <= N. Had N=12 and ncol=13.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { oaconstruct::foldovercheck(1 << 30, 4); },
      "Foldover arrays have 2N rows; N=1073741824 gives more than the largest int (2147483647) can count.\n"));
  matrix<int> A(missed, missed - 1);
  EXPECT_THROW(oaconstruct::hadamard(missed, A, missed - 1), std::runtime_error);
  EXPECT_THROW(oaconstruct::foldover(missed, A, missed - 1), std::runtime_error);
}

// The tabulated quadruples: symmetric first rows whose periodic
// autocorrelations cancel at every nonzero shift (so that
// A^2 + B^2 + C^2 + D^2 = 4n I), the order-23 one exactly what the search
// finds; orders not tabulated give none.
TEST(Hadamard, WilliamsonQuadruples) {
  for (int n : {23, 29, 39}) {
    const char *const *rows = oaconstruct::williamsonrows(n);
    ASSERT_NE(rows, nullptr) << n;
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(std::string(rows[k]).size(), static_cast<std::size_t>(n)) << n;
      for (int i = 1; i < n; ++i)
        EXPECT_EQ(rows[k][i], rows[k][n - i]) << n << " row " << k;
    }
    for (int s = 1; s < n; ++s) {
      int paf = 0;
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i < n; ++i)
          paf += (rows[k][i] == rows[k][(i + s) % n]) ? 1 : -1;
      EXPECT_EQ(paf, 0) << n << " shift " << s;
    }
  }
  const std::vector<std::string> found = williamsonSearch(23);
  ASSERT_EQ(found.size(), 4u);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(found[k], oaconstruct::williamsonrows(23)[k]) << k;
  for (int n : {-1, 0, 1, 21, 25, 43})
    EXPECT_EQ(oaconstruct::williamsonrows(n), nullptr) << n;
  EXPECT_FALSE(oaconstruct::williamsonorder(90));
  EXPECT_TRUE(oaconstruct::williamsonorder(92));
}

namespace {

std::string signText(const tabulated::Table &t, int row) {
  std::string x;
  for (int i = 0; i < t.cols; ++i)
    x += t.entries[row * t.cols + i] == 0 ? '+' : '-';
  return x;
}

const tabulated::Table &quadrupleOf(int n) {
  const tabulated::Table *t = tabulated::find(tabulated::Kind::goethalsSeidel, 4, n, 2);
  if (t == nullptr)
    throw std::logic_error("no tabulated quadruple of order " + std::to_string(n));
  return *t;
}

} // namespace

// Every tabulated quadruple: four rows of codes 0 and 1 whose periodic
// autocorrelations (as +-1) add to zero at every nonzero shift, so that
// AA' + BB' + CC' + DD' = 4n I; each gives the Hadamard order 4n.
TEST(GoethalsSeidel, EveryTabulatedQuadrupleHasItsProperty) {
  const auto tables = tabulated::ofKind(tabulated::Kind::goethalsSeidel);
  ASSERT_FALSE(tables.empty());
  for (const tabulated::Table *t : tables) {
    const int n = t->cols;
    ASSERT_EQ(t->rows, 4);
    ASSERT_EQ(t->levels, 2);
    for (int i = 0; i < 4 * n; ++i)
      ASSERT_TRUE(t->entries[i] == 0 || t->entries[i] == 1) << n;
    for (int s = 1; s < n; ++s) {
      int sum = 0;
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i < n; ++i)
          sum += t->entries[k * n + i] == t->entries[k * n + (i + s) % n] ? 1 : -1;
      EXPECT_EQ(sum, 0) << "n = " << n << ", shift " << s;
    }
    EXPECT_TRUE(oaconstruct::hadamardorder(4 * n)) << n;
  }
}

// The orbit searches of scripts/gs_search.h give the tabulated quadruples of
// orders 43 and 73, the searches with a multiplier group per sequence those
// of orders 93, 119 and 127; Turyn's T-sequences from the Turyn-type sequences TT(16)
// and TT(20) below give those of orders 47 and 59.
TEST(GoethalsSeidel, TablesAreWhatTheSearchFinds) {
  const std::vector<std::pair<int, int>> orbits = {{43, 4}, {73, 2}};
  for (const auto &[n, m] : orbits) {
    const gssearch::Quadruple found = gssearch::orbitSearch(n, m);
    ASSERT_EQ(found.size(), 4u) << n;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(found[k], signText(quadrupleOf(n), k)) << n << " row " << k;
  }
  const std::vector<std::pair<int, std::vector<int>>> groups = {
      {93, {2, 2, 2, 2}}, {119, {4, 4, 4, 4}}, {127, {25, 63, 63, 63}}};
  for (const auto &[n, m] : groups) {
    const gssearch::Quadruple found = gssearch::groupSearch(n, m);
    ASSERT_EQ(found.size(), 4u) << n;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(found[k], signText(quadrupleOf(n), k)) << n << " row " << k;
  }
  // TT(16) and TT(20) from gs_search turyn 16 1 and turyn 20 1 3000000 8.
  const std::vector<gssearch::Quadruple> turyn = {
      {"++++-+-+++++++--", "+---++-+---+++--", "+-++-++-+-+---++", "--+-----++-+++-"},
      {"+++++++--++-++++----", "+-+---+++-+-+-++-+--", "----++--+++--+-+-+--", "+-+--++-++-++++++--"}};
  for (const gssearch::Quadruple &tt : turyn) {
    const int m = static_cast<int>(tt[0].size());
    // N_X + N_Y + 2 N_Z + 2 N_W = 0 at every shift s >= 1 (aperiodic).
    for (int s = 1; s < m; ++s) {
      int sum = 0;
      for (int k = 0; k < 4; ++k)
        for (std::size_t i = 0; i + s < tt[k].size(); ++i)
          sum += (k < 2 ? 1 : 2) * (tt[k][i] == tt[k][i + s] ? 1 : -1);
      EXPECT_EQ(sum, 0) << "TT(" << m << ") shift " << s;
    }
    const gssearch::Quadruple derived = gssearch::fromTuryn(tt);
    ASSERT_EQ(derived.size(), 4u);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(derived[k], signText(quadrupleOf(3 * m - 1), k)) << m << " row " << k;
  }
}

// The help page lists the orders of the circulant-block constructions: the
// Williamson orders are 4n for the tabulated Williamson quadruples, the
// Goethals-Seidel orders 4n for the tabulated Goethals-Seidel ones, each
// list in increasing order.
TEST(GoethalsSeidel, HelpPageListsTheTabulatedOrders) {
  std::ifstream in(std::string(OALIB_SOURCE_DIR) + "/man/oa_hadamard.Rd", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  auto named = [&page](const std::string &before) {
    std::smatch m;
    std::vector<int> orders;
    if (!std::regex_search(page, m, std::regex(before + "\\s+\\(orders\\s+([^)]*)\\)")))
      return orders;
    const std::string list = m[1].str();
    const std::regex number("[0-9]+");
    for (std::sregex_iterator it(list.begin(), list.end(), number), end; it != end; ++it)
      orders.push_back(std::stoi(it->str()));
    return orders;
  };
  std::vector<int> williamson, goethalsSeidel;
  for (int n = 1; n <= 1000; ++n)
    if (oaconstruct::williamsonrows(n) != nullptr)
      williamson.push_back(4 * n);
  for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::goethalsSeidel))
    goethalsSeidel.push_back(4 * t->cols);
  std::sort(goethalsSeidel.begin(), goethalsSeidel.end());
  EXPECT_EQ(named("Williamson's\\s+construction"), williamson);
  EXPECT_EQ(named("four\\s+circulants"), goethalsSeidel);
}
