#include "rinterface/callguard.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <R_ext/Utils.h>

// R's own reaction to a pending interrupt: signals the interrupt condition
// and jumps to the top level (or to a handler).  Called only after every C++
// frame of the call has gone.
extern "C" void Rf_onintr(void);

namespace oarutils {

namespace {

using Clock = std::chrono::steady_clock;

// The state of the outermost guarded call; only its thread calls into R.
struct CallState {
  std::thread::id thread;
  Clock::time_point start, lastCheck, lastDot;
  bool progress = false;
  bool dots = false;
};
CallState state;
int depth = 0;

void checkInterrupt(void *) { R_CheckUserInterrupt(); }

bool interruptPoll() {
  if (std::this_thread::get_id() != state.thread)
    return false;
  const Clock::time_point now = Clock::now();
  if (now - state.lastCheck < std::chrono::milliseconds(20))
    return false;
  state.lastCheck = now;
  if (state.progress && now - state.start >= std::chrono::seconds(2) &&
      now - state.lastDot >= std::chrono::seconds(1)) {
    Rprintf(".");
    R_FlushConsole();
    state.dots = true;
    state.lastDot = now;
  }
  return R_ToplevelExec(checkInterrupt, nullptr) == FALSE;
}

// interactive() and options(oalib.progress), read once per call.
bool progressWanted() {
  SEXP interactive = PROTECT(Rf_lang1(Rf_install("interactive")));
  const bool yes = Rf_asLogical(Rf_eval(interactive, R_BaseEnv)) == TRUE;
  UNPROTECT(1);
  const SEXP option = Rf_GetOption1(Rf_install("oalib.progress"));
  return yes && (option == R_NilValue || Rf_asLogical(option) != FALSE);
}

} // namespace

InterruptScope::InterruptScope() : previous(nullptr), outermost(depth++ == 0) {
  if (!outermost)
    return;
  state = CallState();
  state.thread = std::this_thread::get_id();
  state.start = state.lastCheck = state.lastDot = Clock::now();
  state.progress = progressWanted();
  previous = oalib::setCancelPoll(&interruptPoll);
}

InterruptScope::~InterruptScope() {
  --depth;
  if (!outermost)
    return;
  oalib::setCancelPoll(previous);
  if (state.dots)
    Rprintf("\n");
}

void setMessage(Failure &failure, const char *text) {
  std::size_t length = std::strlen(text);
  if (length >= messageCapacity) {
    length = messageCapacity - 1;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
      --length;
  }
  std::memcpy(failure.message, text, length);
  failure.message[length] = '\0';
}

void raise(const char *text) { Rf_error("%s", text); }

void raise(const Failure &failure) {
  if (failure.jump != nullptr)
    Rcpp::internal::resumeJump(failure.jump);
  if (failure.interrupted) {
    Rf_onintr();
    raise(oalib::Cancelled().what()); // interrupts suspended: an error instead
  }
  raise(failure.message);
}

void requireSingle(SEXP value) {
  if (Rf_xlength(value) != 1)
    throw Rcpp::not_compatible("expecting a single value");
}

int singleInteger(SEXP value) {
  requireSingle(value);
  return INTEGER(value)[0];
}

int singleLogical(SEXP value) {
  requireSingle(value);
  return LOGICAL(value)[0];
}

std::string singleString(SEXP value) {
  requireSingle(value);
  return CHAR(STRING_ELT(value, 0));
}

} // namespace oarutils
