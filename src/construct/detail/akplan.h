// The row plan of the Addelman-Kempthorne writer (akwriter.h): the column
// families of the run vector, the q x q multiplier tables, the stretches of
// consecutive columns each row is written in, and the row loop over the run
// vectors, shared by the scalar writer (akwriter.cpp) and the AVX2 sums
// (akdigits.cpp).  BM_addelkemp, BM_addelkemp3 and BM_addelkempn in
// bench/bench_addelkemp.cpp, against writing the same cells, time it.
#ifndef OALIB_CONSTRUCT_AKPLAN_H
#define OALIB_CONSTRUCT_AKPLAN_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/cancel.h"
#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {
namespace detail {

// One family of columns of the run vector x = (x0 ... x(akn-1)): the linear
// forms x_f + c1 x_w1 + ... + cm x_wm (c in 1 ... q-1, cm fastest), or, when
// quadratic, the forms x0^2 + a x0 + (that linear form) with a in 0 ... q-1
// slowest.
struct Family {
  bool quadratic;
  int f;
  std::vector<int> w;
};

// The families after the lone column x0, in column order, until needed
// columns are covered.  2 <= akn < 64: q^akn rows exist.
// Prints nothing; throws only std::bad_alloc.
std::vector<Family> enumerateFamilies(int q, int akn, int needed);

// A q x q table of multipliers M (row x, entry c), read by the sums
// s + M[x][c]: as element codes, and, for the sums in AVX2 registers, with
// one base-p digit per byte.
struct Multipliers {
  std::vector<int> codes;
  std::vector<std::uint32_t> digits;
};

// One term M[x_u][c] of a sum.
struct Term {
  const int *codes;
  int u;
  int c;
};

// A stretch of consecutive columns of a row, with base = x_f + the terms
// [firstTerm, lastTerm) in order: the one column base when M is null, or
// the count sums base + M[x_u][from + c], c = 0 ... count-1.
struct Stretch {
  int f;
  std::size_t firstTerm;
  std::size_t lastTerm;
  const Multipliers *M;
  int u;
  int from;
  int count;
};

// The columns 0 ... ncol-1 of every row of a half as stretches: the lone
// column x0 first (or last when x0Last), then the families in order.  times
// holds the products c*x, linearFirst the multipliers of c1 when f = 0, quad
// the quadratic parts (row x0, entry a).
class RowPlan {
public:
  RowPlan(int q, int ncol, const std::vector<Family> &families, const Multipliers &times,
          const Multipliers &linearFirst, const Multipliers &quad, bool x0Last)
      : q(q), ncol(ncol) {
    if (!x0Last)
      single(0);
    for (const Family &family : families) {
      if (full())
        break;
      const int m = static_cast<int>(family.w.size());
      const auto table = [&](int l) { return l == 0 && family.f == 0 ? &linearFirst : &times; };
      if (!family.quadratic) {
        if (m == 0)
          single(family.f);
        else
          descend(family, 0, table);
        continue;
      }
      if (m == 0) {
        sums(family.f, &quad, 0, 0);
        continue;
      }
      for (int a = 0; a < q && !full(); ++a) {
        prefix.push_back({quad.codes.data(), 0, a});
        descend(family, 0, table);
        prefix.pop_back();
      }
    }
    if (x0Last)
      single(0);
  }

  const std::vector<Stretch> &stretches() const { return plan; }
  const Term *term(std::size_t t) const { return terms.data() + t; }

private:
  bool full() const { return columns >= ncol; }

  // Adds c*x_w(l+1) (through table(l)) for c = 1 ... q-1 to the base, down
  // to the last coefficient, whose q-1 sums form one stretch.
  template <class Table> void descend(const Family &family, int l, const Table &table) {
    if (l == static_cast<int>(family.w.size()) - 1) {
      sums(family.f, table(l), family.w[l], 1);
      return;
    }
    for (int c = 1; c < q && !full(); ++c) {
      prefix.push_back({table(l)->codes.data(), family.w[l], c});
      descend(family, l + 1, table);
      prefix.pop_back();
    }
  }

  void single(int f) {
    if (!full())
      add(f, nullptr, 0, 0, 1);
  }
  void sums(int f, const Multipliers *M, int u, int from) {
    if (!full())
      add(f, M, u, from, std::min(q - from, ncol - columns));
  }
  void add(int f, const Multipliers *M, int u, int from, int count) {
    const std::size_t firstTerm = terms.size();
    terms.insert(terms.end(), prefix.begin(), prefix.end());
    plan.push_back({f, firstTerm, terms.size(), M, u, from, count});
    columns += count;
  }

  const int q;
  const int ncol;
  int columns = 0;
  std::vector<Term> prefix; // the terms of the base being built
  std::vector<Term> terms;
  std::vector<Stretch> plan;
};

// Sums in GF(q) read from the addition table.
class TableSums {
public:
  explicit TableSums(const GF &gf) : q(gf.q), plus(gf.addition.data()) {}

  int order() const { return q; }
  int sum(int s, int t) const { return plus[static_cast<std::size_t>(s) * q + t]; }

  // out[c] = s + M[x][from + c] for c = 0 ... count-1.
  void write(int *out, int s, const Multipliers &M, int x, int from, int count) const {
    const int *plusS = plus + static_cast<std::size_t>(s) * q;
    const int *Mx = M.codes.data() + static_cast<std::size_t>(x) * q + from;
    for (int c = 0; c < count; ++c)
      out[c] = plusS[Mx[c]];
  }

private:
  const int q;
  const int *plus;
};

// The rows first ... first + q^akn - 1 of A from the plan, one per run
// vector x in odometer order: x(akn-1) fastest, each wrap carrying into the
// digit before it.
template <class Sums>
void writeRows(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const RowPlan &plan, int akn,
               const Sums &sums) {
  const int q = sums.order();
  std::vector<int> x(static_cast<std::size_t>(akn));
  WorkMeter meter;
  for (std::uint64_t r = 0; r < runs; ++r) {
    meter.add(A.getCols());
    int *out = A.row(first + r);
    for (const Stretch &stretch : plan.stretches()) {
      int base = x[stretch.f];
      for (const Term *t = plan.term(stretch.firstTerm); t != plan.term(stretch.lastTerm); ++t)
        base = sums.sum(base, t->codes[static_cast<std::size_t>(x[t->u]) * q + t->c]);
      if (stretch.M == nullptr)
        *out = base;
      else
        sums.write(out, base, *stretch.M, x[stretch.u], stretch.from, stretch.count);
      out += stretch.count;
    }
    for (int u = akn - 1; u >= 0 && ++x[u] == q; --u)
      x[u] = 0;
  }
}

} // namespace detail
} // namespace oaaddelkemp
} // namespace oalib

#endif
