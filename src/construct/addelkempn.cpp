#include "construct/addelkempn.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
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
// s + M[c]: as element codes, and, when the sums run four at a time, with one
// base-p digit per byte.
struct Multipliers {
  std::vector<int> codes;
  std::vector<std::uint32_t> digits;
};

struct MultiplierRow {
  const int *codes;
  const std::uint32_t *digits;
};

// The sums s + M[c] in GF(q).  The code of an element of GF(p^n) is its
// base-p digits, and a sum adds the digits mod p.  With one digit per byte
// and p <= 127 a digit sum fits its byte, so four sums are formed at once in
// SSE2 registers, reduced mod p by a byte minimum, and turned back into codes
// by two multiply-adds of 16-bit pairs (d0 + p^2 d2 and p d1 + p^3 d3, within
// int16 for n <= 3 or p <= 31).  Other fields, machines without SSE2 and the
// last sums of a run read the addition table.
class FieldSums {
public:
  explicit FieldSums(const GF &gf) : q(gf.q), plus(gf.addition.data()) {
#if defined(__SSE2__)
    const int p = gf.p;
    const int n = gf.n;
    if (p < 2 || p > 127 || n < 1 || n > 4 || (n == 4 && p > 31) || primes::ipowSaturated(p, n) != q)
      return;
    packed.resize(static_cast<std::size_t>(q));
    for (int code = 0; code < q; ++code)
      for (int l = 0, rest = code; l < n; ++l, rest /= p)
        packed[code] |= static_cast<std::uint32_t>(rest % p) << (8 * l);
    modulus = _mm_set1_epi8(static_cast<char>(p));
    evenWeights = _mm_set1_epi32(1 | (p * p) << 16);
    oddWeights = _mm_set1_epi32(p | (n == 4 ? p * p * p : 0) << 16);
#endif
  }

  Multipliers table(std::vector<int> codes) const {
    Multipliers M{std::move(codes), {}};
    if (!packed.empty())
      for (int code : M.codes)
        M.digits.push_back(packed[code]);
    return M;
  }

  MultiplierRow row(const Multipliers &M, int x) const {
    const std::size_t at = static_cast<std::size_t>(x) * q;
    return {M.codes.data() + at, M.digits.empty() ? nullptr : M.digits.data() + at};
  }

  const int *plusRow(int s) const { return plus + static_cast<std::size_t>(s) * q; }

  // out[c] = s + M[from + c] for c = 0 ... count-1.
  void write(int *out, int s, MultiplierRow M, int from, int count) const {
    int c = 0;
#if defined(__SSE2__)
    if (M.digits != nullptr) {
      const __m128i sum = _mm_set1_epi32(static_cast<int>(packed[s]));
      const __m128i lowBytes = _mm_set1_epi32(0x00FF00FF);
      for (; c + 4 <= count; c += 4) {
        __m128i r = _mm_add_epi8(sum, _mm_loadu_si128(reinterpret_cast<const __m128i *>(M.digits + from + c)));
        r = _mm_min_epu8(r, _mm_sub_epi8(r, modulus));
        const __m128i code = _mm_add_epi32(_mm_madd_epi16(_mm_and_si128(r, lowBytes), evenWeights),
                                           _mm_madd_epi16(_mm_srli_epi16(r, 8), oddWeights));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + c), code);
      }
    }
#endif
    const int *plusS = plusRow(s);
    for (; c < count; ++c)
      out[c] = plusS[M.codes[from + c]];
  }

private:
  const int q;
  const int *plus;
  std::vector<std::uint32_t> packed;
#if defined(__SSE2__)
  __m128i modulus = _mm_setzero_si128();
  __m128i evenWeights = _mm_setzero_si128();
  __m128i oddWeights = _mm_setzero_si128();
#endif
};

// Writes one row from column 0 on and stops at column end.
class RowWriter {
public:
  RowWriter(int *row, int end, const FieldSums &sums) : row(row), end(end), sums(sums) {}
  bool full() const { return pos >= end; }
  void put(int value) {
    if (pos < end)
      row[pos++] = value;
  }
  // s + M[c] for c = from ... q-1.
  void sumsOver(int s, MultiplierRow M, int from, int q) {
    const int count = std::min(q - from, end - pos);
    if (count <= 0)
      return;
    sums.write(row + pos, s, M, from, count);
    pos += count;
  }

private:
  int *row;
  int pos = 0;
  int end;
  const FieldSums &sums;
};

