// Choosing a design: given k factors at q levels and a strength t, the
// registered constructions (construct/registry.h) that reach them, and the
// building of the smallest one.
#ifndef OALIB_SELECT_SELECTOR_H
#define OALIB_SELECT_SELECTOR_H

#include <climits>
#include <string>
#include <vector>

#include "facade/COrthogonalArray.h"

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

// Builds the first candidate for (k, q, t) into oa with exactly k columns and
// returns it; throws std::runtime_error with the reason when there is none.
Candidate buildDesign(COrthogonalArray &oa, int k, int q, int t);

} // namespace select
} // namespace oalib

#endif
