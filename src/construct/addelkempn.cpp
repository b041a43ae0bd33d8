#include "construct/addelkempn.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define OALIB_AK_AVX2 1
#endif

#include "construct/akconstants.h"
#include "galois/primes.h"

namespace oalib {
namespace oaaddelkemp {

int addelkempncheck(int q, int p, int akn, int ncol) {
  if (akn < 2) {
    std::ostringstream msg;
    msg << "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n = " << akn
        << " was requested.\n";
    throw std::runtime_error(msg.str());
  }
  if (p == 2 && q > 4)
    throw std::runtime_error("This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for odd prime powers q "
                             "and for even prime \n powers q<=4. \n");
  // The bound 2(q^akn - 1)/(q - 1) divides by q - 1; q = 1 has no field.
  if (q == 1)
    throw std::runtime_error("Field with 1 element was requested. \n");
  // (q^akn - 1)/(q - 1) = 1 + q + ... + q^(akn-1) is exact for every q != 1.
  // A saturated power keeps its sign and leaves a quotient far beyond the
  // int range, so the comparison with ncol stays right.
  const std::int64_t power = primes::ipowSaturated(q, akn);
  const std::int64_t bound = primes::mulSaturated(2, (power - 1) / (std::int64_t{q} - 1));
  if (ncol >= bound) {
    std::ostringstream msg;
    msg << "The Addelman-Kempthorne construction needs ncol <= 2(q^n-1)(q-1) -1. Can't have ncol = " << ncol
        << " with n=" << akn << " and q = " << q << "\n";
    throw std::runtime_error(msg.str());
  }
  return 1;
}

namespace {

// One family of columns of the run vector x = (x0 ... x(akn-1)): the linear
// forms x_f + c1 x_w1 + ... + cm x_wm (c in 1 ... q-1, cm fastest), or, when
// quadratic, the forms x0^2 + a x0 + (that linear form) with a in 0 ... q-1
// slowest.
struct Family {
  bool quadratic;
  int f;
  std::vector<int> w;
};

void addFamily(std::vector<Family> &families, bool quadratic, std::uint64_t bits, int first) {
  Family family{quadratic, -1, {}};
  for (int u = first; bits != 0; ++u, bits >>= 1)
    if (bits & 1u) {
      if (family.f < 0)
        family.f = u;
      else
        family.w.push_back(u);
    }
  families.push_back(family);
}

// The families after the lone column x0, in column order, until needed
// columns are covered.  2 <= akn < 64: q^akn rows exist.
std::vector<Family> enumerateFamilies(int q, int akn, int needed) {
  std::vector<Family> families;
  std::int64_t columns = 0;
  const auto count = [&](std::int64_t width) { columns += std::min<std::int64_t>(width, needed); };
  // Linear forms: the positions of the set bits of v (bit u for x_u).
  for (std::uint64_t v = 2; v >> akn == 0 && columns < needed; ++v) {
    addFamily(families, false, v, 0);
    count(primes::ipowSaturated(q - 1, static_cast<int>(families.back().w.size())));
  }
  // Quadratic forms: bit u-1 of v for x_u, u >= 1.
  for (std::uint64_t v = 1; v >> (akn - 1) == 0 && columns < needed; ++v) {
    addFamily(families, true, v, 1);
    count(primes::mulSaturated(q, primes::ipowSaturated(q - 1, static_cast<int>(families.back().w.size()))));
  }
  return families;
}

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
  for (std::uint64_t r = 0; r < runs; ++r) {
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

#if defined(OALIB_AK_AVX2)
// Sums in AVX2 registers.  The code of an element of GF(p^n) is its base-p
// digits, and a sum adds the digits mod p.  With one digit per byte and
// p <= 127 a digit sum fits its byte, so eight sums are formed at once,
// reduced mod p by a byte minimum, and turned back into codes by two
// multiply-adds: d0 + p d1 and d2 + p d3 from the bytes, then
// (d0 + p d1) + p^2 (d2 + p d3), for n <= 4.  Fewer than eight sums read
// the addition table.
class DigitSums : public TableSums {
public:
  explicit DigitSums(const GF &gf) : TableSums(gf), p(gf.p) {
    packed.resize(static_cast<std::size_t>(gf.q));
    for (int code = 0; code < gf.q; ++code)
      for (int l = 0, rest = code; l < gf.n; ++l, rest /= p)
        packed[code] |= static_cast<std::uint32_t>(rest % p) << (8 * l);
  }

  // Whether the sums of GF(q) run in digits here: p <= 127, n <= 4 and a
  // processor with AVX2.
  static bool available(const GF &gf) {
    return gf.p >= 2 && gf.p <= 127 && gf.n >= 1 && gf.n <= 4 && primes::ipowSaturated(gf.p, gf.n) == gf.q &&
           __builtin_cpu_supports("avx2");
  }

  // The digits of the codes.
  std::vector<std::uint32_t> digitsOf(const std::vector<int> &codes) const {
    std::vector<std::uint32_t> digits(codes.size());
    for (std::size_t e = 0; e < codes.size(); ++e)
      digits[e] = packed[codes[e]];
    return digits;
  }

  // out[c] = s + M[x][from + c] for c = 0 ... count-1.  The first and the
  // last eight sums are stored where they fall, the ones between them from a
  // 32-byte boundary of out on; the three runs may overlap.
  __attribute__((target("avx2"))) void write(int *out, int s, const Multipliers &M, int x, int from, int count) const {
    if (count < 8) {
      TableSums::write(out, s, M, x, from, count);
      return;
    }
    const std::uint32_t *Mx = M.digits.data() + static_cast<std::size_t>(x) * order() + from;
    const __m256i sum = _mm256_set1_epi32(static_cast<int>(packed[s]));
    const __m256i modulus = _mm256_set1_epi8(static_cast<char>(p));
    const __m256i pairWeights = _mm256_set1_epi32(1 | p << 8 | 1 << 16 | p << 24);
    const __m256i halfWeights = _mm256_set1_epi32(1 | (p * p) << 16);
    eight(out, Mx, sum, modulus, pairWeights, halfWeights);
    if (count == 8)
      return;
    for (int c = 8 - static_cast<int>(reinterpret_cast<std::uintptr_t>(out) / sizeof(int) % 8); c + 8 <= count; c += 8)
      eight(out + c, Mx + c, sum, modulus, pairWeights, halfWeights);
    eight(out + count - 8, Mx + count - 8, sum, modulus, pairWeights, halfWeights);
  }

private:
  // out[c] = s + M[c] for c = 0 ... 7, the digits of s in every lane of sum.
  __attribute__((target("avx2"))) static void eight(int *out, const std::uint32_t *M, __m256i sum, __m256i modulus,
                                                    __m256i pairWeights, __m256i halfWeights) {
    __m256i r = _mm256_add_epi8(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(M)));
    r = _mm256_min_epu8(r, _mm256_sub_epi8(r, modulus));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
                        _mm256_madd_epi16(_mm256_maddubs_epi16(r, pairWeights), halfWeights));
  }

