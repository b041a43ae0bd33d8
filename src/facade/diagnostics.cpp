// The facade's reports on the design it holds: the strength checks of
// strength/oastrength.h and the agreement and triple scans of
// strength/detail/agreement.h and strength/detail/triples.h, over nrow x ncol of A.
#include <algorithm>
#include <cstdint>

#include "facade/COrthogonalArray.h"
#include "base/console.h"
#include "strength/detail/agreement.h"
#include "strength/oastrength.h"
#include "strength/detail/triples.h"

namespace oalib {

namespace {

// The loops use nrow and ncol, never beyond the matrix held (after a failed
// construction the counts may still describe the previous design).
std::uint32_t within(int count, std::uint64_t limit) {
  return count <= 0 ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), limit));
}

} // namespace

int COrthogonalArray::oastr(bool verbose) {
  int str;
  oastrength::OA_strength(q, A, &str, 2);
  if (verbose) {
    if (str < 0) {
      oaprintf("\nThe array does not even have strength 0, meaning that\n");
      oaprintf("it is not composed of symbols 0 through %lld.\n", static_cast<long long>(q) - 1);
    } else
      oaprintf("\nThe array has strength %d and no higher strength.\n", str);
  }
  return str;
}

bool COrthogonalArray::oastr1(bool verbose) { return oastrength::OA_str1(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr2(bool verbose) { return oastrength::OA_str2(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr3(bool verbose) { return oastrength::OA_str3(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr4(bool verbose) { return oastrength::OA_str4(q, A, verbose ? 2 : 0) == 1; }

int COrthogonalArray::oaagree(bool verbose) {
  return diagnostics::mostAgreement(A, within(nrow, A.getRows()), within(ncol, A.getCols()), verbose);
}

int COrthogonalArray::oatriple(bool verbose) {
  return diagnostics::countTriples(A, within(nrow, A.getRows()), within(ncol, A.getCols()), verbose);
}

} // namespace oalib
