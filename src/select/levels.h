// Choosing a design for a list of factor levels: the fewest runs that the
// symmetric constructions and the mixed-level methods reach for the list
// with strength t, the design built, verified by a mixed-level count and
// its columns in the order the factors were listed.
//
// The search tries, for the list sorted by levels: the full factorial;
// every symmetric construction at a prime power q with its q-level columns
// collapsed or expanded into prime-level columns by the saturated arrays;
// the Addelman-Kempthorne arrays with their halves as a 2-level column
// (merged with x0 into a 2q-level column); developed difference schemes
// (fields, D(6, 6, 3), D(12, 12, 3) and their Kronecker sums with
// D(3, 3, 3), and D(N, N, 2) from a zero column beside any listed
// OA(N, N-1, 2, 2), N <= 1024) whose block column is collapsed or expanded
// by a design for the factors the other columns do not serve; Plackett and
// Burman's OA(12, 11, 2, 2) and OA(20, 19, 2, 2) with their runs in groups
// balancing some columns, the groups as a 3- or 5-level column (OA(12,
// 3^1 2^4), OA(20, 5^1 2^6)); and the product of designs
// for the prime-power parts of the levels, merged back into each factor.
// Strength 3 and above is kept only by the full factorial, the symmetric
// constructions of that strength with collapsing, and the products.
#ifndef OALIB_SELECT_LEVELS_H
#define OALIB_SELECT_LEVELS_H

#include <string>
#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace select {

// How a design for a level list is made.
struct LevelPlan {
  std::vector<int> levels;          // the levels asked for, in their order
  std::string base;                 // the array the methods start from
  std::vector<std::string> methods; // the methods applied to it, in order
  int runs = 0;                     // N
  int strength = 0;                 // t, verified on the built design
};

struct LevelDesign {
  mixed::MixedArray design; // column j at levels[j] of the request
  LevelPlan plan;
};

// The plan with the fewest runs for levels (each >= 2, in any order) with
// strength t (1 <= t <= number of factors); nothing is built.  The search
// works on the distinct levels and their counts: its cost follows them, not
// the number of factors.  Polls pollCancel (Cancelled).  Throws
// std::invalid_argument for an empty list, a level below 2 or a strength
// outside 1 ... k, and std::runtime_error naming the smallest full
// factorial when no plan has at most 2147483647 runs.
LevelPlan planLevels(const std::vector<int> &levels, int t);

// The design of planLevels(levels, t), built and verified to have strength t
// (std::logic_error, never a returned design, if it had not), columns in the
// order of levels.  Verified by the mixed-level count, except a design that
// is columns of one registered construction as it builds them (the
// symmetric path's array), whose strength is the construction's: its levels,
// runs and symbols are checked.  Polls pollCancel (base/cancel.h) in the
// search, the building and the count (Cancelled).  Throws as planLevels does.
LevelDesign designLevels(const std::vector<int> &levels, int t);

// The plan as text: "OA(N, L), strength t" (L the levels in exponent
// form), then "base: ..." and one "then: ..." line per method.
std::string planText(const LevelPlan &plan);

} // namespace select
} // namespace oalib

#endif
