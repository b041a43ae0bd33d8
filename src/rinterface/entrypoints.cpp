/*
 * Lets R build orthogonal arrays, query the families of constructions, check a memory request and
 * randomize an existing design. A routine with arguments first checks their storage types, while
 * no C++ object exists, and then runs its steps function under guardedCall. The steps read single
 * values, refuse missing numbers, call the library and return an R object; they report trouble by
 * throwing, which the guard turns into an R error once their C++ objects are gone. The building
 * routines copy the finished array into an R matrix, drop the library's own copy and, if asked,
 * randomize the R matrix last.
 */
#include <Rcpp.h>

#include "rinterface/entrypoints.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/admission.h"
#include "construct/linear.h"
#include "construct/registry.h"
#include "facade/COrthogonalArray.h"
#include "rinterface/callguard.h"
#include "rinterface/capture.h"
#include "rinterface/oarutils.h"
#include "rinterface/typeConstants.h"

namespace {

using oarutils::guardedCall;
using oarutils::raise;
using oarutils::requireSingle;
using oarutils::singleInteger;
using oarutils::singleLogical;
using oarutils::singleString;

std::string unrecognized(const std::string &name) {
  return name + " is an Unrecognized orthogonal array algorithm";
}

// The facade lives only while the design is built and copied, so that its
// storage is released before any randomization.
void buildType1(const std::string &name, int q, int ncol, bool randomize, Rcpp::IntegerMatrix &result) {
  oalib::COrthogonalArray oa;
  oarutils::expectRCopy(oa, q, randomize);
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

// int1 is the first argument of each construction here, and its role depends on the name:
// naMessage words it as lambda, str or akn.
void buildType2(const std::string &name, int int1, int q, int ncol, bool randomize, Rcpp::IntegerMatrix &result) {
  oalib::COrthogonalArray oa;
  oarutils::expectRCopy(oa, q, randomize);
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
  // Only lengths above 1 are caught here; an empty argument passes this test and is refused by
  // singleInteger or singleLogical with their own message.
  if (Rf_xlength(q) > 1 || Rf_xlength(ncol) > 1 || Rf_xlength(bRandom) > 1)
    throw std::runtime_error("q, ncol, and bRandom can only be of length 1");
  const int qValue = singleInteger(q);
  const int ncolValue = singleInteger(ncol);
  const std::string name = singleString(type);
  const int flag = singleLogical(bRandom);
  // R stores a missing integer or logical as the smallest int, so an unchecked NA would reach the
  // construction as a number.
  if (qValue == NA_INTEGER || ncolValue == NA_INTEGER || flag == NA_LOGICAL)
    throw std::runtime_error("q, ncol, and bRandom are not permitted to be NA");
  buildType1(name, qValue, ncolValue, flag == TRUE, result);
  if (flag == TRUE)
    oarutils::randomizeOA(result, qValue);
  return result;
}

// Chooses the text for a missing argument by type, since the extra integer goes by a different
// name in each. An unknown type falls through to the unrecognized error, so a call with both an
// unknown type and an NA reports the type.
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
  buildType2(name, int1Value, qValue, ncolValue, flag == TRUE, result);
  if (flag == TRUE)
    oarutils::randomizeOA(result, qValue);
  return result;
}

SEXP buildSteps(SEXP name, SEXP int1, SEXP q, SEXP ncol, SEXP randomize) {
  Rcpp::IntegerMatrix result(1, 1);
  const std::string nameValue = singleString(name);
  const int int1Value = singleInteger(int1);
  const int qValue = singleInteger(q);
  const int ncolValue = singleInteger(ncol);
  const int flag = singleLogical(randomize);
  if (int1Value == NA_INTEGER || qValue == NA_INTEGER || ncolValue == NA_INTEGER || flag == NA_LOGICAL)
    throw std::runtime_error("int1, q, ncol, and randomize are not permitted to be NA");
  const oalib::registry::Family *family = oalib::registry::find(nameValue);
  if (!family)
    throw std::runtime_error(unrecognized(nameValue));
  int levels = 0;
  std::string warnings;
  {
    // Declared before the facade, so it is destroyed after it and still holds back anything
    // printed during the facade's destruction. If the build throws, the destructor restores the
    // sink and discards the captured text, leaving only the error.
    oarutils::ConsoleCapture capture;
    oalib::COrthogonalArray oa;
    oarutils::expectRCopy(oa, family->fixedLevels != 0 ? family->fixedLevels : qValue, flag == TRUE);
    int n = 0;
    oa.build(*family, int1Value, qValue, ncolValue, &n);
    // Must be copied out before the block closes, because the capture's destructor empties the
    // buffer.
    warnings = capture.text();
    // The randomization needs the level count of the built array, which for a family with fixed
    // levels need not be the caller's q.
    levels = oa.getq();
    oarutils::convertToIntegerMatrix(oa.getA(), result);
  }
  if (flag == TRUE)
    oarutils::randomizeOA(result, levels);
  // The text was taken right after the build, so nothing printed by the randomization is in it.
  oarutils::attachWarnings(result, warnings);
  return result;
}

SEXP text(const char *value) { return value ? Rf_mkChar(value) : NA_STRING; }

SEXP familySteps() {
  // A failed R allocation leaves by a jump that skips destructors, so the body creates no C++
  // object that owns anything. unwindProtect turns the jump into an exception, which the guard
  // records and resumes later.
  return Rcpp::unwindProtect([] {
    const std::vector<oalib::registry::Family> &families = oalib::registry::families();
    const R_xlen_t n = static_cast<R_xlen_t>(families.size());
    static const char *const columns[] = {"name", "int1", "levels", "shape", "description", "admissible"};
    // Entry k of columns and of types describes column k, and the loop below fills columns 0 to 5
    // in the same order. Adding a column means changing both arrays, the count 6 and the loop
    // together.
    static const SEXPTYPE types[] = {STRSXP, STRSXP, INTSXP, STRSXP, STRSXP, STRSXP};
    SEXP result = PROTECT(oarutils::columnList(columns, types, 6, n));
    for (R_xlen_t i = 0; i < n; ++i) {
      const oalib::registry::Family &family = families[static_cast<std::size_t>(i)];
      SET_STRING_ELT(VECTOR_ELT(result, 0), i, text(family.name));
      SET_STRING_ELT(VECTOR_ELT(result, 1), i, text(family.int1));
      INTEGER(VECTOR_ELT(result, 2))[i] = family.fixedLevels == 0 ? NA_INTEGER : family.fixedLevels;
      SET_STRING_ELT(VECTOR_ELT(result, 3), i, text(family.shape));
      SET_STRING_ELT(VECTOR_ELT(result, 4), i, text(family.description));
      SET_STRING_ELT(VECTOR_ELT(result, 5), i, text(family.admissible));
    }
    UNPROTECT(1);
    return result;
  });
}

SEXP generatorSteps(SEXP tm, SEXP q, SEXP ncol) {
  const int tmValue = singleInteger(tm), qValue = singleInteger(q), ncolValue = singleInteger(ncol);
  if (tmValue == NA_INTEGER || qValue == NA_INTEGER || ncolValue == NA_INTEGER)
    throw std::runtime_error("tm, q and ncol are not permitted to be NA");
  // The facade's checks, in its order, without building the array.
  const oalib::registry::Family *family = oalib::registry::find("linear");
  family->checkBeforeBound(qValue, tmValue);
  const std::int64_t bound = family->maxColumns(qValue, tmValue);
  if (ncolValue > bound)
    throw std::runtime_error("At most " + std::to_string(bound) + "columns are possible for the design.");
  oalib::GF gf;
  oalib::galoisfield::GF_getfield(qValue, gf);
  // words and source own memory, so they are finished outside the lambda, where the exception from
  // a failed R allocation still destroys them.
  const std::vector<std::string> words =
      oalib::oaconstruct::linearwords(gf, oalib::oaconstruct::lineargenerators(gf, tmValue, ncolValue));
  const std::string source = oalib::oaconstruct::linearsource(qValue, tmValue);
  return Rcpp::unwindProtect([&] {
    SEXP result = PROTECT(Rf_allocVector(STRSXP, static_cast<R_xlen_t>(words.size())));
    for (std::size_t j = 0; j < words.size(); ++j)
      SET_STRING_ELT(result, static_cast<R_xlen_t>(j), Rf_mkChar(words[j].c_str()));
    Rf_setAttrib(result, Rf_install("source"), Rf_mkString(source.c_str()));
    UNPROTECT(1);
    return result;
  });
}

SEXP sizeSteps(SEXP name, SEXP q, SEXP int1) {
  const std::string nameValue = singleString(name);
  const int qValue = singleInteger(q);
  const int int1Value = singleInteger(int1);
  if (qValue == NA_INTEGER || int1Value == NA_INTEGER)
    throw std::runtime_error("q and int1 are not permitted to be NA");
  const oalib::registry::Family *family = oalib::registry::find(nameValue);
  if (!family)
    throw std::runtime_error(unrecognized(nameValue));
  const double field = family->field == oalib::registry::Field::q         ? qValue
                       : family->field == oalib::registry::Field::derived ? static_cast<double>(family->fieldOrder(qValue, int1Value))
                                                                          : 0.0;
  // R has no 64-bit integer type, so the counts travel as doubles: 2147483648 does not fit an R
  // integer but is exact as a double.
  Rcpp::NumericVector size = Rcpp::NumericVector::create(
      Rcpp::Named("runs") = static_cast<double>(family->runs(qValue, int1Value)),
      Rcpp::Named("columns") = static_cast<double>(family->maxColumns(qValue, int1Value)), Rcpp::Named("field") = field);
  return size;
}

// Turns bytes into a 64-bit count by dropping any fraction, so 10.7 becomes 10. Values of 2^64 and
// more are caught before the cast, which would be undefined for them.
SEXP admitSteps(SEXP bytes, SEXP subject) {
  requireSingle(bytes);
  const double value = REAL(bytes)[0];
  if (std::isnan(value) || value < 0)
    throw std::runtime_error("bytes must be a number of at least 0");
  // Counts at or beyond 2^64 saturate, as every byte count does.
  const std::uint64_t count = value >= 18446744073709551615.0 ? UINT64_MAX : static_cast<std::uint64_t>(value);
  oalib::admitMemory(count, singleString(subject));
  // R's NULL object is not a null pointer, so guardedCall takes this as success.
  return R_NilValue;
}

SEXP randomizeSteps(SEXP copy, SEXP q) {
  oarutils::matrixShape(copy); // refuses a non-matrix in this library's words
  // An integer matrix is wrapped, not copied, so result shares its storage with the argument; the
  // duplicate made in oa_randomize_levels keeps the caller's design apart from it.
  Rcpp::IntegerMatrix result(copy);
  const int qValue = singleInteger(q);
  if (qValue == NA_INTEGER)
    throw std::runtime_error("q is not permitted to be NA");
  oarutils::randomizeOA(result, qValue);
  return result;
}

} // namespace

