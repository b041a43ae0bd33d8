#include "galois/primes.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

namespace oalib {
namespace primes {

int isprime(unsigned int x) {
  if (x <= 1)
    return 0;
  if (x <= 3)
    return 1;
  if (x % 2 == 0)
    return 0;
  const unsigned int limit = static_cast<unsigned int>(std::sqrt(static_cast<double>(x))) + 1;
  for (unsigned int d = 3; d <= limit; d += 2)
    if (x % d == 0)
      return 0;
  return 1;
}

int isprime_old(int x) {
  if (x <= 1)
    return 0;
  const double s = std::sqrt(static_cast<double>(x) + 1.0);
  if (s <= 2.0)
    return 1;
  if (x % 2 == 0)
    return 0;
  for (int d = 3; d < s; ++d)
    if (x % d == 0)
      return 0;
  return 1;
}

void primepow(int q, int *p, int *n, int *isit) {
  *p = 0;
  *n = 0;
  *isit = 0;
  if (q <= 1)
    return;
  if (isprime(static_cast<unsigned int>(q))) {
    *p = q;
    *n = 1;
    *isit = 1;
    return;
  }
  const double root = std::sqrt(static_cast<double>(q) + 1.0);
  int d = 0;
  for (int candidate = 2; candidate < root; ++candidate)
    if (q % candidate == 0) {
      d = candidate;
      break;
    }
  if (d == 0 || !isprime(static_cast<unsigned int>(d)))
    return;
  for (;;) {
    if (q % d != 0)
      return;
    q /= d;
    *n += 1;
    if (q == 1) {
      *p = d;
      *isit = 1;
      return;
    }
  }
}

int isprimepow(int q) {
  int p, n, isit;
  primepow(q, &p, &n, &isit);
  return isit;
}

std::int64_t mulSaturated(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (!__builtin_mul_overflow(a, b, &product))
    return product;
  return ((a < 0) != (b < 0)) ? -INT64_MAX : INT64_MAX;
}

std::int64_t ipowSaturated(std::int64_t a, int b) {
  if (b < 0) {
    if (a == 1)
      return 1;
    if (a == -1)
      return (b % 2 == 0) ? 1 : -1;
    if (a == 0)
      return INT64_MAX;
    return 0;
  }
  // |a| <= 1 never grows: answered directly, so that huge b costs nothing.
  if (a == 0)
    return b == 0 ? 1 : 0;
  if (a == 1)
    return 1;
  if (a == -1)
    return (b % 2 == 0) ? 1 : -1;
  std::int64_t result = 1;
  for (int i = 0; i < b; ++i) {
    result = mulSaturated(result, a);
    if (result == INT64_MAX || result == -INT64_MAX || result == 0)
      break;
  }
  return result;
}

int ipow(int a, int b) {
  if (b < 0 && a == 0)
    throw std::overflow_error("ipow: 0^" + std::to_string(b) + " has no value.");
  const std::int64_t result = ipowSaturated(a, b);
  if (result > INT_MAX || result < INT_MIN)
    throw std::overflow_error("ipow: " + std::to_string(a) + "^" + std::to_string(b) +
                              " does not fit in an int.");
  return static_cast<int>(result);
}

std::vector<std::pair<int, int>> primeParts(int s) {
  std::vector<std::pair<int, int>> parts;
  if (s < 2)
    return parts;
  for (int p = 2; static_cast<std::int64_t>(p) * p <= s; ++p)
    if (s % p == 0) {
      int part = 1;
      while (s % p == 0) {
        s /= p;
        part *= p;
      }
      parts.emplace_back(p, part);
    }
  if (s > 1)
    parts.emplace_back(s, s);
  return parts;
}

int primeOf(int s) {
  const auto parts = primeParts(s);
  return parts.size() == 1 ? parts[0].first : 0;
}

} // namespace primes
} // namespace oalib
