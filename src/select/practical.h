// The design an experimenter asks for: a run count (the fewest, or exactly
// N) and the columns of least aberration (select/aberration.h).
//
// The arrays tried at N runs: the plan of levels.h for the factors (when it
// has N runs); the plan for the factors grown by more factors of the levels
// they have, as many as keep N runs (OA(18, 2^1 3^7) for 2^1 3^4, OA(16,
// 2^15) for 2^6 at 16 runs: a regular fraction); the full factorial of N
// runs; and for equal levels every registered construction of N runs, with
// all its columns.  The one whose best columns have the smallest pattern
// serves (the earlier at a tie).  When no array has N runs, the largest run
// count n dividing N that one reaches is replicated N / n times; when none
// does, the request is refused naming the nearest run counts that work.
#ifndef OALIB_SELECT_PRACTICAL_H
#define OALIB_SELECT_PRACTICAL_H

#include <string>
#include <vector>

#include "base/matrix.h"
#include "select/aberration.h"
#include "select/levels.h"
#include "select/selector.h"

namespace oalib {
namespace select {

enum class Aberration {
  least, // the columns of least aberration
  none   // the first columns that serve the factors
};

struct PracticalPlan {
  LevelPlan plan;          // levels asked for, the array's base and methods, runs (N), strength
  int replicates = 1;      // copies of the array of plan.runs / replicates runs
  ColumnChoice choice;     // the columns of the array and their pattern
  std::string columns;     // "least aberration A3 = 0, A4 = 3, A5 = 0 (exact)", or the first columns
};

struct PracticalDesign {
  mixed::MixedArray design; // column j at levels[j], plan.runs rows (the replicates one after another)
  PracticalPlan plan;
};

// The design for levels with strength t in exactly runs runs (0: the
// fewest).  With runs 0 and Aberration::none it is designLevels(levels, t).
// Throws what planLevels throws, std::invalid_argument for runs < 0, and
// std::runtime_error "No design has exactly N runs for L with strength t;
// the nearest run counts that work are a and b." (or "... the nearest run
// count that works is b.") when nothing reaches N.
PracticalDesign practicalLevels(const std::vector<int> &levels, int t, int runs, Aberration aberration);

// The plan of practicalLevels; for the fewest runs of a request beyond
// 2^22 cells, planLevels' plan alone (columns empty), nothing built.
PracticalPlan practicalPlan(const std::vector<int> &levels, int t, int runs, Aberration aberration);

// planText of the plan, then "columns: ..." when the columns were chosen.
std::string practicalText(const PracticalPlan &plan);

// k factors at q levels: the registered constructions (candidates()) of
// the run count asked for, each with all its columns.
struct PracticalSymmetric {
  matrix<int> A;           // runs x k over 0 ... q-1
  Candidate chosen;        // the construction the columns come from (construction empty: see plan)
  int replicates = 1;
  ColumnChoice choice;
  std::string columns;     // as in PracticalPlan
  PracticalPlan plan;      // when no construction has the runs asked for but practicalLevels does
};

// Throws what choose() throws (its reason when neither a construction nor a
// plan answers), and the run-count refusal above; what the facade throws.
// With runs 0 and Aberration::none the design is buildDesign's.  Where
// choose() answers by the level plan of q^k, practicalLevels serves; so it
// does when runs are asked for and no construction answers, or none has
// them (only replicates) and practicalLevels reaches them without.
PracticalSymmetric practicalSymmetric(int k, int q, int t, int runs, Aberration aberration);

// The candidates of (k, q, t) whose runs divide runs (runs > 0) and the
// copies of each that make runs; the refusal above when there is none.
std::vector<std::pair<Candidate, int>> candidatesAt(int k, int q, int t, int runs);

} // namespace select
} // namespace oalib

#endif