extern "C" SEXP oa_type1(SEXP type, SEXP q, SEXP ncol, SEXP bRandom) {
  // No conversion takes place: q given as the double 3 is refused and must arrive as the integer
  // 3L. The later readers rely on this, as they take the storage type for granted.
  if (TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP)
    raise("q, ncol, and n should be integers");
  if (TYPEOF(type) != STRSXP || TYPEOF(bRandom) != LGLSXP)
    raise("type should be a character and bRandom should be a logical");
  return guardedCall([&] { return type1Steps(type, q, ncol, bRandom); }, "Unknown Exception in oa_type1");
}

extern "C" SEXP oa_type2(SEXP type, SEXP int1, SEXP q, SEXP ncol, SEXP bRandom) {
  if (TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP || TYPEOF(int1) != INTSXP)
    raise("q, int1, and ncol should be integers");
  if (TYPEOF(type) != STRSXP || TYPEOF(bRandom) != LGLSXP)
    raise("type should be a character and bRandom should be a logical");
  return guardedCall([&] { return type2Steps(type, int1, q, ncol, bRandom); }, "Unknown Message in oa_type2");
}

extern "C" SEXP oa_build(SEXP name, SEXP int1, SEXP q, SEXP ncol, SEXP randomize) {
  if (TYPEOF(name) != STRSXP || TYPEOF(int1) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP ||
      TYPEOF(randomize) != LGLSXP)
    raise("name should be a character, int1, q, and ncol integers, and randomize a logical");
  return guardedCall([&] { return buildSteps(name, int1, q, ncol, randomize); }, "Unknown Exception in oa_build");
}

