// Least aberration: the columns of an array that serve a list of factors
// with the smallest generalized word-length pattern (Xu and Wu 2001),
// compared lexicographically over A_{t+1}, A_{t+2}, A_{t+3} (A_1 ... A_t
// vanish for an array of strength t).
//
// Method.  A_i of a set of columns is the sum over its i-subsets S of a(S),
// the squared contrast sums of S alone (N^2 a(S) an integer: by inclusion
// and exclusion over U within S of prod s_j times the sum of the squared
// cell counts of U); so A_i never falls when a column is added.  A
// depth-first search over the column sets, one level group of factors at a
// time, prunes every partial set whose pattern is already no smaller than
// the best set found, which starts from a greedy choice improved by single
// exchanges.  For two-level requests on a regular pool (its columns, with 0,
// closed under sums over GF(2): the Rao-Hamming and Sylvester arrays) the
// search keeps a basis of the pool fixed: every design is equivalent under
// GL(m, 2) to one holding a given basis, and a set that spans less is no
// better than one that spans (Chen, Sun and Wu 1993); its words are read
// off counts of the 2^m cells of GF(2)^m, so every length is counted at any
// number of factors.  At one level q >= 3, a prime power, a pool whose
// columns are every point of PG(m - 1, q) once (a regular fraction: the
// Rao-Hamming arrays over GF(q)) has its first basis held in the same way,
// under GL(m, q), and its first added column is the sum of the first w basis
// columns, w the least weight of the added ones (a permutation and scaling
// of the basis maps any column of weight w there).  The search counts its work; a search stopped by its
// budget returns the best set found and says it is not proven least.  On a
// regular pool a tabu search (single exchanges, the recent ones forbidden)
// then goes on, for as much work again, from the best set, for k up to
// 5 2^(m-4) from the doubled 2^(5-1) of Chen and Cheng (2006), and from the
// points of GF(2)^m of the largest weights, each cut down to k columns: a
// deterministic walk (its random choices from a fixed seed), the same set
// for the same request on every machine.
#ifndef OALIB_SELECT_ABERRATION_H
#define OALIB_SELECT_ABERRATION_H

#include <cstdint>
#include <string>
#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace select {

struct ColumnChoice {
  std::vector<int> columns;         // the pool column serving each factor, in the factors' order
  int first = 0;                    // the length of the first word counted: t + 1
  std::vector<std::int64_t> words;  // N^2 A_i for i = first, first + 1, ... (up to 3 lengths, at most k)
  std::int64_t denominator = 1;     // N^2
  bool exact = true;                // the search finished: no choice has a smaller pattern
};

// The work budget of a search, in units of some tens of nanoseconds (one a(S) of
// two-level columns; a cell count of N runs costs N).
constexpr std::int64_t kAberrationBudget = 4000000;

// The columns of pool (strength t over every set of at most t of its
// columns) for factors at levels: column j serves a factor at s levels when
// s divides pool.levels[j] (collapsed by x -> x mod s), each column at most
// one factor.  Least aberration as above within budget.  With bound (a
// choice for the same factors in as many runs), the search looks only for
// patterns below it (orEqual: not above it): a result not below (not equal
// to) bound, with exact set, proves that the pool has none.  Throws
// std::invalid_argument when the pool cannot serve the factors.
ColumnChoice leastAberration(const mixed::MixedArray &pool, const std::vector<int> &levels, int t,
                             const ColumnChoice *bound = nullptr, bool orEqual = false,
                             std::int64_t budget = kAberrationBudget);

// The first columns that serve the factors, as a matching in column order
// (no search), with their pattern: the word lengths the budget of a search
// affords (none when not even A_{t+1} is).  Throws as leastAberration.
ColumnChoice firstColumns(const mixed::MixedArray &pool, const std::vector<int> &levels, int t);

// The design of the choice: the chosen columns of pool in the factors'
// order, each collapsed to its factor's levels.
mixed::MixedArray chosenDesign(const mixed::MixedArray &pool, const std::vector<int> &levels,
                               const ColumnChoice &choice);

// For an array of two-level columns that is a regular fraction (after
// swapping the symbols of some columns: its columns sums over GF(2) of m of
// them whose runs form 2^m replicated): m, and whether its columns are all
// 2^m - 1 of PG(m - 1, 2) (any other regular fraction of m then offers a
// subset of them).  -1 for other arrays.
int regularRank(const mixed::MixedArray &pool, bool *full);

// Whether a has a smaller pattern than b (both from the same request); a
// length one of them does not count is above any count.
bool lessAberration(const ColumnChoice &a, const ColumnChoice &b);

// "A3 = 0, A4 = 3, A5 = 0": the counted A_i in decimal.
std::string patternText(const ColumnChoice &choice);

} // namespace select
} // namespace oalib

#endif
