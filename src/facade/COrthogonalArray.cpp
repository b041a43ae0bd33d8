#include "facade/COrthogonalArray.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <string>

#include "base/admission.h"
#include "base/cancel.h"
#include "base/saturate.h"

namespace oalib {

namespace {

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

} // namespace

void COrthogonalArray::createGaloisField(int q) { galoisfield::GF_getfield(q, gf); }

void COrthogonalArray::expectAlongside(std::uint64_t bytesPerCell, std::uint64_t bytes) {
  alongsidePerCell = bytesPerCell;
  alongsideBytes = bytes;
}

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
// each of them, and a construction that fails part way leaves zeros (one
// that is interrupted leaves no design at all).
template <class Construction>
void COrthogonalArray::construct(int q, int k, int N, int *n, Construction construction) {
  A = matrix<int>();
  A = matrix<int>(static_cast<std::uint64_t>(static_cast<std::int64_t>(N)),
                  static_cast<std::uint64_t>(static_cast<std::int64_t>(k)), uninitialized);
  checkDesignMemory();
  int status = 0;
  try {
    status = construction();
  } catch (const Cancelled &) {
    // An interrupted construction gives its storage back at once: zeroing
    // a gigabyte would hold the interrupt for seconds.
    A = matrix<int>();
    throw;
  } catch (...) {
    zeroDesign();
    throw;
  }
  if (status == 0)
    zeroDesign();
  checkResult(status, N, n);
  this->q = q;
  ncol = k;
  nrow = *n;
}

void COrthogonalArray::zeroDesign() {
  const std::uint64_t rows = A.getRows(), cols = A.getCols();
  A = matrix<int>(); // released first: the two never coexist
  A = matrix<int>(rows, cols);
}

void COrthogonalArray::setDesign(matrix<int> design, int q) {
  A = std::move(design);
  nrow = static_cast<int>(A.getRows());
  ncol = static_cast<int>(A.getCols());
  this->q = q;
}

void COrthogonalArray::build(const registry::Family &family, int int1, int q, int ncol, int *n) {
  if (family.fixedLevels != 0 && q != family.fixedLevels) {
    std::ostringstream msg;
    msg << "The " << family.name << " design has " << family.fixedLevels << " levels; q = " << q
        << " was asked for.";
    throw std::runtime_error(msg.str());
  }
  if (family.checkBeforeBound)
    family.checkBeforeBound(q, int1);
  const int k = checkMaxColumns(ncol, clampToInt(family.maxColumns(q, int1)));
  // A family without a field counts its rows right after the bound, so that
  // its own checks only meet row counts within the int range.
  const bool fieldless = family.field == registry::Field::none;
  int N = fieldless ? checkRowCount(family.runs(q, int1), family.runsFormula(q, int1)) : 0;
  if (family.checkAfterBound)
    family.checkAfterBound(q, int1, k);
  // The field is looked up (its errors first) and its tables admitted before
  // the row count, as building them would; the design, with what the caller
  // needs alongside, is admitted before the tables are built.
  const int order = family.field == registry::Field::q         ? q
                    : family.field == registry::Field::derived ? fieldOrder(family.fieldOrder(q, int1), family.fieldFormula)
                                                               : 0;
  std::uint64_t tables = 0;
  if (!fieldless) {
    galoisfield::GF_catalogued(order);
    tables = galoisfield::GF_tableBytes(order);
    admitMemory(tables, "The field GF(" + std::to_string(order) + ")");
    N = checkRowCount(family.runs(q, int1), family.runsFormula(q, int1));
  }
  // A negative count is no size: it saturates and is refused.
  const std::uint64_t cells = mulBytes(N < 0 ? kSaturatedBytes : static_cast<std::uint64_t>(N),
                                       k < 0 ? kSaturatedBytes : static_cast<std::uint64_t>(k));
  admitMemory(addBytes(addBytes(tables, mulBytes(cells, sizeof(int) + alongsidePerCell)), alongsideBytes),
              "The design");
  if (!fieldless)
    createGaloisField(order);
  construct(q, k, N, n, [&] { return family.construct(gf, A, k, q, int1); });
}

void COrthogonalArray::build(const std::string &name, int int1, int q, int ncol, int *n) {
  const registry::Family *family = registry::find(name);
  if (!family)
    throw std::invalid_argument("No construction is called " + name + ".");
  build(*family, int1, q, ncol, n);
}

void COrthogonalArray::bose(int q, int ncol, int *n) { build("bose", 0, q, ncol, n); }

void COrthogonalArray::bush(int q, int ncol, int *n) { build("bush", 0, q, ncol, n); }

void COrthogonalArray::busht(int str, int q, int ncol, int *n) { build("busht", str, q, ncol, n); }

void COrthogonalArray::bosebush(int q, int ncol, int *n) { build("bosebush", 0, q, ncol, n); }

void COrthogonalArray::bosebushl(int lambda, int q, int ncol, int *n) { build("bosebushl", lambda, q, ncol, n); }

void COrthogonalArray::addelkemp(int q, int ncol, int *n) { build("addelkemp", 0, q, ncol, n); }

void COrthogonalArray::addelkemp3(int q, int ncol, int *n) { build("addelkemp3", 0, q, ncol, n); }

void COrthogonalArray::addelkempn(int akn, int q, int ncol, int *n) { build("addelkempn", akn, q, ncol, n); }

void COrthogonalArray::raohamming(int n, int q, int ncol, int *rows) { build("raohamming", n, q, ncol, rows); }

void COrthogonalArray::hadamard(int N, int ncol, int *rows) { build("hadamard", N, 2, ncol, rows); }

void COrthogonalArray::foldover(int N, int ncol, int *rows) { build("foldover", N, 2, ncol, rows); }

void COrthogonalArray::bushext(int q, int ncol, int *rows) { build("bushext", 0, q, ncol, rows); }

void COrthogonalArray::diffscheme(int r, int q, int ncol, int *rows) { build("diffscheme", r, q, ncol, rows); }

void COrthogonalArray::linear(int tm, int q, int ncol, int *rows) { build("linear", tm, q, ncol, rows); }

void COrthogonalArray::nordstrom(int ncol, int *rows) { build("nordstrom", 0, 2, ncol, rows); }

void COrthogonalArray::mols(int q, int ncol, int *rows) { build("mols", 0, q, ncol, rows); }

} // namespace oalib
