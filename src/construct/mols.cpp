#include "construct/mols.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "base/admission.h"
#include "base/cancel.h"
#include "construct/registry.h"
#include "construct/tabulated.h"
#include "galois/galoisfield.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

namespace {

int groupOrder(const std::vector<int> &moduli) {
  std::int64_t n = 1;
  for (int m : moduli)
    n = m < 1 || n * m > INT32_MAX ? 0 : n * m;
  return static_cast<int>(n);
}

// a + b (sign = 1) or a - b (sign = -1) in Z_m1 x ... x Z_mr, mixed-radix codes.
int combine(const std::vector<int> &moduli, int a, int b, int sign) {
  int sum = 0, weight = 1;
  for (std::size_t f = moduli.size(); f-- > 0;) {
    const int m = moduli[f];
    const int digit = ((a % m) + sign * (b % m) + m) % m;
    sum += digit * weight;
    weight *= m;
    a /= m;
    b /= m;
  }
  return sum;
}

// The factors of a tabulated matrix's group: those it names, else Z_order.
std::vector<int> groupModuli(const tabulated::Table &t, int order) {
  std::vector<int> moduli;
  for (int m : t.moduli)
    if (m > 0)
      moduli.push_back(m);
  return moduli.empty() ? std::vector<int>{order} : moduli;
}

bool isPrimePower(int n) {
  int p, e, isPower;
  primes::primepow(n, &p, &e, &isPower);
  return isPower && registry::fieldExists(p, e);
}

struct Plan {
  std::int64_t columns;
  std::vector<int> bases;
};

using Plans = std::map<int, Plan>;

const Plan &bestPlan(int n, Plans &memo);

// The columns of a quasi-difference matrix's base: its own, and for u >= 2
// no more than an array of index one has at order u.
std::int64_t quasiColumns(const QuasiDifferenceMatrix &qdm, Plans &memo) {
  const std::int64_t k = static_cast<std::int64_t>(qdm.Q.getCols());
  return qdm.u == 1 ? k : std::min(k, bestPlan(qdm.u, memo).columns);
}

// The columns of the base of order n alone, Wilson's construction aside.
std::int64_t directColumns(int n, Plans &memo) {
  if (isPrimePower(n))
    return std::int64_t{n} + 1;
  std::int64_t best = 3;
  for (const DifferenceMatrix &dm : tabulatedDifferenceMatrices())
    if (groupOrder(dm.moduli) == n)
      best = std::max<std::int64_t>(best, static_cast<std::int64_t>(dm.D.getCols()) + 1);
  for (const QuasiDifferenceMatrix &qdm : tabulatedQuasiDifferenceMatrices())
    if (qdm.m + qdm.u == n)
      best = std::max(best, quasiColumns(qdm, memo));
  for (const ClassDifferenceMatrix &cdm : tabulatedClassDifferenceMatrices())
    if (cdm.s * groupOrder(cdm.moduli) == n)
      best = std::max<std::int64_t>(best, static_cast<std::int64_t>(cdm.C.getCols()));
  for (const matrix<int> &pair : tabulatedLatinPairs())
    if (static_cast<int>(pair.getRows()) == n)
      best = std::max<std::int64_t>(best, 4);
  return best;
}

// Wilson's construction (Wilson 1974) at n = m t + u + v, v = 0 for one
// truncated column: columns = min(cols(t) - l, cols(m), cols(m + 1),
// cols(m + 2) if l = 2, cols(u), cols(v)), l the truncated columns (1, or 2
// when v > 0), cols(1) unbounded; t = 0 when nothing is found.
struct Wilson {
  int t = 0, m = 0, u = 0, v = 0;
  std::int64_t columns = 0;
};

// Wilson's construction serves the orders up to this one; beyond it the
// products of planes hold far more columns than ingredients of index one
// could add, and the search over the splits would cost more.
constexpr int kWilsonOrders = 255;

// The split of n with the most columns, more than better (first in the order
// of t, m, u); t = 0 if none beats better.
Wilson bestWilson(int n, std::int64_t better, Plans &memo) {
  Wilson best;
  best.columns = better;
  if (n > kWilsonOrders)
    return best;
  auto cols = [&memo](int order) {
    return order <= 1 ? std::int64_t{INT32_MAX} : bestPlan(order, memo).columns;
  };
  for (int t = 2; t < n; ++t) {
    const std::int64_t master = cols(t);
    for (int m = 2; m * t < n; ++m) {
      const std::int64_t ingredients = std::min(cols(m), cols(m + 1));
      const int rest = n - m * t;
      // One truncated column of u = rest points (rest <= t).
      if (rest >= 1 && rest <= t) {
        const std::int64_t columns = std::min({master - 1, ingredients, cols(rest)});
        if (columns > best.columns)
          best = {t, m, rest, 0, columns};
      }
      // Two of u + v = rest points, u >= v >= 1.
      if (master - 2 <= best.columns || rest < 2 || rest > 2 * t)
        continue;
      const std::int64_t two = std::min({master - 2, ingredients, cols(m + 2)});
      for (int v = std::max(1, rest - t); 2 * v <= rest && two > best.columns; ++v) {
        const std::int64_t columns = std::min({two, cols(rest - v), cols(v)});
        if (columns > best.columns)
          best = {t, m, rest - v, v, columns};
      }
    }
  }
  return best;
}

// The most columns over the base of order n and every split n = d (n/d),
// the base first, then the smallest d; Wilson's construction at n where it
// has more columns than all of them.
const Plan &bestPlan(int n, Plans &memo) {
  const auto known = memo.find(n);
  if (known != memo.end())
    return known->second;
  Plan best{directColumns(n, memo), {n}};
  for (int d = 2; d <= n / d; ++d)
    if (n % d == 0) {
      const Plan left = bestPlan(d, memo);
      const Plan &right = bestPlan(n / d, memo);
      const std::int64_t columns = std::min(left.columns, right.columns);
      if (columns > best.columns) {
        best.columns = columns;
        best.bases = left.bases;
        best.bases.insert(best.bases.end(), right.bases.begin(), right.bases.end());
        std::sort(best.bases.begin(), best.bases.end());
      }
    }
  const Wilson wilson = bestWilson(n, best.columns, memo);
  if (wilson.t > 0)
    best = {wilson.columns, {n}};
  return memo.emplace(n, best).first->second;
}

// The plans of the orders up to kWilsonOrders, computed once.
const Plans &smallPlans() {
  static const Plans plans = [] {
    Plans memo;
    for (int n = 2; n <= kWilsonOrders; ++n)
      bestPlan(n, memo);
    return memo;
  }();
  return plans;
}

// The plan of n >= 2; memo holds the plans of the larger orders.
const Plan &planOf(int n, Plans &memo) {
  if (n <= kWilsonOrders)
    return smallPlans().at(n);
  memo = smallPlans();
  return bestPlan(n, memo);
}

// The developed quasi-difference matrix in B ((m + u)^2 x k), k <=
// quasiColumns(qdm): run i*m + g of row i holds Q(i, j) + g in the group, or the
// infinite symbol m + t for the t-th blank of column j; the last u^2 runs
// are OA(u^2, k, u, 2) on the infinite symbols.
void fillQuasi(const QuasiDifferenceMatrix &qdm, int k, matrix<int> &B) {
  const int m = qdm.m, u = qdm.u, rows = m + 2 * u;
  std::vector<int> blanksSeen(static_cast<std::size_t>(k), 0), infinite(static_cast<std::size_t>(k));
  WorkMeter meter;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < k; ++j)
      if (qdm.Q(i, j) == m)
        infinite[j] = m + blanksSeen[j]++;
    for (int g = 0; g < m; ++g) {
      meter.add(static_cast<std::uint64_t>(k));
      int *row = B.row(static_cast<std::uint64_t>(i) * m + g);
      for (int j = 0; j < k; ++j)
        row[j] = qdm.Q(i, j) == m ? infinite[j] : combine(qdm.moduli, qdm.Q(i, j), g, 1);
    }
  }
  matrix<int> points(static_cast<std::uint64_t>(u) * u, static_cast<std::uint64_t>(k));
  if (u >= 2)
    mols(u, points, k);
  for (int r = 0; r < u * u; ++r) {
    int *row = B.row(static_cast<std::uint64_t>(rows) * m + r);
    for (int j = 0; j < k; ++j)
      row[j] = m + points(r, j);
  }
}

