// Choosing a design: given k factors at q levels and a strength t, the
// constructions of the library that reach them, and the building of the
// smallest one.
#ifndef OALIB_SELECT_SELECTOR_H
#define OALIB_SELECT_SELECTOR_H

#include <string>
#include <vector>

#include "facade/COrthogonalArray.h"

namespace oalib {
namespace select {

// One construction that gives OA(runs, maxColumns, q, t') with t' >= t.
struct Candidate {
  std::string construction; // the facade operation: bose, busht, bosebush, ...
  int int1;                 // lambda (bosebushl), str (busht), akn (addelkempn); 0 otherwise
  int runs;                 // N
  int maxColumns;           // the most columns the facade operation gives
};

// Every construction that gives at least k columns of strength at least t
// over q symbols with a row count within the int range: bose (t <= 2),
// busht with str = t (2 <= t <= k), bosebush, bosebushl for every lambda
// whose field GF(lambda*q) is catalogued, addelkemp, addelkemp3 and
// addelkempn for every akn >= 2 (these four with t <= 2).  Sorted by runs,
// then in the order just given, then by int1; the first is the design to
// build.  Worked out from the prime-power decomposition of q and the
// catalogue alone: no field and no array is made.  An empty list means no
// construction fits; reason (when not null) then receives why.
std::vector<Candidate> candidates(int k, int q, int t, std::string *reason);

// Runs the facade operation of c over q symbols on oa with the column
// request ncol (the facade reads ncol <= 1 as every column); a construction
// name the facade does not know is refused with std::invalid_argument.
void build(COrthogonalArray &oa, const Candidate &c, int q, int ncol);

// Builds the first candidate for (k, q, t) into oa with exactly k columns and
// returns it; throws std::runtime_error with the reason when there is none.
Candidate buildDesign(COrthogonalArray &oa, int k, int q, int t);

} // namespace select
} // namespace oalib

#endif
