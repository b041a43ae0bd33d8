// The safe frame of every .Call routine.  The routine's C++ steps run inside
// a guard that catches every failure; only after all their C++ objects are
// destroyed does the routine hand the message to R's error exit, which
// leaves the frame without running destructors.  Also the readers of the
// one-element arguments the routines take.
#ifndef OALIB_RINTERFACE_CALLGUARD_H
#define OALIB_RINTERFACE_CALLGUARD_H

#include <Rcpp.h>

#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>

#include "base/cancel.h"

namespace oarutils {

// More than R shows of an error message (options(warning.length) is at
// most 8170 bytes).
constexpr std::size_t messageCapacity = 8192;

// What a failed call hands to R.  It holds no resources, so nothing is lost
// when R's error exit leaves the routine without running destructors.
struct Failure {
  char message[messageCapacity] = {0};
  SEXP jump = nullptr;      // an R error met inside C++ code, to be resumed
  bool interrupted = false; // the user interrupted the call (oalib::Cancelled)
};

// For the life of one call: installs the library's cancellation poll
// (base/cancel.h), which on R's main thread looks for a user interrupt at
// most every 20 ms, inside R_ToplevelExec so that R never jumps over C++
// frames, and says stop when there is one; in an interactive session
// (unless options(oalib.progress = FALSE)) it also prints a dot each second
// once the call has run 2 s, ended by a newline when the call ends.  Restores
// the previous poll on exit.  Throws nothing.
class InterruptScope {
public:
  InterruptScope();
  ~InterruptScope();
  InterruptScope(const InterruptScope &) = delete;
  InterruptScope &operator=(const InterruptScope &) = delete;

private:
  oalib::CancelPoll previous;
  bool outermost;
};

// Copies text, cut at a character boundary if it does not fit.
void setMessage(Failure &failure, const char *text);

// Runs the guarded steps of a routine under an InterruptScope.  Returns
// their result, or nullptr with the failure recorded; every C++ object of
// the steps is gone by the time this returns.
template <class Steps> SEXP runGuarded(Steps steps, const char *unknownText, Failure &failure) {
  InterruptScope interrupts;
  try {
    return steps();
  } catch (Rcpp::LongjumpException &jump) {
    failure.jump = jump.token;
  } catch (oalib::Cancelled &) {
    failure.interrupted = true;
  } catch (std::exception &error) {
    setMessage(failure, error.what());
  } catch (...) {
    setMessage(failure, unknownText);
  }
  return nullptr;
}

// The text is always an argument of a fixed format, never a format itself.
[[noreturn]] void raise(const char *text);
// Resumes an R error met inside C++, signals R's interrupt for an
// interrupted call (as Ctrl-C in R code would: tryCatch(interrupt = ) sees
// it), or raises the message.
[[noreturn]] void raise(const Failure &failure);

// Runs the steps under the guard and returns their result, or ends the
// call with the recorded R error (unknownText for a failure outside the
// standard exception family).  The steps object itself is still alive when
// R's error exit leaves, so it must own nothing: a lambda that captures by
// reference.
template <class Steps> SEXP guardedCall(Steps steps, const char *unknownText) {
  static_assert(std::is_trivially_destructible<Steps>::value, "the guarded steps must own nothing");
  Failure failure;
  SEXP result = runGuarded(steps, unknownText, failure);
  if (result == nullptr)
    raise(failure);
  return result;
}

// The one element of a length-1 argument; any other length raises
// Rcpp::not_compatible ("expecting a single value").  The storage type is
// the caller's to check.
void requireSingle(SEXP value);
int singleInteger(SEXP value);
int singleLogical(SEXP value);
// R's missing string reads as the two letters NA.
std::string singleString(SEXP value);

} // namespace oarutils

#endif