  const int p;
  std::vector<std::uint32_t> packed; // the digits of each code, one per byte
};

// The rows with the sums in AVX2 registers, every call inlined under that
// target.
__attribute__((target("avx2"), flatten)) void writeDigitRows(matrix<int> &A, std::uint64_t first, std::uint64_t runs,
                                                             const RowPlan &plan, int akn, const DigitSums &sums) {
  writeRows(A, first, runs, plan, akn, sums);
}
#endif

// The writer of both halves.  Every value is a sum s + M[x][c] where M is a
// q x q multiplier table: the products c*x, the products with the linear
// offset c*x + beta[c], or the quadratic parts of x0.
class FormWriter {
public:
  FormWriter(const GF &gf, int akn, int ncol)
      : akn(akn), ncol(ncol), table(gf),
#if defined(OALIB_AK_AVX2)
        digits(DigitSums::available(gf) ? std::make_unique<DigitSums>(gf) : nullptr),
#endif
        times(multipliers(
            std::vector<int>(gf.multiplication.data(), gf.multiplication.data() + gf.multiplication.size()))),
        families(enumerateFamilies(gf.q, akn, ncol)) {
  }

  Multipliers multipliers(std::vector<int> codes) const {
    Multipliers M{std::move(codes), {}};
#if defined(OALIB_AK_AVX2)
    if (digits)
      M.digits = digits->digitsOf(M.codes);
#endif
    return M;
  }
  const Multipliers &products() const { return times; }

