// The column sets of the linear arrays: sets of vectors of GF(q)^m in which
// every t are linearly independent (for t = 3, caps of PG(m-1, q); for
// general t, the parity-check columns of a linear code of minimum distance
// t + 1).  Each set is kept as data: a construction with its literature, a
// union of orbits of a Singer cycle given by its coset indices, or the
// result of a deterministic seeded search given by its vectors, together
// with the command of the test that re-creates it.
//
// Vectors are coded by their coordinates as base-q digits: coordinate i
// (factor i, A = 0) is the digit of weight q^i, each digit an element code
// of GF(q).
#ifndef OALIB_CONSTRUCT_LINEARSETS_H
#define OALIB_CONSTRUCT_LINEARSETS_H

#include <cstdint>
#include <string>
#include <vector>

#include "galois/galoisfield.h"

namespace oalib {
namespace linearsets {

// The largest m served: base factors are named by the letters A ... Z.
constexpr int kMostFactors = 26;

// The best column set known here for strength t at q levels in q^m runs.
struct Choice {
  std::int64_t columns = 0; // 0: none (q not served, t < 3 or t > m, m > kMostFactors)
  int strength = 0;         // the strength the set has, at least t
  std::string source;       // the set in words with its reference, e.g. "elliptic quadric of PG(3, q) (Bose 1947)"
};

// The set with the most columns among those of strength t or more at
// (q, m), its count formed without building it; q must be a prime power
// with a catalogued field for a nonzero answer.  Never throws except
// std::bad_alloc.
Choice best(int q, int t, int m);

// The vectors of best(gf.q, t, m), each as m element codes, coordinate i at
// index i, in the set's own order.  Throws std::invalid_argument when best
// has no set; polls pollCancel while large sets are listed.
std::vector<std::vector<int>> columns(const GF &gf, int t, int m);

// ---- the stored data, read by the tests that re-create it -----------------

// A union of cosets of the subgroup of order `order` of GF(q^m)^*, q prime
// (orbits of a Singer cycle of PG(m-1, q)): the vectors x^(c + j (q^m -
// 1)/order), j = 0 ... order-1, for each listed coset c, where x is the
// primitive element of the catalogue's GF(q^m), its powers written in the
// basis 1, x, ..., x^(m-1).
struct SingerSet {
  int q, t, m, order;
  std::vector<int> cosets;
  const char *source;
};
const std::vector<SingerSet> &singerSets();

// The search of each tabulated column set (construct/tabulated.h,
// Kind::independentColumns, in the table's order): the seeded greedy
// search with swaps, tests/cpp/linear_search.h greedyIndependentSet(GF(q),
// t, m, seed, restarts), finds its columns in their order.
struct SearchedSet {
  int q, t, m;
  unsigned seed;
  int restarts;
};
const std::vector<SearchedSet> &searchedSets();

// The powers x^0 ... x^(q^m - 2) of the primitive element of the catalogue's
// GF(p^m) as vector codes (coordinate i: the coefficient of x^i).  Throws
// std::invalid_argument when GF(p^m) is not catalogued.
std::vector<int> singerPowers(int p, int m);

} // namespace linearsets
} // namespace oalib

#endif
