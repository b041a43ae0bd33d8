// Integer utilities: primality, prime-power decomposition and integer powers.
#ifndef OALIB_GALOIS_PRIMES_H
#define OALIB_GALOIS_PRIMES_H

#include <utility>
#include <vector>

namespace oalib {
namespace primes {

// 1 if x is prime, else 0 (trial division by the odd numbers up to sqrt(x) + 1).
int isprime(unsigned int x);
// 1 if x is prime, else 0; the same answers as isprime for x >= 0, 0 for x < 0.
int isprime_old(int x);
// For q = p^n, p prime: *p = p, *n = n, *isit = 1.  Otherwise *isit = 0 and
// *p = 0, while *n is left partial: 0 for q <= 1, else the multiplicity of
// the smallest prime divisor of q (12 gives n = 2, 18 gives n = 1).  Throws
// nothing.
void primepow(int q, int *p, int *n, int *isit);
// The flag *isit of primepow(q): 1 for a prime power, else 0.
int isprimepow(int q);

// a^b computed exactly in integers.  For b >= 0 the result is a^b; it must
// fit in an int, otherwise std::overflow_error is thrown (never a wrapped or
// undefined value).  For b < 0 the result is a^b truncated toward zero: 1 for
// a = 1, (-1)^b for a = -1, 0 for |a| >= 2; 0^b with b < 0 has no value and
// throws std::overflow_error.
int ipow(int a, int b);

// The prime-power parts (p, p^e) of s >= 2, primes increasing (12 gives
// (2, 4), (3, 3)); empty for s < 2.  Trial division up to sqrt(s).
std::vector<std::pair<int, int>> primeParts(int s);

// p when s >= 2 is a power of the prime p, else 0.
int primeOf(int s);

} // namespace primes
} // namespace oalib

#endif