// The developed class difference matrix in B ((s m)^2 x k), k <= its
// columns: run r*m + h holds i m + (g + h) for the entry i m + g of row r.
void fillClasses(const ClassDifferenceMatrix &cdm, int k, matrix<int> &B) {
  const int m = groupOrder(cdm.moduli), rows = static_cast<int>(cdm.C.getRows());
  WorkMeter meter;
  for (int r = 0; r < rows; ++r)
    for (int h = 0; h < m; ++h) {
      meter.add(static_cast<std::uint64_t>(k));
      int *row = B.row(static_cast<std::uint64_t>(r) * m + h);
      for (int j = 0; j < k; ++j) {
        const int entry = cdm.C(r, j);
        row[j] = entry / m * m + combine(cdm.moduli, entry % m, h, 1);
      }
    }
}

// Fills B (n^2 x k) with the developed (n, c; 1) difference matrix and its
// row index as column c: run i*n + g holds entry(i, j) + g.  plus(a, b) adds
// two group codes.
template <class Entry, class Plus> void develop(int n, int c, int k, Entry entry, Plus plus, matrix<int> &B) {
  const int developed = std::min(k, c);
  WorkMeter meter;
  for (int i = 0; i < n; ++i)
    for (int g = 0; g < n; ++g) {
      meter.add(static_cast<std::uint64_t>(k));
      int *row = B.row(static_cast<std::uint64_t>(i) * n + g);
      for (int j = 0; j < developed; ++j)
        row[j] = plus(entry(i, j), g);
      if (k > developed)
        row[developed] = i;
    }
}