// The writer of both halves.  Every value is a sum s + M[c] where M is a row
// of a q x q multiplier table: the products c*x, the products with the
// linear offset c*x + beta[c], or the quadratic parts of x0.
class FormWriter {
public:
  FormWriter(const GF &gf, int akn, int ncol)
      : q(gf.q), akn(akn), ncol(ncol), sums(gf),
        times(sums.table(
            std::vector<int>(gf.multiplication.data(), gf.multiplication.data() + gf.multiplication.size()))),
        families(enumerateFamilies(q, akn, ncol)), level(static_cast<std::size_t>(akn)),
        x(static_cast<std::size_t>(akn)) {}

  Multipliers table(std::vector<int> codes) const { return sums.table(std::move(codes)); }
  const Multipliers &products() const { return times; }

  // The rows first ... first + q^akn - 1, one per run vector in odometer
  // order.  linearFirst is the multiplier table for c1 when f = 0, quad the
  // table of the quadratic parts (row x0, entry a).
  void half(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const Multipliers &linearFirst,
            const Multipliers &quad, bool x0Last) {
    std::fill(x.begin(), x.end(), 0);
    for (std::uint64_t r = 0; r < runs; ++r) {
      RowWriter out(A.row(first + r), ncol, sums);
      if (!x0Last)
        out.put(x[0]);
      forms(out, linearFirst, quad);
      if (x0Last)
        out.put(x[0]);
      advance();
    }
  }

private:
  void forms(RowWriter &out, const Multipliers &linearFirst, const Multipliers &quad) {
    for (const Family &family : families) {
      if (out.full())
        return;
      const int m = static_cast<int>(family.w.size());
      for (int l = 0; l < m; ++l)
        level[l] = sums.row(l == 0 && family.f == 0 ? linearFirst : times, x[family.w[l]]);
      if (!family.quadratic) {
        if (m == 0)
          out.put(x[family.f]);
        else
          descend(out, 0, m, x[family.f]);
        continue;
      }
      const MultiplierRow quadratic = sums.row(quad, x[0]);
      if (m == 0) {
        out.sumsOver(x[family.f], quadratic, 0, q);
        continue;
      }
      const int *plusF = sums.plusRow(x[family.f]);
      for (int a = 0; a < q && !out.full(); ++a)
        descend(out, 0, m, plusF[quadratic.codes[a]]);
    }
  }

  // Adds c*x_w(l+1) (through level[l]) for c = 1 ... q-1 to sum, down to the
  // last coefficient, whose q-1 sums are written.
  void descend(RowWriter &out, int l, int m, int sum) {
    if (l == m - 1) {
      out.sumsOver(sum, level[l], 1, q);
      return;
    }
    const int *plusSum = sums.plusRow(sum);
    for (int c = 1; c < q && !out.full(); ++c)
      descend(out, l + 1, m, plusSum[level[l].codes[c]]);
  }

  // The next run vector: x(akn-1) fastest, each wrap carrying into the digit
  // before it.
  void advance() {
    for (int u = akn - 1; u >= 0; --u) {
      if (++x[u] < q)
        return;
      x[u] = 0;
    }
  }

  const int q;
  const int akn;
  const int ncol;
  const FieldSums sums;
  const Multipliers times;
  std::vector<Family> families;
  std::vector<MultiplierRow> level;
  std::vector<int> x; // the run vector, x0 the most significant digit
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
  writer.half(A, 0, static_cast<std::uint64_t>(runs), writer.products(), writer.table(quad), x0Last);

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
  writer.half(A, static_cast<std::uint64_t>(runs), static_cast<std::uint64_t>(runs), writer.table(linearFirst),
              writer.table(quad), x0Last);
  return 1;
}

int addelkempn(GF &gf, int akn, matrix<int> &A, int ncol) {
  if (addelkempncheck(gf.q, gf.p, akn, ncol) != 1)
    return 0;
  return addelkemprows(gf, akn, A, ncol, false);
}

} // namespace oaaddelkemp
} // namespace oalib
