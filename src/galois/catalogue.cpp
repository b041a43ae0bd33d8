// The catalogue's storage: the exported entry vectors, empty until filled,
// their constant values and the table that ties the two together, all
// generated from OALIB_GF_CATALOGUE.
#include "galois/catalogue.h"

namespace oalib {

#define OALIB_GF_DEFINE_ENTRY(p, n, ...) std::vector<int> xtn##p##t##n;
OALIB_GF_CATALOGUE(OALIB_GF_DEFINE_ENTRY)
#undef OALIB_GF_DEFINE_ENTRY

std::vector<int> xtnpt1;
int GF_fields_are_set = 0;

namespace {
#define OALIB_GF_ENTRY_VALUES(p, n, ...) const int values##p##t##n[] = {__VA_ARGS__};
OALIB_GF_CATALOGUE(OALIB_GF_ENTRY_VALUES)
#undef OALIB_GF_ENTRY_VALUES
} // namespace

#define OALIB_GF_TABLE_ROW(p, n, ...)                                                                            \
  {p, n, &xtn##p##t##n, values##p##t##n},
const GFCatalogueEntry GF_catalogue[GF_CATALOGUE_SIZE] = {OALIB_GF_CATALOGUE(OALIB_GF_TABLE_ROW)};
#undef OALIB_GF_TABLE_ROW

// Every entry has exactly n values.
#define OALIB_GF_CHECK_LENGTH(p, n, ...)                                                                         \
  static_assert(sizeof(values##p##t##n) / sizeof(int) == n, "xtn" #p "t" #n " holds n values");
OALIB_GF_CATALOGUE(OALIB_GF_CHECK_LENGTH)
#undef OALIB_GF_CHECK_LENGTH

bool GF_catalogue_lists(int p, int n) noexcept {
  for (const GFCatalogueEntry &entry : GF_catalogue)
    if (entry.p == p && entry.n == n)
      return true;
  return false;
}

} // namespace oalib
