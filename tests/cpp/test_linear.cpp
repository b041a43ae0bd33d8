// Linear arrays OA(q^m, k, q, t): every column set t-independent by a rank
// check over GF(q) of its own (the field's arithmetic by polynomials, no
// library tables), the arrays balanced by the independent counter, the
// generator words read back against the array, and the runs the selector
// finds for the requests the family is for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "construct/linear.h"
#include "construct/linearsets.h"
#include "construct/tabulated.h"
#include "facade/COrthogonalArray.h"
#include "base/saturate.h"
#include "galois/primes.h"
#include "select/selector.h"
#include "test_support.h"

using namespace oalib;

namespace {

// GF(q)'s tables computed from its polynomial by polyfield, independently
// of the library's.
struct Field {
  int q;
  std::vector<int> add, mul, inv;
  explicit Field(const GF &gf) : q(gf.q) {
    const polyfield::Arithmetic ar{gf.p, gf.xtn};
    add.resize(static_cast<std::size_t>(q) * q);
    mul.resize(static_cast<std::size_t>(q) * q);
    inv.assign(static_cast<std::size_t>(q), 0);
    for (int a = 0; a < q; ++a)
      for (int b = 0; b < q; ++b) {
        add[a * q + b] = ar.add(a, b);
        mul[a * q + b] = ar.mul(a, b);
        if (mul[a * q + b] == 1)
          inv[a] = b;
      }
  }
};

// Echelon basis grown one vector at a time (naive Gaussian elimination):
// insert returns false when v lies in the span of the vectors inserted.
class Basis {
public:
  Basis(const Field &f, int m) : f(f), m(m) {}
  bool insert(std::vector<int> v) {
    for (const auto &row : rows) {
      const int lead = row.first;
      const int c = v[lead];
      if (c == 0)
        continue;
      // v -= c * row (row has 1 at lead)
      const int minus = f.mul[c * f.q + negOne()];
      for (int i = 0; i < m; ++i)
        v[i] = f.add[v[i] * f.q + f.mul[minus * f.q + row.second[i]]];
    }
    int lead = -1;
    for (int i = 0; i < m && lead < 0; ++i)
      if (v[i] != 0)
        lead = i;
    if (lead < 0)
      return false;
    const int s = f.inv[v[lead]];
    for (int &a : v)
      a = f.mul[s * f.q + a];
    rows.push_back({lead, v});
    return true;
  }
  void pop() { rows.pop_back(); }

private:
  int negOne() const {
    for (int b = 0; b < f.q; ++b)
      if (f.add[1 * f.q + b] == 0)
        return b;
    return 0;
  }
  const Field &f;
  int m;
  std::vector<std::pair<int, std::vector<int>>> rows;
};

std::uint64_t choose(std::uint64_t n, int t) {
  std::uint64_t c = 1;
  for (int i = 0; i < t; ++i)
    c = c * (n - i) / (i + 1);
  return c;
}

// "" when every t of cols are independent: every t-subset when there are at
// most `most` of them, else `most` random t-subsets.
std::string dependentSubset(const Field &f, const std::vector<std::vector<int>> &cols, int m, int t,
                            std::uint64_t most) {
  const int k = static_cast<int>(cols.size());
  if (k < t)
    return "fewer than t columns";
  Basis basis(f, m);
  if (choose(static_cast<std::uint64_t>(k), t) <= most) {
    std::vector<int> picked;
    std::string found;
    std::function<void(int)> walk = [&](int from) {
      if (static_cast<int>(picked.size()) == t || !found.empty())
        return;
      for (int j = from; j < k && found.empty(); ++j) {
        if (!basis.insert(cols[j])) {
          found = "columns";
          for (int c : picked)
            found += " " + std::to_string(c);
          found += " " + std::to_string(j) + " are dependent";
          return;
        }
        picked.push_back(j);
        walk(j + 1);
        picked.pop_back();
        basis.pop();
      }
    };
    walk(0);
    return found;
  }
  std::mt19937 rng(2024);
  for (std::uint64_t s = 0; s < most; ++s) {
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < t) {
      const int j = static_cast<int>(rng() % static_cast<unsigned>(k));
      if (std::find(picked.begin(), picked.end(), j) == picked.end())
        picked.push_back(j);
    }
    Basis b(f, m);
    for (int j : picked)
      if (!b.insert(cols[j]))
        return "a random " + std::to_string(t) + "-subset is dependent";
  }
  return "";
}

const int kLevels[] = {2, 3, 4, 5, 7, 8, 9};

} // namespace

