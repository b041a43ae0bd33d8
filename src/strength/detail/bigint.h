// Signed integers of any size, for the exact counts and transforms of the
// strength checks (the generalized word-length pattern's MacWilliams
// transform, the cell counts named in reports).
#ifndef OALIB_STRENGTH_DETAIL_BIGINT_H
#define OALIB_STRENGTH_DETAIL_BIGINT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace oalib {
namespace oastrength {
namespace detail {

// Signed integers of any size: a sign and base-2^32 digits, least
// significant first, no leading zero digits (zero: no digits).
class BigInt {
public:
  BigInt() = default;
  explicit BigInt(long long v) : negative(v < 0) {
    // Negating in unsigned arithmetic keeps the most negative long long valid: its magnitude 2^63
    // has no signed counterpart.
    unsigned long long m = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Peels off the low 32 bits each round, so 2^32 + 5 becomes the digits 5, 1; zero leaves the
    // vector empty.
    for (; m != 0; m >>= 32)
      digits.push_back(static_cast<std::uint32_t>(m));
  }
  static BigInt fromUnsigned(unsigned long long m) {
    BigInt b;
    for (; m != 0; m >>= 32)
      b.digits.push_back(static_cast<std::uint32_t>(m));
    return b;
  }
  bool zero() const { return digits.empty(); }

