/*
 * Redirects the library's printed output into one process-wide string while a ConsoleCapture
 * lives, so that a caller can copy the text out before the object ends and attach it to an R
 * result.
 */
#include <Rcpp.h>

#include "rinterface/capture.h"

#include <climits>
#include <mutex>

#include "base/console.h"

namespace oarutils {

namespace {

std::mutex captureLock;
std::string captured;
oalib::ConsoleSink previousSink = nullptr;

void toCapture(const char *piece) {
  std::lock_guard<std::mutex> hold(captureLock);
  captured += piece;
}

} // namespace

ConsoleCapture::ConsoleCapture() {
  {
    std::lock_guard<std::mutex> hold(captureLock);
    captured.clear();
  }
  previousSink = oalib::setConsoleSink(&toCapture);
}

ConsoleCapture::~ConsoleCapture() {
  // Restored before the buffer is emptied, so that pieces printed from here on go to the previous
  // sink.
  oalib::setConsoleSink(previousSink);
  std::lock_guard<std::mutex> hold(captureLock);
  captured.clear();
  captured.shrink_to_fit();
}

std::string ConsoleCapture::text() const {
  std::lock_guard<std::mutex> hold(captureLock);
  return captured;
}

void attachWarnings(SEXP result, const std::string &text) {
  if (text.empty())
    return;
  // Far more than any construction prints; a longer text is cut.
  const int length = text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
  // An R allocation error would otherwise jump over C++ frames. The caller must keep result
  // protected, as these allocations can trigger a garbage collection.
  Rcpp::unwindProtect([&] {
    SEXP value = PROTECT(Rf_allocVector(STRSXP, 1));
    SET_STRING_ELT(value, 0, Rf_mkCharLenCE(text.data(), length, CE_UTF8));
    Rf_setAttrib(result, Rf_install("warnings"), value);
    UNPROTECT(1);
    return R_NilValue;
  });
}

} // namespace oarutils
