#include "facade/COrthogonalArray.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>

#include "construct/addelkemp.h"
#include "construct/addelkemp3.h"
#include "construct/addelkempn.h"
#include "construct/bose.h"
#include "construct/bosebush.h"
#include "construct/bush.h"
#include "galois/primes.h"

namespace oalib {

namespace {

// Column bounds such as q + 1 or (2q + 2)q + 1 are formed in 64 bits; a bound
// beyond the int range is as good as unlimited for an int column request.
int clampToInt(std::int64_t value) {
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

// The order of a larger field (2q, lambda*q) handed to the lookup.  Orders
// below 1 keep the lookup's own message for them.
int fieldOrder(std::int64_t order, const char *formula) {
  if (order > INT_MAX) {
    std::ostringstream msg;
    msg << "The field order " << formula << " = " << order
        << " is larger than the largest int (2147483647).";
    throw std::runtime_error(msg.str());
  }
  return order < 1 ? 0 : static_cast<int>(order);
}

std::string powerText(int base, int exponent) {
  std::ostringstream text;
  text << base << "^" << exponent;
  return text.str();
}

} // namespace

void COrthogonalArray::createGaloisField(int q) { galoisfield::GF_getfield(q, gf); }

void COrthogonalArray::checkDesignMemory() {
  if (A.empty())
    throw std::runtime_error("Could not allocate array for the design memory.");
}

int COrthogonalArray::checkMaxColumns(int ncol, int bound) {
  if (ncol <= 1)
    return bound;
  if (ncol > bound) {
    std::ostringstream msg;
    msg << "At most " << bound << "columns are possible for the design.";
    throw std::runtime_error(msg.str());
  }
  return ncol;
}

void COrthogonalArray::checkResult(int status, int value, int *n) {
  if (status == 0)
    throw std::runtime_error("Unable to construct design");
  *n = value;
}

int COrthogonalArray::checkRowCount(std::int64_t rows, const std::string &formula) {
  if (rows > INT_MAX) {
    std::ostringstream msg;
    msg << "The design would have " << formula
        << " rows, more than the largest int (2147483647) can count.";
    throw std::runtime_error(msg.str());
  }
  return static_cast<int>(rows);
}

// Steps 4 to 8 of every construction operation, once the column count k and
// the row count N are known and the field is ready.  The design becomes N x k
// cells, both widened to unsigned 64 bits (a negative count becomes a huge
// one and fails in the matrix); the old design is released first so that the
// two never coexist.  The cells are left unset: every construction writes
// each of them, and a construction that fails part way leaves zeros.
template <class Construction>
void COrthogonalArray::construct(int q, int k, int N, int *n, Construction construction) {
  A = matrix<int>();
  A = matrix<int>(static_cast<std::uint64_t>(static_cast<std::int64_t>(N)),
                  static_cast<std::uint64_t>(static_cast<std::int64_t>(k)), uninitialized);
  checkDesignMemory();
  int status = 0;
  try {
    status = construction();
  } catch (...) {
    std::fill(A.data(), A.data() + A.size(), 0);
    throw;
  }
  if (status == 0)
    std::fill(A.data(), A.data() + A.size(), 0);
  checkResult(status, N, n);
  this->q = q;
  ncol = k;
  nrow = *n;
}

void COrthogonalArray::setDesign(const matrix<int> &design, int q) {
  A = design;
  nrow = static_cast<int>(design.getRows());
  ncol = static_cast<int>(design.getCols());
  this->q = q;
}

void COrthogonalArray::bose(int q, int ncol, int *n) {
  const int k = checkMaxColumns(ncol, clampToInt(std::int64_t{q} + 1));
  createGaloisField(q);
  const int N = checkRowCount(std::int64_t{q} * q, "q^2 = " + powerText(q, 2));
  construct(q, k, N, n, [&] { return oaconstruct::bose(gf, A, k); });
}

void COrthogonalArray::bush(int q, int ncol, int *n) {
  const int k = checkMaxColumns(ncol, clampToInt(std::int64_t{q} + 1));
  createGaloisField(q);
  const int N = checkRowCount(primes::ipowSaturated(q, 3), "q^3 = " + powerText(q, 3));
  construct(q, k, N, n, [&] { return oaconstruct::bush(gf, A, 3, k); });
}

void COrthogonalArray::busht(int str, int q, int ncol, int *n) {
  const int k = checkMaxColumns(ncol, clampToInt(std::int64_t{q} + 1));
  if (str < 2)
    throw std::runtime_error("Bush designs not provided for strength < 2");
  createGaloisField(q);
  const int N = checkRowCount(primes::ipowSaturated(q, str), "q^str = " + powerText(q, str));
  construct(q, k, N, n, [&] { return oaconstruct::bush(gf, A, str, k); });
}

void COrthogonalArray::bosebush(int q, int ncol, int *n) {
  if (q & 1)
    throw std::runtime_error(
        "This implementation of Bose-Bush only works for a number of levels equal to a power of 2");
  const int k = checkMaxColumns(ncol, clampToInt(2 * std::int64_t{q}));
  createGaloisField(fieldOrder(2 * std::int64_t{q}, "2q"));
  const int N = checkRowCount(2 * std::int64_t{q} * q, "2q^2 = 2*" + powerText(q, 2));
  construct(q, k, N, n, [&] { return oaconstruct::bosebush(gf, A, k); });
}

void COrthogonalArray::bosebushl(int lambda, int q, int ncol, int *n) {
  const std::int64_t order = std::int64_t{lambda} * q;
  const int k = checkMaxColumns(ncol, clampToInt(order));
  int lamPrime, lamPower, lamIsPower, qPrime, qPower, qIsPower;
  primes::primepow(lambda, &lamPrime, &lamPower, &lamIsPower);
  primes::primepow(q, &qPrime, &qPower, &qIsPower);
  if (!qIsPower)
    throw std::runtime_error(
        "The Bose-Bush design requires that q be prime raised to a positive integral power.");
  if (!lamIsPower)
    throw std::runtime_error(
        "The Bose-Bush design requires that lambda be a prime raised to a positive integral power.");
  if (lamPrime != qPrime)
    throw std::runtime_error(
        "The Bose-Bush design requires that lambda and q be powers of the same prime.");
  createGaloisField(fieldOrder(order, "lambda*q"));
  const int N = checkRowCount(primes::mulSaturated(order, q), "lambda*q^2");
  construct(q, k, N, n, [&] { return oaconstruct::bosebushl(gf, lambda, A, k); });
}

void COrthogonalArray::addelkemp(int q, int ncol, int *n) {
  const int k = checkMaxColumns(ncol, clampToInt(2 * std::int64_t{q} + 1));
  createGaloisField(q);
  const int N = checkRowCount(2 * std::int64_t{q} * q, "2q^2 = 2*" + powerText(q, 2));
  construct(q, k, N, n, [&] { return oaconstruct::addelkemp(gf, A, k); });
}

void COrthogonalArray::addelkemp3(int q, int ncol, int *n) {
  const std::int64_t bound = primes::mulSaturated(2 * std::int64_t{q} + 2, q);
  const int k = checkMaxColumns(ncol, clampToInt(bound == INT64_MAX ? bound : bound + 1));
  createGaloisField(q);
  const int N = checkRowCount(primes::mulSaturated(2, primes::ipowSaturated(q, 3)),
                              "2q^3 = 2*" + powerText(q, 3));
  construct(q, k, N, n, [&] { return oaaddelkemp::addelkemp3(gf, A, k); });
}

void COrthogonalArray::addelkempn(int akn, int q, int ncol, int *n) {
  // The bound 2(q^akn - 1)/(q - 1) - 1 divides by q - 1: q = 1 has no field,
  // and is refused here with the lookup's own message before any division.
  if (q == 1)
    throw std::runtime_error("Field with 1 element was requested. \n");
  const __int128 power = primes::ipowSaturated(q, akn);
  const __int128 bound = (2 * power - 2) / (std::int64_t{q} - 1) - 1;
  const int k = checkMaxColumns(ncol, clampToInt(bound > INT64_MAX   ? INT64_MAX
                                                 : bound < -INT64_MAX ? -INT64_MAX
                                                                      : static_cast<std::int64_t>(bound)));
  createGaloisField(q);
  const int N = checkRowCount(primes::mulSaturated(2, primes::ipowSaturated(q, akn)),
                              "2q^akn = 2*" + powerText(q, akn));
  construct(q, k, N, n, [&] { return oaaddelkemp::addelkempn(gf, akn, A, k); });
}

} // namespace oalib