// An OA(order^2, k, order, 2) of index one with its first `constants` runs
// made constant: run r < constants holds order - constants + r in every
// column, by relabeling each column (runs that differ in every column are
// taken for them: run 0, then the first run differing from it everywhere).
matrix<int> ingredient(int order, int k, int constants) {
  matrix<int> I(static_cast<std::uint64_t>(order) * order, static_cast<std::uint64_t>(k));
  mols(order, I, k);
  std::vector<std::uint64_t> chosen = {0};
  // Such runs exist for k <= order: a run meets at most k (order - 1) of the
  // order^2 - 1 others.
  for (std::uint64_t r = 1; static_cast<int>(chosen.size()) < constants && r < I.getRows(); ++r) {
    bool disjoint = true;
    for (int j = 0; j < k && disjoint; ++j)
      disjoint = I(r, j) != I(0, j);
    if (disjoint)
      chosen.push_back(r);
  }
  for (int j = 0; j < k; ++j) {
    // symbol[a]: the new symbol of a; owner[b]: the old symbol that becomes b.
    std::vector<int> symbol(static_cast<std::size_t>(order)), owner(static_cast<std::size_t>(order));
    for (int a = 0; a < order; ++a)
      symbol[a] = owner[a] = a;
    for (int c = 0; c < constants; ++c) {
      const int a = I(chosen[c], j), b = owner[order - constants + c];
      std::swap(symbol[a], symbol[b]);
      owner[symbol[a]] = a;
      owner[symbol[b]] = b;
    }
    for (std::uint64_t r = 0; r < I.getRows(); ++r)
      I(r, j) = symbol[I(r, j)];
  }
  // The constant runs first.
  for (int c = 0; c < constants; ++c)
    for (int j = 0; j < k; ++j)
      std::swap(I(static_cast<std::uint64_t>(c), j), I(chosen[c], j));
  return I;
}

