// The writer shared by the three Addelman-Kempthorne constructions: the
// multiplier tables of both halves, the row plan of each half and its rows,
// through the addition table or the AVX2 sums (akdigits.h).  BM_addelkemp,
// BM_addelkemp3 and BM_addelkempn in bench/bench_addelkemp.cpp time it
// against merely writing the same cells.
#include "construct/detail/akwriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/saturate.h"
#include "construct/akconstants.h"
#include "construct/detail/akdigits.h"
#include "construct/detail/akplan.h"

namespace oalib {
namespace oaaddelkemp {

namespace {

using namespace detail;

// The writer of both halves.  Every value is a sum s + M[x][c] where M is a
// q x q multiplier table: the products c*x, the products with the linear
// offset c*x + beta[c], or the quadratic parts of x0.
class FormWriter {
public:
  FormWriter(const GF &gf, int akn, int ncol)
      : akn(akn), ncol(ncol), table(gf),
#if defined(OALIB_AK_AVX2)
        digits(digitWriter(gf)),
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
      digits->writeRows(A, first, runs, plan, akn);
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
  const std::unique_ptr<const DigitWriter> digits; // null where the AVX2 sums cannot run
#endif
  const Multipliers times;
  const std::vector<Family> families;
};

} // namespace

int addelkemprows(GF &gf, int akn, matrix<int> &A, int ncol, bool x0Last) {
  const int p = gf.p;
  const int q = gf.q;
  if (q < 2)
    throw std::invalid_argument("Addelman-Kempthorne: the field GF(q) is not ready (q < 2).");
  const std::int64_t runs = ipowSaturated(q, akn);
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

} // namespace oaaddelkemp
} // namespace oalib