  // this * m for |m| < 2^63.
  BigInt times(long long m) const {
    BigInt r;
    // scaled() would turn a zero factor into stored zero digits, so zero must leave here to keep
    // its empty form.
    if (zero() || m == 0)
      return r;
    const unsigned long long u = m < 0 ? 0ull - static_cast<unsigned long long>(m) : static_cast<unsigned long long>(m);
    r.negative = negative != (m < 0);
    r.digits = scaled(u);
    return r;
  }
  BigInt timesUnsigned(unsigned long long u) const {
    BigInt r;
    if (zero() || u == 0)
      return r;
    r.negative = negative;
    r.digits = scaled(u);
    return r;
  }
  BigInt times(const BigInt &b) const {
    BigInt r;
    if (zero() || b.zero())
      return r;
    std::vector<std::uint64_t> acc(digits.size() + b.digits.size() + 1, 0);
    for (std::size_t i = 0; i < digits.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.digits.size(); ++j) {
        // Cannot overflow: with every term at its largest, (2^32 - 1)^2 + 2 (2^32 - 1) is exactly
        // 2^64 - 1.
        const std::uint64_t x = acc[i + j] + static_cast<std::uint64_t>(digits[i]) * b.digits[j] + carry;
        acc[i + j] = x & 0xffffffffu;
        carry = x >> 32;
      }
      for (std::size_t j = i + b.digits.size(); carry != 0; ++j) {
        const std::uint64_t x = acc[j] + carry;
        acc[j] = x & 0xffffffffu;
        carry = x >> 32;
      }
    }
    r.digits.assign(acc.begin(), acc.end());
    r.negative = negative != b.negative;
    r.trim();
    return r;
  }
  // this / d for 0 < d < 2^63 when d divides this.
  BigInt dividedExactly(long long d) const {
    BigInt r = *this;
    unsigned __int128 rest = 0;
    for (std::size_t i = r.digits.size(); i-- > 0;) {
      // Long division from the top digit down. Since rest < d < 2^63, x may need 95 bits, yet its
      // quotient stays below 2^32. For 2^32 / 2, digit 1 gives 0 rest 1, then 2^32 / 2 gives 2^31,
      // and trim() drops the leading 0.
      const unsigned __int128 x = (rest << 32) | r.digits[i];
      r.digits[i] = static_cast<std::uint32_t>(x / static_cast<unsigned long long>(d));
      rest = x % static_cast<unsigned long long>(d);
    }
    r.trim();
    return r;
  }
  BigInt plus(const BigInt &b) const {
    if (b.zero())
      return *this;
    if (zero())
      return b;
    BigInt r;
    if (negative == b.negative) {
      r.negative = negative;
      r.digits = addMagnitudes(digits, b.digits);
      return r;
    }
    const int order = compareMagnitudes(digits, b.digits);
    // Equal magnitudes of opposite sign cancel to the default value, a zero without a sign.
    if (order == 0)
      return r;
    // The larger magnitude decides the sign and must be the minuend: for 5 + (-7), order is -1 and
    // the result is -(7 - 5) = -2.
    r.negative = order > 0 ? negative : b.negative;
    r.digits = order > 0 ? subtractMagnitudes(digits, b.digits) : subtractMagnitudes(b.digits, digits);
    return r;
  }
  long double toLongDouble() const {
    long double x = 0;
    // The top three digits carry the 64 bits of a long double's mantissa.
    const std::size_t n = digits.size();
    for (std::size_t i = n; i-- > (n > 3 ? n - 3 : 0);)
      x = x * 4294967296.0L + digits[i];
    // Puts back the weight of the digits left out: with five digits, the loop reads digits 4, 3
    // and 2, and the scale is 2^64.
    x = std::ldexp(x, static_cast<int>(32 * (n > 3 ? n - 3 : 0)));
    return negative ? -x : x;
  }
  std::string decimal() const {
    if (zero())
      return "0";
    std::vector<std::uint32_t> m = digits;
    std::string out;
    // Each round divides m by 10^9 and puts the remainder, nine decimal digits, in front of the
    // text so far.
    while (!m.empty()) {
      std::uint64_t rest = 0;
      for (std::size_t i = m.size(); i-- > 0;) {
        const std::uint64_t x = (rest << 32) | m[i];
        m[i] = static_cast<std::uint32_t>(x / 1000000000u);
        rest = x % 1000000000u;
      }
      while (!m.empty() && m.back() == 0)
        m.pop_back();
      std::string part = std::to_string(rest);
      // Every part but the leading one needs its zeros: 5000000007 yields 7, padded to
      // "000000007", then "5".
      if (!m.empty())
        part = std::string(9 - part.size(), '0') + part;
      out = part + out;
    }
    return negative ? "-" + out : out;
  }

private:
  // Magnitude times u, for nonzero operands only. The top digit is then nonzero without trimming,
  // and a 64-bit u adds at most two digits, as reserved.
  std::vector<std::uint32_t> scaled(unsigned long long u) const {
    std::vector<std::uint32_t> out;
    out.reserve(digits.size() + 2);
    unsigned __int128 carry = 0;
    for (std::uint32_t d : digits) {
      const unsigned __int128 x = static_cast<unsigned __int128>(d) * u + carry;
      out.push_back(static_cast<std::uint32_t>(x));
      carry = x >> 32;
    }
    for (; carry != 0; carry >>= 32)
      out.push_back(static_cast<std::uint32_t>(carry));
    return out;
  }
  static std::vector<std::uint32_t> addMagnitudes(const std::vector<std::uint32_t> &a,
                                                  const std::vector<std::uint32_t> &b) {
    std::vector<std::uint32_t> out(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
      const std::uint64_t x = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
      out[i] = static_cast<std::uint32_t>(x);
      carry = x >> 32;
    }
    // The extra slot takes the final carry; when that is 0, the loop below removes it.
    out.back() = static_cast<std::uint32_t>(carry);
    while (!out.empty() && out.back() == 0)
      out.pop_back();
    return out;
  }
  // a - b for |a| > |b|.
  static std::vector<std::uint32_t> subtractMagnitudes(const std::vector<std::uint32_t> &a,
                                                       const std::vector<std::uint32_t> &b) {
    std::vector<std::uint32_t> out(a.size());
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // Signed, so that a negative difference shows the need to borrow 2^32 from the next digit.
      // In 2^32 - 1, the low digit 0 - 1 becomes 2^32 - 1 and the high digit 1 - 0 - 1 becomes 0.
      std::int64_t x = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
      borrow = x < 0;
      if (x < 0)
        x += std::int64_t{1} << 32;
      out[i] = static_cast<std::uint32_t>(x);
    }
    while (!out.empty() && out.back() == 0)
      out.pop_back();
    return out;
  }
  static int compareMagnitudes(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b) {
    // More digits mean a larger magnitude only because leading zero digits are never stored.
    if (a.size() != b.size())
      return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
      if (a[i] != b[i])
        return a[i] < b[i] ? -1 : 1;
    return 0;
  }
  // Restores the form that zero() and compareMagnitudes() rely on, clearing the sign when nothing
  // is left.
  void trim() {
    while (!digits.empty() && digits.back() == 0)
      digits.pop_back();
    if (digits.empty())
      negative = false;
  }

  bool negative = false;
  std::vector<std::uint32_t> digits;
};

} // namespace detail
} // namespace oastrength
} // namespace oalib

#endif
