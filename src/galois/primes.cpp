/*
 * Answers primality and prime-power questions by trial division and computes integer powers that
 * must fit in an int. primepow and isprimepow rest on isprime, while primeOf reads the
 * factorization made by primeParts. No state is kept between calls.
 */
#include "galois/primes.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/saturate.h"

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
  // The added 1 keeps the root of a perfect square below s: for x = 9, s is about 3.16, so d = 3
  // is still tried.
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
    // For q = 8 and d = 2 the quotients 4, 2, 1 give n = 3; 12 stops at 3 with *p still 0.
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
  // s shrinks as primes are divided out, which tightens the bound; the 64-bit product keeps p * p
  // from overflowing when s is near INT_MAX.
  for (int p = 2; static_cast<std::int64_t>(p) * p <= s; ++p)
    if (s % p == 0) {
      int part = 1;
      while (s % p == 0) {
        s /= p;
        part *= p;
      }
      parts.emplace_back(p, part);
    }
  // What is left has no prime divisor up to its root, so it is itself prime: 12 leaves 3.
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
