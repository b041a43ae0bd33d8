// Choosing a design: given k factors at q levels and a strength t, the
// registered constructions (construct/registry.h) that reach them, the one
// choice between them and the level-list planner, and its building.
#ifndef OALIB_SELECT_SELECTOR_H
#define OALIB_SELECT_SELECTOR_H

#include <climits>
#include <string>
#include <vector>

#include "facade/COrthogonalArray.h"
#include "select/levels.h"

namespace oalib {
namespace select {

// One construction that gives OA(runs, maxColumns, q, t') with t' >= t.
struct Candidate {
  std::string construction; // the registered family: bose, busht, bosebush, ...
  int int1;                 // the family's extra integer (lambda, str, akn, n, N); 0 for none
  int runs;                 // N
  int maxColumns;           // the most columns the facade operation gives
};

// The strength of the candidate's array (t' above); 0 for a name the registry does not list.
int strength(const Candidate &c);

// Every listed family of the registry, with every int1 it offers (see
// registry::Family::offers), that gives at least k columns of strength at
// least t over q symbols in at most maxRuns runs (always within the int
// range).  Sorted by runs; at equal runs the higher strength first (every
// three columns of a strength-3 array form a full factorial or its
// replicates); then by registry::preference (the registry's order, which
// registry.cpp justifies by the repeated column triples of tied arrays);
// then by int1.  The first is the design to build.  Worked out from
// the prime-power decomposition of q and the catalogue alone: no field and
// no array is made.  An empty list means no construction fits; reason (when
// not null) then receives why.  Never throws for any ints.
std::vector<Candidate> candidates(int k, int q, int t, std::string *reason, int maxRuns = INT_MAX);

// Runs the facade operation of c over q symbols on oa with the column
// request ncol (the facade reads ncol <= 1 as every column); a construction
// name the selector does not list is refused with std::invalid_argument
// "No construction is called <name>.".  Throws what the facade throws.
void build(COrthogonalArray &oa, const Candidate &c, int q, int ncol);

// The one answer for k factors at q levels with strength t, the same
// whether asked as (k, q, t) or as the level list q^k: the registered
// candidates as candidates() lists them, first the design to build; or,
// when the level-list planner (select/levels.h) finds fewer runs than the
// first of them within maxRuns, or answers where no construction does (q no
// prime power, strength beyond every construction's columns), its plan.
struct Choice {
  std::vector<Candidate> candidates; // candidates(k, q, t, ., maxRuns)
  bool planned = false;              // the plan is the answer
  LevelPlan plan;                    // when planned: planLevels(q^k, t)
};

// The choice for (k, q, t); throws std::runtime_error with candidates()'s
// reason when neither answers (so every refusal of the request itself, k,
// q or t out of range, keeps its text), MemoryRefused when the plan's k
// levels cannot be held.
Choice choose(int k, int q, int t, int maxRuns = INT_MAX);

// Builds what choose(k, q, t) shows first into oa, with exactly k columns
// (a planned design verified as designLevels verifies it), and returns the
// choice; throws as choose does and what the construction throws.
Choice buildDesign(COrthogonalArray &oa, int k, int q, int t);

} // namespace select
} // namespace oalib

#endif
