// Grouped Plackett-Burman arrays.  When the N runs of the two-level
// OA(N, N-1, 2, 2) of Plackett and Burman (1946) fall into g groups of N/g
// runs (N/g even) in each of which every column of a set S is balanced (half
// its symbols 0, half 1), the group number is orthogonal to every column of
// S and the columns of S stay pairwise orthogonal: OA(N, g^1 2^|S|) of
// strength 2.  The partitions below maximize |S| for the normalized H(N) of
// construct/hadamard.h (runs r of oaconstruct::hadamard(N, ., N-1)), found by
// the exhaustive search of tests/cpp/test_mixed_groups.cpp, which re-runs it
// and compares.
#ifndef OALIB_MIXED_GROUPS_H
#define OALIB_MIXED_GROUPS_H

#include <vector>

namespace oalib {
namespace mixed {

struct RowGroups {
  int runs;                 // N
  int groups;               // g
  std::vector<int> order;   // the N runs, group by group (N/g runs each)
  std::vector<int> columns; // S, increasing
};

// The stored partitions, (N, g) = (12, 3): |S| = 4, and (20, 5): |S| = 6;
// runs increasing.  Throws nothing.
const std::vector<RowGroups> &hadamardRowGroups();

} // namespace mixed
} // namespace oalib

#endif
