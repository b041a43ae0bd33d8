// The AVX2 sums of the Addelman-Kempthorne writer: eight digit-wise sums per
// instruction, reduced mod p by a byte minimum.  BM_addelkemp, BM_addelkemp3
// and BM_addelkempn in bench/bench_addelkemp.cpp, against merely writing the
// same cells, are what justify this path.
#include "construct/detail/akdigits.h"

#if defined(OALIB_AK_AVX2)

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

#include "base/saturate.h"

namespace oalib {
namespace oaaddelkemp {
namespace detail {

namespace {

// Sums in AVX2 registers.  The code of an element of GF(p^n) is its base-p
// digits, and a sum adds the digits mod p.  With one digit per byte and
// p <= 127 a digit sum fits its byte, so eight sums are formed at once,
// reduced mod p by a byte minimum, and turned back into codes by two
// multiply-adds: d0 + p d1 and d2 + p d3 from the bytes, then
// (d0 + p d1) + p^2 (d2 + p d3), for n <= 4.  Fewer than eight sums read
// the addition table.
class DigitSums final : public TableSums, public DigitWriter {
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
    return gf.p >= 2 && gf.p <= 127 && gf.n >= 1 && gf.n <= 4 && ipowSaturated(gf.p, gf.n) == gf.q &&
           __builtin_cpu_supports("avx2");
  }

  std::vector<std::uint32_t> digitsOf(const std::vector<int> &codes) const override {
    std::vector<std::uint32_t> digits(codes.size());
    for (std::size_t e = 0; e < codes.size(); ++e)
      digits[e] = packed[codes[e]];
    return digits;
  }

  void writeRows(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const RowPlan &plan,
                 int akn) const override;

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

void DigitSums::writeRows(matrix<int> &A, std::uint64_t first, std::uint64_t runs, const RowPlan &plan,
                          int akn) const {
  writeDigitRows(A, first, runs, plan, akn, *this);
}

} // namespace

std::unique_ptr<const DigitWriter> digitWriter(const GF &gf) {
  if (!DigitSums::available(gf))
    return nullptr;
  return std::make_unique<DigitSums>(gf);
}

} // namespace detail
} // namespace oaaddelkemp
} // namespace oalib

#endif
