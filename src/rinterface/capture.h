// Holding back what the library prints during one .Call routine, so that the
// R-level functions can hand it to R as a warning (or drop it) instead of
// writing it to the console.
#ifndef OALIB_RINTERFACE_CAPTURE_H
#define OALIB_RINTERFACE_CAPTURE_H

#include <Rinternals.h>

#include <string>

namespace oarutils {

// While alive, every piece the library prints (base/console.h) is appended
// to text() instead of reaching the previous sink, which the destructor
// restores.  One capture at a time: the R routines that make one run on R's
// main thread and never nest.  Pieces may arrive from any thread; they are
// appended under a lock.  Prints nothing, throws only std::bad_alloc
// (while appending, inside oaprintf).
class ConsoleCapture {
public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture &) = delete;
  ConsoleCapture &operator=(const ConsoleCapture &) = delete;

  // Everything printed so far, in order.
  std::string text() const;
};

// Sets the attribute "warnings" of result to text as one string, nothing
// when text is empty; an R error in the allocation travels as
// Rcpp::LongjumpException.
void attachWarnings(SEXP result, const std::string &text);

} // namespace oarutils

#endif
