// RUnif: Marsaglia and Zaman's universal generator, a subtractive lagged
// Fibonacci sequence (lags 97 and 33) combined with a subtractive arithmetic
// sequence, its table built from four small seeds.  The stream for given
// seeds is the same on every platform.
#ifndef OALIB_RANDOM_RUNIF_H
#define OALIB_RANDOM_RUNIF_H

#include <cstddef>
#include <functional>
#include <vector>

namespace oalib {

struct SeedSet {
  int seed1;
  int seed2;
  int seed3;
  int seed4;
};

// Threads: one generator is one stream; distinct RUnif objects may be used
// from distinct threads at once, one object by one thread at a time.
class RUnif {
public:
  // Holds seeds that fail validation (all 0) without printing anything: the
  // first draw then uses the default seeds 12, 34, 56, 78.
  RUnif();
  // As seed(seeds) / seed(s1, s2, s3, s4) on a new generator.
  RUnif(SeedSet seeds);
  RUnif(int s1, int s2, int s3, int s4);

  // Stores valid seeds (seedok) for the next draw, which rebuilds the table;
  // invalid ones are refused with the three lines "Error: Invalid seed
  // s1 s2 s3 s4\n", "Must be four integers between 1 and 168, and\n",
  // "must not all be 1.  Seed not changed.\n" (the old seeds stay, the table
  // is still rebuilt).  Throws nothing.
  void seed(int s1, int s2, int s3, int s4);
  void seed(SeedSet seeds);
  // The seeds held: those set, or after the first draw the working values
  // the table build left (142, 2, 161, 40 for 12, 34, 56, 78).
  SeedSet getSeedSet() const;

  // x[0] ... x[n-1] receive the next n values, multiples of 2^-24 in
  // [0, 1); x is never resized.  Held seeds that fail seedok are replaced by
  // the defaults first.  Prints nothing; throws std::invalid_argument
  // "RUnif: the buffer holds ... values, fewer than the ... values
  // requested." before any draw when x is shorter than n.
  void ranums(std::vector<double> &x, int n);
  // As ranums; when the held seeds fail seedok, the stream restarts from the
  // default seeds' beginning.
  void runif(std::vector<double> &x, int n);

  // The n values one runif call of n values would give, handed to take in
  // order, piece by piece (each at most block.size() values, filled in
  // block); for streams too long to hold at once.  Throws
  // std::invalid_argument as runif for an empty block with n > 0, and what
  // take throws.
  void runifPieces(int n, std::vector<double> &block, const std::function<void(const double *, std::size_t)> &take);

  // 1 for four seeds in 1 ... 168, not all 1; else 0.
  static int seedok(int s1, int s2, int s3, int s4);
  // a mod b in 0 ... b-1; throws std::invalid_argument "RUnif::mod needs a
  // positive modulus, not b." for b <= 0.
  static int mod(int a, int b);

private:
  void useDefaultSeeds();
  void prepare();
  void initialize();
  double draw();

  int initialized = 0;
  int seed1 = 0;
  int seed2 = 0;
  int seed3 = 0;
  int seed4 = 0;
  int lagI = 97;
  int lagJ = 33;
  double lagTable[98] = {}; // addressed 1 ... 97
  double carry = 0.0;
  double carryDecrement = 0.0;
  double carryModulus = 0.0;
};

} // namespace oalib

#endif
