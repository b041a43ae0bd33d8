/*
 * Produces a reproducible stream of doubles in [0, 1) from four small integers. The seeds are
 * expanded into a 97-entry table, and every draw then updates one table entry and a separate carry
 * and returns their difference modulo 1. Seeding marks the table stale; the build waits for the
 * next request, which goes through prepare before its first draw. The build also overwrites the
 * held seeds, so the flag initialized, and not the seeds, tells whether the table is current.
 */
#include "random/runif.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "base/console.h"

namespace oalib {

namespace {

// The draws go to x[0] ... x[n-1]; a buffer shorter than that is refused
// before the generator changes.
void requireRoom(const std::vector<double> &x, int n) {
  // A negative n would turn into a huge size in the cast, so it is tested first and passes as a
  // request for nothing.
  if (n > 0 && x.size() < static_cast<std::size_t>(n))
    throw std::invalid_argument("RUnif: the buffer holds " + std::to_string(x.size()) +
                                " values, fewer than the " + std::to_string(n) + " values requested.");
}

} // namespace

RUnif::RUnif() = default;

RUnif::RUnif(SeedSet seeds) { seed(seeds); }

RUnif::RUnif(int s1, int s2, int s3, int s4) { seed(s1, s2, s3, s4); }

void RUnif::seed(int s1, int s2, int s3, int s4) {
  initialized = 0;
  if (seedok(s1, s2, s3, s4) != 1) {
    oaprintf("Error: Invalid seed %d %d %d %d\n", s1, s2, s3, s4);
    oaprintf("Must be four integers between 1 and 168, and\n");
    oaprintf("must not all be 1.  Seed not changed.\n");
    return;
  }
  seed1 = s1;
  seed2 = s2;
  seed3 = s3;
  seed4 = s4;
}

void RUnif::seed(SeedSet seeds) { seed(seeds.seed1, seeds.seed2, seeds.seed3, seeds.seed4); }

SeedSet RUnif::getSeedSet() const { return SeedSet{seed1, seed2, seed3, seed4}; }

int RUnif::seedok(int s1, int s2, int s3, int s4) {
  if (s1 == 1 && s2 == 1 && s3 == 1 && s4 == 1)
    return 0;
  for (int s : {s1, s2, s3, s4})
    if (s <= 0 || s > 168)
      return 0;
  return 1;
}

int RUnif::mod(int a, int b) {
  if (b <= 0)
    throw std::invalid_argument("RUnif::mod needs a positive modulus, not " + std::to_string(b) + ".");
  const int r = a % b;
  return r < 0 ? r + b : r;
}

// Leaves initialized alone, so a caller must see to the rebuild: prepare calls initialize itself,
// runif and runifPieces clear the flag beforehand.
void RUnif::useDefaultSeeds() {
  seed1 = 12;
  seed2 = 34;
  seed3 = 56;
  seed4 = 78;
}

// Each table entry takes 24 bits from two seed recurrences: a three-term
// multiplicative one modulo 179 and a linear congruential one modulo 169.
void RUnif::initialize() {
  int i = seed1, j = seed2, k = seed3, l = seed4;
  for (int m = 1; m <= 97; ++m) {
    double s = 0.0;
    double t = 0.5;
    for (int bit = 0; bit < 24; ++bit) {
      const int x = mod(mod(i * j, 179) * k, 179);
      i = j;
      j = k;
      k = x;
      l = mod(53 * l + 1, 169);
      // With seeds 12, 34, 56, 78 the first step gives x = 50 * 56 mod 179 = 115 and l = 4135 mod
      // 169 = 79; 115 * 79 mod 64 is 61, so the leading bit, worth 0.5, is set.
      if (mod(x * l, 64) >= 32)
        s += t;
      t *= 0.5;
    }
    lagTable[m] = s;
  }
  seed1 = i;
  seed2 = j;
  seed3 = k;
  seed4 = l;
  carry = 362436.0 / 16777216.0;
  carryDecrement = 7654321.0 / 16777216.0;
  carryModulus = 16777213.0 / 16777216.0;
  lagI = 97;
  lagJ = 33;
  initialized = 1;
}

double RUnif::draw() {
  double v = lagTable[lagI] - lagTable[lagJ];
  if (v < 0.0)
    v += 1.0;
  // The entry is stored before the carry is taken off, so the carry sequence does not feed back
  // into the table.
  lagTable[lagI] = v;
  if (--lagI == 0)
    lagI = 97;
  if (--lagJ == 0)
    lagJ = 97;
  carry -= carryDecrement;
  if (carry < 0.0)
    carry += carryModulus;
  v -= carry;
  if (v < 0.0)
    v += 1.0;
  return v;
}

// What ranums does before its draws: the default seeds for held ones that
// fail seedok, and the table built when it is not.
void RUnif::prepare() {
  if (seedok(seed1, seed2, seed3, seed4) != 1) {
    useDefaultSeeds();
    initialize();
  } else if (initialized == 0) {
    initialize();
  }
}

void RUnif::ranums(std::vector<double> &x, int n) {
  requireRoom(x, n);
  prepare();
  for (int p = 0; p < n; ++p)
    x[static_cast<std::size_t>(p)] = draw();
}

void RUnif::runif(std::vector<double> &x, int n) {
  requireRoom(x, n);
  if (seedok(seed1, seed2, seed3, seed4) != 1) {
    initialized = 0;
    useDefaultSeeds();
  }
  ranums(x, n);
}

void RUnif::runifPieces(int n, std::vector<double> &block,
                        const std::function<void(const double *, std::size_t)> &take) {
  requireRoom(block, n > 0 ? 1 : 0);
  if (seedok(seed1, seed2, seed3, seed4) != 1) {
    initialized = 0;
    useDefaultSeeds();
  }
  // Runs once for the whole request, not per piece, because it judges the held seeds and a build
  // changes them.
  prepare();
  for (int done = 0; done < n;) {
    const std::size_t piece = std::min<std::size_t>(block.size(), static_cast<std::size_t>(n - done));
    for (std::size_t p = 0; p < piece; ++p)
      block[p] = draw();
    take(block.data(), piece);
    done += static_cast<int>(piece);
  }
}

} // namespace oalib
