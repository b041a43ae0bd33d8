#include "rinterface/callguard.h"

#include <cstring>

namespace oarutils {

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
