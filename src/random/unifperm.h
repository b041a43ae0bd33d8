// Random permutations from the four-seed generator.
#ifndef OALIB_RANDOM_UNIFPERM_H
#define OALIB_RANDOM_UNIFPERM_H

#include <vector>

#include "random/runif.h"

namespace oalib {
namespace rutils {

// pi receives a permutation of 0 ... q-1: the ranks of the next q values of
// the generator's stream.
void unifperm(std::vector<int> &pi, int q, RUnif &generator);

} // namespace rutils
} // namespace oalib

#endif