// Every set the family can choose for q in the levels, t = 3 ... 7
// and q^m up to 2^16 (and the stored sets beyond), t-independent.
TEST(Linear, EverySetIsTIndependentByRank) {
  for (int q : kLevels) {
    const GF gf = field(q);
    const Field f(gf);
    for (int t = 3; t <= 7; ++t)
      for (int m = t; ipowSaturated(q, m) <= 65536; ++m) {
        const linearsets::Choice c = linearsets::best(q, t, m);
        ASSERT_GT(c.columns, 0) << q << " " << t << " " << m;
        ASSERT_GE(c.strength, t);
        if (c.columns > 5000)
          continue;
        const std::vector<std::vector<int>> cols = linearsets::columns(gf, t, m);
        ASSERT_EQ(static_cast<std::int64_t>(cols.size()), c.columns);
        EXPECT_EQ(dependentSubset(f, cols, m, c.strength, 60000), "")
            << "q=" << q << " t=" << c.strength << " m=" << m << ": " << c.source;
      }
  }
  // Every tabulated set by itself, whether chosen or not.
  for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::independentColumns)) {
    const GF gf = field(t->levels);
    std::vector<std::vector<int>> cols(static_cast<std::size_t>(t->cols), std::vector<int>(t->rows));
    for (int i = 0; i < t->rows; ++i)
      for (int j = 0; j < t->cols; ++j)
        cols[j][i] = t->entries[i * t->cols + j];
    EXPECT_EQ(dependentSubset(Field(gf), cols, t->rows, t->strength, 60000), "") << t->source;
    EXPECT_NE(std::string(t->source), "");
  }
  for (const linearsets::SingerSet &s : linearsets::singerSets()) {
    const GF gf = field(s.q);
    const std::vector<std::vector<int>> cols = linearsets::columns(gf, s.t, s.m);
    EXPECT_EQ(dependentSubset(Field(gf), cols, s.m, s.t, 200000), "") << s.source;
  }
}

// A set one vector too dependent is caught: the check can fail.
TEST(Linear, RankCheckFindsADependentColumn) {
  const GF gf = field(3);
  std::vector<std::vector<int>> cols = linearsets::columns(gf, 3, 4);
  cols.push_back({2, 2, 2, 2});
  cols.push_back({1, 1, 1, 1});
  EXPECT_NE(dependentSubset(Field(gf), cols, 4, 3, 400000), "");
}

// The arrays of every (q, t) have strength t by the independent counter
// (the first columns of the larger ones).
TEST(Linear, ArraysBalancedByCounting) {
  struct Case {
    int q, tm, ncol;
  };
  const Case cases[] = {{2, 304, 0},  {2, 405, 0},  {2, 408, 0},  {2, 506, 0}, {2, 507, 0}, {2, 611, 12},
                        {2, 712, 10}, {3, 304, 0},  {3, 305, 14}, {3, 405, 0}, {3, 506, 0}, {3, 306, 16},
                        {4, 303, 0},  {4, 304, 0},  {4, 404, 0},  {5, 304, 0}, {5, 505, 0}, {7, 304, 12},
                        {8, 304, 10}, {9, 303, 0},  {9, 304, 9},  {7, 404, 0}, {3, 707, 0}};
  for (const Case &c : cases) {
    COrthogonalArray oa;
    int n = 0;
    oa.build("linear", c.tm, c.q, c.ncol, &n);
    const int t = c.tm / 100;
    EXPECT_EQ(n, primes::ipow(c.q, c.tm % 100));
    EXPECT_EQ(unbalancedByCounting(std::vector<int>(oa.getA().getCols(), c.q), oa.getA(), t), "")
        << "q=" << c.q << " tm=" << c.tm;
  }
}

