/*
 * Keeps the stored partitions in one table, built on the first call and returned by reference to
 * every caller.
 */
#include "mixed/groups.h"

namespace oalib {
namespace mixed {

const std::vector<RowGroups> &hadamardRowGroups() {
  static const std::vector<RowGroups> table = {
      {12, 3, {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11}, {1, 3, 4, 6}},
      {20, 5, {0, 1, 2, 3, 4, 5, 14, 18, 6, 8, 9, 13, 7, 15, 17, 19, 10, 11, 12, 16}, {0, 2, 8, 11, 17, 18}},
  };
  return table;
}

} // namespace mixed
} // namespace oalib