  // The rows first ... first + q^akn - 1, one per run vector in odometer
  // order.  linearFirst is the multiplier table for c1 when f = 0, quad the
  // table of the quadratic parts (row x0, entry a).
  void half(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const Multipliers &linearFirst,
            const Multipliers &quad, bool x0Last) const {
    const RowPlan plan(table.order(), ncol, families, times, linearFirst, quad, x0Last);
#if defined(OALIB_AK_AVX2)
    if (digits) {
      writeDigitRows(A, first, runs, plan, akn, *digits);
      return;
    }
#endif
    writeRows(A, first, runs, plan, akn, table);
  }

private:
  const int akn;
  const int ncol;
  const TableSums table;
#if defined(OALIB_AK_AVX2)
  const std::unique_ptr<const DigitSums> digits; // null where the AVX2 sums cannot run
#endif
  const Multipliers times;
  const std::vector<Family> families;
};

} // namespace

// The 2q^akn rows of the Addelman-Kempthorne forms: run vectors in odometer
// order, first half, then the constants of GF(q), then the second half.
// Column x0 comes first, or last when x0Last (the column order of the
// OA(2q^2) and OA(2q^3) tables).  The check of the caller has passed.
int addelkemprows(GF &gf, int akn, matrix<int> &A, int ncol, bool x0Last) {
  const int p = gf.p;
  const int q = gf.q;
  if (q < 2)
    throw std::invalid_argument("Addelman-Kempthorne: the field GF(q) is not ready (q < 2).");
  const std::int64_t runs = primes::ipowSaturated(q, akn);
  if (static_cast<std::int64_t>(A.getRows() / 2) < runs || A.getCols() < static_cast<std::uint64_t>(std::max(ncol, 0)))
    throw std::invalid_argument("Addelman-Kempthorne: the matrix needs 2q^n rows and ncol columns.");

  const std::size_t cells = static_cast<std::size_t>(q) * q;
  const auto at = [q](int x, int c) { return static_cast<std::size_t>(x) * q + c; };
  const matrix<int> &plus = gf.addition;
  const matrix<int> &times = gf.multiplication;
  FormWriter writer(gf, akn, ncol);

  // First half: quadratic parts x0^2 + a*x0, and plain products c1*x for the
  // linear forms that start at x0.
  std::vector<int> quad(cells);
  for (int x0 = 0; x0 < q; ++x0)
    for (int a = 0; a < q; ++a)
      quad[at(x0, a)] = plus(times(x0, x0), times(a, x0));
  writer.half(A, 0, static_cast<std::uint64_t>(runs), writer.products(), writer.multipliers(quad), x0Last);

  int kappa = 0;
  std::vector<int> linearOffsets(q), quadraticOffsets(q), linearMultipliers(q);
  if (p == 2)
    akeven(gf, &kappa, linearOffsets, quadraticOffsets, linearMultipliers);
  else
    akodd(gf, &kappa, linearOffsets, quadraticOffsets, linearMultipliers);

  // Second half: kappa*x0^2 + mu[a]*x0 + gamma[a], and c1*x + beta[c1] for
  // the linear forms that start at x0.
  std::vector<int> linearFirst(cells);
  for (int x0 = 0; x0 < q; ++x0) {
    const int square = times(kappa, times(x0, x0));
    for (int a = 0; a < q; ++a)
      quad[at(x0, a)] = plus(plus(square, times(linearMultipliers[a], x0)), quadraticOffsets[a]);
  }
  for (int x = 0; x < q; ++x)
    for (int c = 0; c < q; ++c)
      linearFirst[at(x, c)] = plus(times(c, x), linearOffsets[c]);
  writer.half(A, static_cast<std::uint64_t>(runs), static_cast<std::uint64_t>(runs), writer.multipliers(linearFirst),
              writer.multipliers(quad), x0Last);
  return 1;
}

int addelkempn(GF &gf, int akn, matrix<int> &A, int ncol) {
  if (addelkempncheck(gf.q, gf.p, akn, ncol) != 1)
    return 0;
  return addelkemprows(gf, akn, A, ncol, false);
}

} // namespace oaaddelkemp
} // namespace oalib
