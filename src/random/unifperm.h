// Random permutations from the four-seed generator.
#ifndef OALIB_RANDOM_UNIFPERM_H
#define OALIB_RANDOM_UNIFPERM_H

#include <vector>

#include "random/runif.h"

namespace oalib {
namespace rutils {

// pi receives a permutation of 0 ... q-1 (resized to q): the ranks of the
// next q values of the generator's stream.  Prints what the generator
// prints; throws std::bad_alloc for q < 0 with pi and the stream untouched.
void unifperm(std::vector<int> &pi, int q, RUnif &generator);

} // namespace rutils
} // namespace oalib

#endif
