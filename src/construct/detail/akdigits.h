// The AVX2 path of the Addelman-Kempthorne writer (akwriter.h): the sums of
// GF(p^n), p <= 127 and n <= 4, formed eight at a time on the base-p digits
// of the codes, one digit per byte.  It is what brings BM_addelkemp,
// BM_addelkemp3 and BM_addelkempn in bench/bench_addelkemp.cpp near the
// cost of merely writing the same cells (BM_floor_matrix).
#ifndef OALIB_CONSTRUCT_AKDIGITS_H
#define OALIB_CONSTRUCT_AKDIGITS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "base/matrix.h"
#include "construct/detail/akplan.h"
#include "galois/galoisfield.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define OALIB_AK_AVX2 1
#endif

namespace oalib {
namespace oaaddelkemp {
namespace detail {

#if defined(OALIB_AK_AVX2)
// The rows of a plan with the sums in AVX2 registers.
class DigitWriter {
public:
  virtual ~DigitWriter() = default;
  // The digits, one per byte, of each code of a multiplier table.
  virtual std::vector<std::uint32_t> digitsOf(const std::vector<int> &codes) const = 0;
  // As writeRows of akplan.h, with Multipliers::digits filled by digitsOf.
  virtual void writeRows(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const RowPlan &plan,
                         int akn) const = 0;
};

// The AVX2 writer for the ready field gf, or null where it cannot run
// (p > 127, n > 4, or a processor without AVX2).  Throws only std::bad_alloc.
std::unique_ptr<const DigitWriter> digitWriter(const GF &gf);
#endif

} // namespace detail
} // namespace oaaddelkemp
} // namespace oalib

#endif
