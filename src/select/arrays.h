// The planner's one adapter to the constructions: every array a level plan
// starts from is made here, the registered families through their registry
// record (select/selector.h build), the difference schemes and Plackett and
// Burman's runs through their construction functions, the tabulated mixed
// arrays from the table, each returned as a
// mixed array of its symmetric columns (the block columns are the
// strategies' business).  The search decides from the registry and the
// facts below alone; nothing is built before a plan is chosen.
#ifndef OALIB_SELECT_ARRAYS_H
#define OALIB_SELECT_ARRAYS_H

#include <utility>
#include <vector>

#include "construct/tabulated.h"
#include "mixed/groups.h"
#include "mixed/mixedarray.h"
#include "select/selector.h"

namespace oalib {
namespace select {
namespace arrays {

// The q-level array of the registered candidate c with the column request
// ncol (selector.h build).
mixed::MixedArray registered(const Candidate &c, int q, int ncol);

// Addelman-Kempthorne OA(2q^akn, ...) with the column request ncol, through
// the registry record "addelkempn".
mixed::MixedArray addelkempn(int akn, int q, int ncol);

// OA(Qq, Q, q, 2) developed from the field scheme D(Q, Q, q) of GF(Q), Q a
// power of q's prime (Bose and Bush 1952), rows block by block.
mixed::MixedArray fieldScheme(int Q, int q);

// The tabulated difference schemes D(r, r, q) as (r, q), in the table's
// order: those over GF(3) when ternary, the others (the generalized
// Hadamard matrices D(12, 12, 4), D(20, 20, 5) and D(24, 24, 4)) when not.
std::vector<std::pair<int, int>> tabulatedSchemes(bool ternary);
// OA(rq, r, q, 2) developed from the tabulated D(r, r, q).
mixed::MixedArray searchedScheme(int r, int q);

// OA(3r, r, 3, 2) developed from D(r, r, 3): the tabulated D(base, base, 3)
// itself when r = base, its Kronecker sum with D(3, 3, 3) when r = 3 base.
mixed::MixedArray ternaryScheme(int r, int base);

// OA(2N, N, 2, 2) developed from D(N, N, 2): a zero column beside the
// registered OA(N, N-1, 2, 2) of c.
mixed::MixedArray zeroColumnScheme(const Candidate &c, int N);

// Plackett and Burman's OA(N, N-1, 2, 2) with its runs in the order of
// groups and only the columns groups balances.
mixed::MixedArray groupedPlackettBurman(const mixed::RowGroups &groups);

// The tabulated mixed arrays (construct/tabulated.h, Kind::mixedArray), in
// the table's order, and one of them as a mixed array.
std::vector<const tabulated::Table *> tabulatedArrays();
mixed::MixedArray tabulatedArray(const tabulated::Table &table);

// The saturated OA(p^E, (p^E - 1)/(p - 1), p, 2) of mixed::saturatedArray.
mixed::MixedArray saturated(int p, int E);

} // namespace arrays
} // namespace select
} // namespace oalib

#endif