// Each column's word, read with the field's arithmetic by polynomials,
// gives the column: run r holds sum_i x_i g_i over the base-q digits x of r,
// first factor slowest; the first m columns are the base factors A, B, ...
TEST(Linear, GeneratorWordsGiveTheColumns) {
  struct Case {
    int q, tm;
  };
  for (const Case c : {Case{2, 405}, Case{3, 304}, Case{4, 304}, Case{8, 303}, Case{9, 304}, Case{5, 404}}) {
    GF gf = field(c.q);
    const polyfield::Arithmetic ar{gf.p, gf.xtn};
    const int m = c.tm % 100;
    const std::vector<std::string> words = oaconstruct::linearwords(gf, oaconstruct::lineargenerators(gf, c.tm, 0));
    COrthogonalArray oa;
    int n = 0;
    oa.build("linear", c.tm, c.q, 0, &n);
    const matrix<int> &A = oa.getA();
    ASSERT_EQ(words.size(), A.getCols());
    for (int i = 0; i < m; ++i)
      EXPECT_EQ(words[i], std::string(1, static_cast<char>('A' + i)));
    for (std::size_t j = 0; j < words.size(); ++j) {
      // Parse: letter, then ^e (prime field) or ^x / ^x<e> (power of x).
      std::vector<int> g(m, 0);
      const std::string &w = words[j];
      for (std::size_t at = 0; at < w.size();) {
        const int factor = w[at++] - 'A';
        int coef = 1;
        if (at < w.size() && w[at] == '^') {
          ++at;
          if (w[at] == 'x') {
            ++at;
            int e = 0;
            while (at < w.size() && std::isdigit(static_cast<unsigned char>(w[at])))
              e = 10 * e + (w[at++] - '0');
            if (e == 0)
              e = 1;
            for (int k = 0; k < e; ++k)
              coef = ar.mul(coef, gf.p);
          } else {
            coef = 0;
            while (at < w.size() && std::isdigit(static_cast<unsigned char>(w[at])))
              coef = 10 * coef + (w[at++] - '0');
          }
        }
        ASSERT_TRUE(factor >= 0 && factor < m) << w;
        g[factor] = coef;
      }
      for (int r = 0; r < n; ++r) {
        int value = 0;
        for (int i = 0, rest = r; i < m; ++i) {
          const int digit = rest / primes::ipow(c.q, m - 1 - i);
          rest %= primes::ipow(c.q, m - 1 - i);
          value = ar.add(value, ar.mul(digit, g[i]));
        }
        ASSERT_EQ(A(r, j), value) << "q=" << c.q << " word " << w << " run " << r;
      }
    }
  }
  // Two levels: the 2^(5-1) fraction of resolution V is E = ABCD.
  GF gf2 = field(2);
  EXPECT_EQ(oaconstruct::linearwords(gf2, oaconstruct::lineargenerators(gf2, 404, 0)).back(), "ABCD");
}

// The requests the family is for: the fewest runs the selector finds.
TEST(Linear, RequestsAndRuns) {
  struct Case {
    int k, q, t, runs;
  };
  const Case cases[] = {
      // two levels, resolution V, VI, VII, VIII
      {5, 2, 4, 16}, {6, 2, 4, 32}, {8, 2, 4, 64}, {11, 2, 4, 128}, {17, 2, 4, 256}, {23, 2, 4, 512},
      {33, 2, 4, 1024}, {6, 2, 5, 32}, {7, 2, 5, 64}, {9, 2, 5, 128}, {12, 2, 5, 256}, {18, 2, 5, 512},
      {24, 2, 5, 1024}, {34, 2, 5, 2048}, {23, 2, 6, 2048}, {24, 2, 7, 4096}, {8, 2, 6, 128}, {9, 2, 7, 256},
      {20, 2, 4, 512}, {41, 2, 4, 2048}, {16, 2, 3, 32}, {17, 2, 3, 64}, {13, 2, 5, 256}, {16, 2, 5, 256},
      // three levels
      {5, 3, 3, 81}, {10, 3, 3, 81}, {13, 3, 3, 243}, {20, 3, 3, 243}, {56, 3, 3, 729}, {11, 3, 4, 243},
      {12, 3, 5, 729}, {5, 3, 4, 81}, {6, 3, 5, 243},
      // four to nine levels, strength 3 and 4
      {6, 4, 3, 64}, {7, 4, 3, 256}, {17, 4, 3, 256}, {41, 4, 3, 1024}, {86, 3, 3, 2187}, {57, 5, 3, 3125}, {121, 9, 3, 59049}, {84, 7, 3, 16807}, {26, 5, 3, 625}, {50, 7, 3, 2401}, {10, 8, 3, 512},
      {65, 8, 3, 4096}, {10, 9, 3, 729}, {82, 9, 3, 6561}, {9, 8, 4, 4096}, {10, 9, 4, 6561}, {6, 5, 4, 625},
      {8, 7, 4, 2401}};
  for (const Case &c : cases) {
    std::string reason;
    const std::vector<select::Candidate> list = select::candidates(c.k, c.q, c.t, &reason);
    ASSERT_FALSE(list.empty()) << c.k << " " << c.q << " " << c.t << ": " << reason;
    EXPECT_LE(list.front().runs, c.runs) << "k=" << c.k << " q=" << c.q << " t=" << c.t;
  }
}

TEST(Linear, RefusesShapesOutOfRange) {
  COrthogonalArray oa;
  int n = 0;
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.build("linear", 203, 3, 0, &n); },
      "The linear design needs tm = 100 t + m with 3 <= t <= m <= 26; had tm = 203."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.build("linear", 405, 6, 0, &n); }, "q=6 is not a prime power.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.build("linear", 304, 3, 11, &n); },
                                             "At most 10columns are possible for the design."));
}