// Wilson's construction (Wilson 1974) of OA(n^2, k, n, 2), n = m t + u + v:
// the master OA(t^2, k + l, t, 2) with column k truncated to the symbols
// 0 ... u-1 (and column k + 1, when v > 0, to 0 ... v-1).  A master run with
// s of its truncated symbols kept becomes the runs of an OA((m + s)^2, k,
// m + s, 2) but its s constant ones, symbol a < m of column j standing for
// master(r, j) m + a, symbol m for the kept point y of column k (the new
// symbol m t + y) and m + 1 for the kept point z of column k + 1 (m t + u +
// z); OA(u^2, k, u, 2) on the symbols m t + y and OA(v^2, k, v, 2) on m t +
// u + z close it: any two symbols of two columns meet once.
void fillWilson(const Wilson &w, int k, matrix<int> &B) {
  const int t = w.t, m = w.m, u = w.u, v = w.v, l = v > 0 ? 2 : 1;
  matrix<int> master(static_cast<std::uint64_t>(t) * t, static_cast<std::uint64_t>(k + l));
  mols(t, master, k + l);
  const matrix<int> plain = ingredient(m, k, 0), one = ingredient(m + 1, k, 1);
  const matrix<int> two = l == 2 ? ingredient(m + 2, k, 2) : matrix<int>();
  std::uint64_t next = 0;
  WorkMeter meter;
  for (std::uint64_t r = 0; r < master.getRows(); ++r) {
    const int y = master(r, k) < u ? master(r, k) : -1;
    const int z = l == 2 && master(r, k + 1) < v ? master(r, k + 1) : -1;
    // The kept points in the order of the ingredient's symbols m, m + 1.
    std::vector<int> kept;
    if (y >= 0)
      kept.push_back(m * t + y);
    if (z >= 0)
      kept.push_back(m * t + u + z);
    const matrix<int> &I = kept.empty() ? plain : kept.size() == 1 ? one : two;
    for (std::uint64_t e = kept.size(); e < I.getRows(); ++e) {
      meter.add(static_cast<std::uint64_t>(k));
      int *row = B.row(next++);
      for (int j = 0; j < k; ++j) {
        const int a = I(e, j);
        row[j] = a < m ? master(r, j) * m + a : kept[static_cast<std::size_t>(a - m)];
      }
    }
  }
  const int sizes[2] = {u, v}, offsets[2] = {m * t, m * t + u};
  for (int g = 0; g < l; ++g) {
    const std::uint64_t size = static_cast<std::uint64_t>(sizes[g]);
    matrix<int> points(size * size, static_cast<std::uint64_t>(k));
    if (size >= 2)
      mols(sizes[g], points, k);
    for (std::uint64_t r = 0; r < points.getRows(); ++r, ++next)
      for (int j = 0; j < k; ++j)
        B(next, j) = offsets[g] + points(r, j);
  }
}

