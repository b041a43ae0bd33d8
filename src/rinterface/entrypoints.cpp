#include <Rcpp.h>

#include "rinterface/entrypoints.h"

#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "facade/COrthogonalArray.h"
#include "rinterface/oarutils.h"
#include "rinterface/typeConstants.h"

namespace {

// More than R shows of an error message (options(warning.length) is at
// most 8170 bytes).
constexpr std::size_t messageCapacity = 8192;

// What a failed call hands to R.  It holds no resources, so nothing is lost
// when R's error exit leaves the entry point without running destructors.
struct Failure {
  char message[messageCapacity] = {0};
  SEXP jump = nullptr; // an R error met inside C++ code, to be resumed
};

// Copies text, cut at a character boundary if it does not fit.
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

// Runs the guarded steps of an entry point.  Returns their result, or
// nullptr with the failure recorded; every C++ object of the steps is gone
// by the time this returns.
template <class Steps> SEXP runGuarded(Steps steps, const char *unknownText, Failure &failure) {
  try {
    return steps();
  } catch (Rcpp::LongjumpException &jump) {
    failure.jump = jump.token;
  } catch (std::exception &error) {
    setMessage(failure, error.what());
  } catch (...) {
    setMessage(failure, unknownText);
  }
  return nullptr;
}

// The text is always an argument of a fixed format, never a format itself.
[[noreturn]] void raise(const char *text) { Rf_error("%s", text); }

[[noreturn]] void raise(const Failure &failure) {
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

// R's missing string reads as the two letters NA.
std::string singleString(SEXP value) {
  requireSingle(value);
  return CHAR(STRING_ELT(value, 0));
}

std::string unrecognized(const std::string &name) {
  return name + " is an Unrecognized orthogonal array algorithm";
}

// The facade lives only while the design is built and copied, so that its
// storage is released before any randomization.
void buildType1(const std::string &name, int q, int ncol, Rcpp::IntegerMatrix &result) {
  oalib::COrthogonalArray oa;
  int n = 0;
  if (name == typeConstants::BOSE)
    oa.bose(q, ncol, &n);
  else if (name == typeConstants::BOSEBUSH)
    oa.bosebush(q, ncol, &n);
  else if (name == typeConstants::BUSH)
    oa.bush(q, ncol, &n);
  else if (name == typeConstants::ADDELKEMP3)
    oa.addelkemp3(q, ncol, &n);
  else if (name == typeConstants::ADDELKEMP)
    oa.addelkemp(q, ncol, &n);
  else
    throw std::runtime_error(unrecognized(name));
  oarutils::convertToIntegerMatrix(oa.getA(), result);
}

void buildType2(const std::string &name, int int1, int q, int ncol, Rcpp::IntegerMatrix &result) {
  oalib::COrthogonalArray oa;
  int n = 0;
  if (name == typeConstants::BOSEBUSHL)
    oa.bosebushl(int1, q, ncol, &n);
  else if (name == typeConstants::BUSHT)
    oa.busht(int1, q, ncol, &n);
  else if (name == typeConstants::ADDELKEMPN)
    oa.addelkempn(int1, q, ncol, &n);
  else
    throw std::runtime_error(unrecognized(name));
  oarutils::convertToIntegerMatrix(oa.getA(), result);
}

SEXP type1Steps(SEXP type, SEXP q, SEXP ncol, SEXP bRandom) {
  Rcpp::IntegerMatrix result(1, 1);
  if (Rf_xlength(q) > 1 || Rf_xlength(ncol) > 1 || Rf_xlength(bRandom) > 1)
    throw std::runtime_error("q, ncol, and bRandom can only be of length 1");
  const int qValue = singleInteger(q);
  const int ncolValue = singleInteger(ncol);
  const std::string name = singleString(type);
  const int flag = singleLogical(bRandom);
  if (qValue == NA_INTEGER || ncolValue == NA_INTEGER || flag == NA_LOGICAL)
    throw std::runtime_error("q, ncol, and bRandom are not permitted to be NA");
  buildType1(name, qValue, ncolValue, result);
  if (flag == TRUE)
    oarutils::randomizeOA(result, qValue);
  return result;
}

std::string naMessage(const std::string &name) {
  if (name == typeConstants::BOSEBUSHL)
    return "q, lambda, and bRandom are not permitted to be NA";
  if (name == typeConstants::BUSHT)
    return "q, str, and bRandom are not permitted to be NA";
  if (name == typeConstants::ADDELKEMPN)
    return "q, akn, and bRandom are not permitted to be NA";
  return unrecognized(name);
}

SEXP type2Steps(SEXP type, SEXP int1, SEXP q, SEXP ncol, SEXP bRandom) {
  Rcpp::IntegerMatrix result(1, 1);
  if (Rf_xlength(q) > 1 || Rf_xlength(ncol) > 1 || Rf_xlength(bRandom) > 1 || Rf_xlength(int1) > 1 ||
      Rf_xlength(type) > 1)
    throw std::runtime_error("q, ncol, type, and bRandom can only be of length 1");
  const int qValue = singleInteger(q);
  const int ncolValue = singleInteger(ncol);
  const int int1Value = singleInteger(int1);
  const int flag = singleLogical(bRandom);
  // An empty type is refused here, before its first string is read.
  const std::string name = singleString(type);
  if (qValue == NA_INTEGER || ncolValue == NA_INTEGER || int1Value == NA_INTEGER || flag == NA_LOGICAL)
    throw std::runtime_error(naMessage(name));
  buildType2(name, int1Value, qValue, ncolValue, result);
  if (flag == TRUE)
    oarutils::randomizeOA(result, qValue);
  return result;
}

SEXP randomizeSteps(SEXP copy, SEXP q) {
  oarutils::matrixShape(copy); // refuses a non-matrix in this library's words
  Rcpp::IntegerMatrix result(copy);
  const int qValue = singleInteger(q);
  if (qValue == NA_INTEGER)
    throw std::runtime_error("q is not permitted to be NA");
  oarutils::randomizeOA(result, qValue);
  return result;
}

} // namespace

extern "C" SEXP oa_type1(SEXP type, SEXP q, SEXP ncol, SEXP bRandom) {
  if (TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP)
    raise("q, ncol, and n should be integers");
  if (TYPEOF(type) != STRSXP || TYPEOF(bRandom) != LGLSXP)
    raise("type should be a character and bRandom should be a logical");
  Failure failure;
  SEXP result = runGuarded([&] { return type1Steps(type, q, ncol, bRandom); }, "Unknown Exception in oa_type1",
                           failure);
  if (result == nullptr)
    raise(failure);
  return result;
}

extern "C" SEXP oa_type2(SEXP type, SEXP int1, SEXP q, SEXP ncol, SEXP bRandom) {
  if (TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP || TYPEOF(int1) != INTSXP)
    raise("q, int1, and ncol should be integers");
  if (TYPEOF(type) != STRSXP || TYPEOF(bRandom) != LGLSXP)
    raise("type should be a character and bRandom should be a logical");
  Failure failure;
  SEXP result = runGuarded([&] { return type2Steps(type, int1, q, ncol, bRandom); },
                           "Unknown Message in oa_type2", failure);
  if (result == nullptr)
    raise(failure);
  return result;
}

extern "C" SEXP oa_randomize_levels(SEXP design, SEXP q) {
  if (TYPEOF(design) != INTSXP || TYPEOF(q) != INTSXP)
    raise("design and q should be integers");
  SEXP copy = PROTECT(Rf_duplicate(design));
  Failure failure;
  SEXP result = runGuarded([&] { return randomizeSteps(copy, q); }, "Unknown Exception in oa_randomize_levels", failure);
  if (result == nullptr)
    raise(failure);
  UNPROTECT(1);
  return result;
}
