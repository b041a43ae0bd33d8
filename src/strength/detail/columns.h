// The guard every strength check (symmetric and mixed) stands on before it
// counts: strength t needs at least t columns.
#ifndef OALIB_STRENGTH_DETAIL_COLUMNS_H
#define OALIB_STRENGTH_DETAIL_COLUMNS_H

#include <string>

#include "base/console.h"

namespace oalib {
namespace oastrength {
namespace detail {

// True when k >= t.  Otherwise, with verbose >= 1, prints "Array has only
// <k> column(s).  At least <least>\ncolumns are necessary for strength <t>
// to make sense.\n" (least: t in digits, or as the word a check names it
// by, such as "two") and returns false.
inline bool enoughColumns(long long k, int t, const std::string &least, int verbose) {
  if (k >= t)
    return true;
  if (verbose >= 1) {
    oaprintf("Array has only %lld column(s).  At least %s\n", k, least.c_str());
    oaprintf("columns are necessary for strength %d to make sense.\n", t);
  }
  return false;
}

inline bool enoughColumns(long long k, int t, int verbose) {
  return enoughColumns(k, t, std::to_string(t), verbose);
}

} // namespace detail
} // namespace oastrength
} // namespace oalib

#endif