// Fills B (n^2 x k) with the base of order n, k <= bestPlan(n).columns:
// Wilson's construction when k exceeds directColumns(n).  A prime n is
// computed modulo n; another prime power reads its field's tables, admitted
// first.
void fillBase(int n, int k, matrix<int> &B) {
  Plans memo = smallPlans();
  const std::int64_t direct = directColumns(n, memo);
  if (k > direct) {
    fillWilson(bestWilson(n, direct, memo), k, B);
    return;
  }
  if (primes::isprime(static_cast<unsigned>(n))) {
    const std::int64_t p = n;
    develop(
        n, n, k, [p](int i, int j) { return static_cast<int>(std::int64_t{i} * j % p); },
        [p](int a, int b) { return static_cast<int>((std::int64_t{a} + b) % p); }, B);
    return;
  }
  if (isPrimePower(n)) {
    admitMemory(galoisfield::GF_tableBytes(n), "The field GF(" + std::to_string(n) + ")");
    GF gf;
    galoisfield::GF_getfield(n, gf);
    develop(
        n, n, k, [&gf](int i, int j) { return gf.multiplication(i, j); },
        [&gf](int a, int b) { return gf.addition(a, b); }, B);
    return;
  }
  for (const DifferenceMatrix &dm : tabulatedDifferenceMatrices())
    if (groupOrder(dm.moduli) == n && k <= static_cast<int>(dm.D.getCols()) + 1) {
      develop(
          n, static_cast<int>(dm.D.getCols()), k, [&dm](int i, int j) { return dm.D(i, j); },
          [&dm](int a, int b) { return combine(dm.moduli, a, b, 1); }, B);
      return;
    }
  for (const QuasiDifferenceMatrix &qdm : tabulatedQuasiDifferenceMatrices())
    if (qdm.m + qdm.u == n && k <= quasiColumns(qdm, memo)) {
      fillQuasi(qdm, k, B);
      return;
    }
  for (const ClassDifferenceMatrix &cdm : tabulatedClassDifferenceMatrices())
    if (cdm.s * groupOrder(cdm.moduli) == n && k <= static_cast<int>(cdm.C.getCols())) {
      fillClasses(cdm, k, B);
      return;
    }
  for (const matrix<int> &pair : tabulatedLatinPairs())
    if (static_cast<int>(pair.getRows()) == n && k <= 4) {
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          const int cells[4] = {r, c, pair(r, c), pair(r, n + c)};
          std::copy(cells, cells + k, B.row(static_cast<std::uint64_t>(r) * n + c));
        }
      return;
    }
  // Z_n with the columns 0 and x: run i*n + g holds g, i + g, i.
  develop(
      n, 2, k, [](int i, int j) { return j == 0 ? 0 : i; }, [n](int a, int b) { return (a + b) % n; }, B);
}

} // namespace

bool isDifferenceMatrix(const DifferenceMatrix &dm, int lambda) {
  const int n = groupOrder(dm.moduli);
  const std::uint64_t rows = dm.D.getRows(), cols = dm.D.getCols();
  if (n < 1 || lambda < 1 || rows != static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(lambda))
    return false;
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      if (dm.D(i, j) < 0 || dm.D(i, j) >= n)
        return false;
  std::vector<int> counts(static_cast<std::size_t>(n));
  for (std::uint64_t a = 0; a < cols; ++a)
    for (std::uint64_t b = a + 1; b < cols; ++b) {
      std::fill(counts.begin(), counts.end(), 0);
      for (std::uint64_t i = 0; i < rows; ++i)
        ++counts[static_cast<std::size_t>(combine(dm.moduli, dm.D(i, a), dm.D(i, b), -1))];
      if (std::any_of(counts.begin(), counts.end(), [lambda](int each) { return each != lambda; }))
        return false;
    }
  return true;
}

const std::vector<DifferenceMatrix> &tabulatedDifferenceMatrices() {
  static const std::vector<DifferenceMatrix> matrices = [] {
    std::vector<DifferenceMatrix> all;
    for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::differenceMatrix))
      all.push_back({groupModuli(*t, t->levels), tabulated::toMatrix(*t)});
    return all;
  }();
  return matrices;
}

const std::vector<QuasiDifferenceMatrix> &tabulatedQuasiDifferenceMatrices() {
  static const std::vector<QuasiDifferenceMatrix> matrices = [] {
    std::vector<QuasiDifferenceMatrix> all;
    for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::quasiDifferenceMatrix)) {
      const int m = t->levels - 1;
      all.push_back({m, (t->rows - m) / 2, groupModuli(*t, m), tabulated::toMatrix(*t)});
    }
    return all;
  }();
  return matrices;
}

