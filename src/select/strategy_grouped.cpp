// Plackett and Burman's OA(N, N-1, 2, 2) with its runs in the stored groups
// of N/g (mixed/groups.h), the columns balanced in every group kept and the
// group number as one more column: OA(N, g^1 2^|S|), strength 2.
#include "mixed/blockcolumn.h"
#include "mixed/groups.h"
#include "select/arrays.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::groupedHadamardBases(Search &s) {
  if (s.R.front().first != 2)
    return;
  for (const mixed::RowGroups &groups : mixed::hadamardRowGroups()) {
    if (groups.runs > bound(s))
      break;
    cover(s, {groups.runs, text::groupedPlackettBurman(groups.runs, groups.groups, groups.columns.size()),
              groups.groups, 2, static_cast<std::int64_t>(groups.columns.size()), [groups](int) {
                return mixed::addBlockColumn(arrays::groupedPlackettBurman(groups), groups.groups, 2);
              }});
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