extern "C" SEXP oa_families_table() {
  return guardedCall([] { return familySteps(); }, "Unknown Exception in oa_families_table");
}

extern "C" SEXP oa_linear_generators(SEXP tm, SEXP q, SEXP ncol) {
  if (TYPEOF(tm) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(ncol) != INTSXP)
    raise("tm, q and ncol should be integers");
  return guardedCall([&] { return generatorSteps(tm, q, ncol); }, "Unknown Exception in oa_linear_generators");
}

extern "C" SEXP oa_family_size(SEXP name, SEXP q, SEXP int1) {
  if (TYPEOF(name) != STRSXP || TYPEOF(q) != INTSXP || TYPEOF(int1) != INTSXP)
    raise("name should be a character, q and int1 integers");
  return guardedCall([&] { return sizeSteps(name, q, int1); }, "Unknown Exception in oa_family_size");
}

extern "C" SEXP oa_admit_memory(SEXP bytes, SEXP subject) {
  // bytes is a double because an R integer ends at 2147483647 and byte counts can be larger; an
  // integer such as 5L is refused.
  if (TYPEOF(bytes) != REALSXP || TYPEOF(subject) != STRSXP)
    raise("bytes should be a double, subject a character");
  return guardedCall([&] { return admitSteps(bytes, subject); }, "Unknown Exception in oa_admit_memory");
}

extern "C" SEXP oa_randomize_levels(SEXP design, SEXP q) {
  if (TYPEOF(design) != INTSXP || TYPEOF(q) != INTSXP)
    raise("design and q should be integers");
  // Duplicated outside the guard, where a failed allocation can jump straight to R with no C++
  // object alive. The copy stays protected through the call; if guardedCall raises an error, R
  // itself resets the protection stack, so the UNPROTECT below serves the normal return only.
  SEXP copy = PROTECT(Rf_duplicate(design));
  SEXP result = guardedCall([&] { return randomizeSteps(copy, q); }, "Unknown Exception in oa_randomize_levels");
  UNPROTECT(1);
  return result;
}