bool isClassDifferenceMatrix(const ClassDifferenceMatrix &cdm) {
  const int m = groupOrder(cdm.moduli);
  const std::int64_t classes = cdm.s, meetings = classes * classes * m;
  const std::uint64_t rows = cdm.C.getRows(), cols = cdm.C.getCols();
  if (m < 1 || classes < 1 || meetings > INT32_MAX || rows != static_cast<std::uint64_t>(meetings))
    return false;
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      if (cdm.C(i, j) < 0 || cdm.C(i, j) >= classes * m)
        return false;
  // seen[(i s + i') m + d]: a row met classes i, i' with difference d.
  std::vector<char> seen(static_cast<std::size_t>(meetings));
  for (std::uint64_t a = 0; a < cols; ++a)
    for (std::uint64_t b = a + 1; b < cols; ++b) {
      std::fill(seen.begin(), seen.end(), 0);
      for (std::uint64_t r = 0; r < rows; ++r) {
        const int x = cdm.C(r, a), y = cdm.C(r, b);
        const std::int64_t meeting = (x / m * classes + y / m) * m + combine(cdm.moduli, y % m, x % m, -1);
        if (seen[static_cast<std::size_t>(meeting)]++)
          return false;
      }
    }
  return true;
}

const std::vector<ClassDifferenceMatrix> &tabulatedClassDifferenceMatrices() {
  static const std::vector<ClassDifferenceMatrix> matrices = [] {
    std::vector<ClassDifferenceMatrix> all;
    for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::classDifferenceMatrix)) {
      const int s = t->rows / t->levels;
      all.push_back({s, groupModuli(*t, t->levels / s), tabulated::toMatrix(*t)});
    }
    return all;
  }();
  return matrices;
}

const std::vector<matrix<int>> &tabulatedLatinPairs() {
  static const std::vector<matrix<int>> pairs = [] {
    std::vector<matrix<int>> all;
    for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::latinPair))
      all.push_back(tabulated::toMatrix(*t));
    return all;
  }();
  return pairs;
}

std::vector<int> molsPlan(int n) {
  if (n < 2)
    return {};
  Plans memo;
  return planOf(n, memo).bases;
}

std::int64_t molscolumns(int n) {
  if (n < 2)
    return 0;
  Plans memo;
  return planOf(n, memo).columns;
}

int molscheck(int q) {
  if (q < 2)
    throw std::runtime_error("The Latin-square design needs q >= 2; had q = " + std::to_string(q) + ".");
  return 1;
}

// Index one of the product: two runs agree in two columns exactly when their
// runs of every base do, since each base is of index one.
int mols(int q, matrix<int> &A, int ncol) {
  molscheck(q);
  const std::vector<int> bases = molsPlan(q);
  if (bases.size() == 1) {
    fillBase(q, ncol, A);
    return 1;
  }
  std::uint64_t cells = 0;
  for (int n : bases)
    cells += static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(ncol);
  admitMemory(cells * sizeof(int), "The bases of the product");
  std::vector<matrix<int>> arrays;
  for (int n : bases) {
    arrays.emplace_back(static_cast<std::uint64_t>(n) * n, static_cast<std::uint64_t>(ncol), uninitialized);
    fillBase(n, ncol, arrays.back());
  }
  const std::uint64_t runs = static_cast<std::uint64_t>(q) * static_cast<std::uint64_t>(q);
  std::vector<std::uint64_t> digit(bases.size());
  WorkMeter meter;
  for (std::uint64_t r = 0; r < runs; ++r) {
    meter.add(static_cast<std::uint64_t>(ncol) * bases.size());
    std::uint64_t rest = r;
    for (std::size_t b = bases.size(); b-- > 0;) {
      const std::uint64_t size = static_cast<std::uint64_t>(bases[b]) * static_cast<std::uint64_t>(bases[b]);
      digit[b] = rest % size;
      rest /= size;
    }
    int *row = A.row(r);
    for (int j = 0; j < ncol; ++j) {
      int symbol = 0;
      for (std::size_t b = 0; b < bases.size(); ++b)
        symbol = symbol * bases[b] + arrays[b](digit[b], static_cast<std::uint64_t>(j));
      row[j] = symbol;
    }
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
