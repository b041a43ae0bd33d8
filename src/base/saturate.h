// Saturating integer arithmetic: counts, bounds and byte sizes formed
// without overflowing on the way, so that a value too large for its use is
// still compared and refused as too large.
//
// Signed (runs, column bounds, powers): 64 bits held at +-INT64_MAX.  A
// value beyond the int range is as good as unlimited for an int request.
// Unsigned (byte counts): held at 2^64 - 1 (kSaturatedBytes).
//
// Every function is constexpr, prints nothing and throws nothing.
#ifndef OALIB_BASE_SATURATE_H
#define OALIB_BASE_SATURATE_H

#include <cstdint>
#include <limits>

namespace oalib {

// a * b, held at +-INT64_MAX with the sign of the true product.
constexpr std::int64_t mulSaturated(std::int64_t a, std::int64_t b) noexcept {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product))
    return product;
  return ((a < 0) != (b < 0)) ? -INT64_MAX : INT64_MAX;
}

// x + y for |x|, |y| <= INT64_MAX, held at +-INT64_MAX.
constexpr std::int64_t addSaturated(std::int64_t x, std::int64_t y) noexcept {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(x, y, &sum) && sum >= -INT64_MAX)
    return sum;
  return x < 0 ? -INT64_MAX : INT64_MAX;
}

// a^b, held at +-INT64_MAX.  For b < 0: a^b truncated toward zero (1 for
// a = 1, (-1)^b for a = -1, 0 for |a| >= 2), and 0^b, which has no value,
// saturating.  |a| <= 1 is answered directly, so a huge b costs nothing.
constexpr std::int64_t ipowSaturated(std::int64_t a, int b) noexcept {
  if (a == 1)
    return 1;
  if (a == -1)
    return (b % 2 == 0) ? 1 : -1;
  if (a == 0)
    return b < 0 ? INT64_MAX : b == 0 ? 1 : 0;
  if (b < 0)
    return 0;
  std::int64_t result = 1;
  for (int i = 0; i < b; ++i) {
    result = mulSaturated(result, a);
    if (result == INT64_MAX || result == -INT64_MAX)
      break;
  }
  return result;
}

// value clamped to the int range: a bound beyond it is as good as unlimited
// for an int request.
constexpr int clampToInt(std::int64_t value) noexcept {
  return value > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
         : value < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                   : static_cast<int>(value);
}

constexpr std::uint64_t kSaturatedBytes = std::numeric_limits<std::uint64_t>::max();

// a + b and a * b, held at 2^64 - 1 where they would wrap.
constexpr std::uint64_t addBytes(std::uint64_t a, std::uint64_t b) noexcept {
  return a > kSaturatedBytes - b ? kSaturatedBytes : a + b;
}
constexpr std::uint64_t mulBytes(std::uint64_t a, std::uint64_t b) noexcept {
  return a != 0 && b > kSaturatedBytes / a ? kSaturatedBytes : a * b;
}

} // namespace oalib

#endif
