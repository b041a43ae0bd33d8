// RUnif: Marsaglia and Zaman's universal generator, a subtractive lagged
// Fibonacci sequence (lags 97 and 33) combined with a subtractive arithmetic
// sequence, its table built from four small seeds.  The stream for given
// seeds is the same on every platform.
#ifndef OALIB_RANDOM_RUNIF_H
#define OALIB_RANDOM_RUNIF_H

#include <vector>

namespace oalib {

struct SeedSet {
  int seed1;
  int seed2;
  int seed3;
  int seed4;
};

class RUnif {
public:
  // Holds seeds that fail validation (all 0) without printing anything: the
  // first draw then uses the default seeds 12, 34, 56, 78.
  RUnif();
  RUnif(SeedSet seeds);
  RUnif(int s1, int s2, int s3, int s4);

  void seed(int s1, int s2, int s3, int s4);
  void seed(SeedSet seeds);
  SeedSet getSeedSet() const;

  // x[0] ... x[n-1] receive the next n values; x is never resized.
  void ranums(std::vector<double> &x, int n);
  void runif(std::vector<double> &x, int n);

  static int seedok(int s1, int s2, int s3, int s4);
  static int mod(int a, int b);

private:
  void useDefaultSeeds();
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
