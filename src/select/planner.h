// The level-list search behind planLevels (select/levels.h): a memoised
// search over requests (level lists in increasing order) for the fewest
// runs, each strategy offering nodes (a run count, its description and the
// building of the array) under the bound of the best node so far.
//
// Where the parts live:
//   planner.cpp              the search, its memo and its bound, the lower
//                            bounds on runs (best, bound, offer, mayHold,
//                            fewestRuns)
//   cover.cpp                fitting a request into a base array: collapsing,
//                            expanding by the saturated arrays, a block column
//                            expanded by an inner design
//   strategy_factorial.cpp   the full factorial
//   strategy_symmetric.cpp   the registered symmetric constructions
//   strategy_halves.cpp      Addelman-Kempthorne with its halves as a column
//   strategy_schemes.cpp     developed difference schemes
//   strategy_grouped.cpp     grouped Plackett-Burman arrays
//   strategy_products.cpp    prime products and split products
//   fit.h                    the columns of a built array matched to a request
//   plantext.h               every sentence of a plan
//   arrays.h                 the one adapter to the constructions outside the
//                            registry's symmetric families
//
// Strength kept: the full factorial (k), the symmetric constructions of
// strength >= t with columns collapsed (t), and the products (the least of
// the parts', every t columns of a product falling into at most t columns of
// each part) serve every t.  Expanding a column by a saturated array, the
// block columns of Addelman-Kempthorne and of developed difference schemes
// and the grouped Plackett-Burman arrays keep strength 2 only, and the
// search offers them for t <= 2.
#ifndef OALIB_SELECT_PLANNER_H
#define OALIB_SELECT_PLANNER_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace select {
namespace plan {

// A request: its distinct levels, increasing, each with its number of
// factors (at least 1).  The search works on these counts, never on the
// factors one by one, so that its cost follows the distinct levels.
using Request = std::vector<std::pair<int, std::int64_t>>;

// The number of factors of R.
std::int64_t factors(const Request &R);
// R with n >= 1 more factors at level s, kept in increasing order.
void add(Request &R, int s, std::int64_t n);
// The levels of R one per factor, increasing.
std::vector<int> expanded(const Request &R);
// "2^1 3^7": R in exponent form.
std::string levelText(const Request &R);

// Consecutive factors of a request: count factors from index first of its
// levels one per factor (expanded), each contributing level (a part of its
// own level) to a part of a product.
struct Segment {
  int level;
  std::int64_t first;
  std::int64_t count;
};

// A way to a design for a request: its runs, its description and the
// building of the array, whose columns have exactly the request's levels in
// the request's order.
struct Node {
  std::int64_t runs = 0;
  std::string base;
  std::vector<std::string> methods;
  std::function<mixed::MixedArray()> build;
  // The design is columns of one registered construction as it builds them
  // (reordered, none collapsed or expanded): its strength is the
  // construction's, which the construction's own tests establish.
  bool registered = false;
};
using NodePtr = std::shared_ptr<const Node>;

// An array a request's factors are fitted into: column 0 has special levels
// when special > 0 (a block column), then count columns of simple = p^E
// levels.  make(k) builds it with at least k simple columns.
struct Base {
  std::int64_t runs;
  std::string text;
  int special;
  int simple;
  std::int64_t count;
  std::function<mixed::MixedArray(int)> make;
  bool registered = false; // make gives a registered construction's columns
};

class Planner {
public:
  explicit Planner(int strength) : t(strength) {}

  // The fewest runs for R within the int range, whose runs divide limit
  // when limit > 0; null when there is none.
  NodePtr best(const Request &R, std::int64_t limit);

private:
  struct Search {
    const Request &R;
    std::int64_t limit;
    std::shared_ptr<Node> found;
  };

  // A design for some of the factors' parts: segments, in the order of
  // node's columns, name the factors of R whose parts they serve.
  struct Part {
    NodePtr node;
    std::vector<Segment> segments;
    // The factor of R each column of node's design serves.
    std::vector<int> factor() const;
  };

  // The largest run count a candidate may still have.
  static std::int64_t bound(const Search &s);
  // Keeps node when it is within the bound and divides the limit.
  static void offer(Search &s, Node node);

  // Columns a p^E-level column expands into (1: it does not expand).
  int expansionWidth(int p, int E) const;

  // The strategies, each offering what it finds for s.R.
  void fullFactorial(Search &s);
  void symmetricBases(Search &s);
  void blockBases(Search &s);
  void schemeBases(Search &s);
  void hadamardSchemes(Search &s);
  void groupedHadamardBases(Search &s);
  void primeProduct(Search &s);
  void splitProduct(Search &s);

  // The factors of s.R fitted into the base b (cover.cpp).
  void cover(Search &s, const Base &b);

  // The part for the segments given (stably sorted by level), its request
  // their levels.
  Part partFor(std::vector<Segment> sub);

  // A lower bound on the runs of any design of strength 2 (1 when t = 1)
  // for the segments: 1 + sum (s - 1), and the product of the two largest
  // levels (the first segment's level for a single factor).
  std::int64_t fewestRuns(const std::vector<Segment> &sub) const;

  // Whether r runs can hold the factors R with strength 2 at all (a single
  // factor: r a multiple of its level): every product of the levels of two
  // factors divides r, and r is at least 1 + sum (s - 1).
  static bool mayHold(const Request &R, std::int64_t r);

  // The primes of the levels of R, increasing.
  static std::vector<int> primesOf(const Request &R);

  int t;
  int depth = 0; // nesting of best()
  std::map<std::pair<Request, std::int64_t>, NodePtr> memo;
};

// The plan with the fewest runs for R (t between 1 and its factors) within
// the int range, or null when there is none.
NodePtr planRequest(const Request &R, int t);

} // namespace plan
} // namespace select
} // namespace oalib

#endif
