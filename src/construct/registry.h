// The construction registry: one record per family of orthogonal arrays,
// holding everything that lists, bounds, describes or dispatches it (its
// name, the meaning of its extra integer int1, its strength, runs and most
// columns, the checks of its parameters, the field it works over and the
// function that fills the design).  The facade runs every family through the
// record; the selector, oagen, the R boundary, the fuzz harness and the tests
// loop over the table.
//
// Arithmetic: runs and column bounds are formed in 64 bits, saturated at
// +-INT64_MAX (base/saturate.h); a value beyond the int range is as good as
// unlimited for an int request.
//
// The objects the constructions read from tables (difference schemes, ...)
// are the registry's second table, construct/tabulated.h.
#ifndef OALIB_CONSTRUCT_REGISTRY_H
#define OALIB_CONSTRUCT_REGISTRY_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "construct/tabulated.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace registry {

// Which field a family's construction works over.
enum class Field {
  q,       // GF(q)
  derived, // GF(fieldOrder(q, int1)), an order such as 2q or lambda*q
  none     // no field: the construction needs only its integers, and the facade
           // counts the rows right after the column bound, before checkAfterBound
};

// A record is written field by field (see registry.cpp): the fields with a
// default may be left out; name, author, shape, description, admissible,
// strength, runs, runsFormula, maxColumns, construct and offers must be set,
// and the table refuses a record without them on first use.
struct Family {
  // ---- names and texts
  const char *name = nullptr;        // the facade operation, oagen's command and oa_<name> in R
  const char *int1 = nullptr;        // meaning of the extra integer ("lambda", "str", "akn", "n", "N", "r"); nullptr for none
  const char *author = nullptr;      // the array's name in sentences, e.g. "Bose's", "Addelman-Kempthorne"
  const char *shape = nullptr;       // the array in its parameters, e.g. "OA(q^2, q+1, q, 2)"
  const char *description = nullptr; // one line with its literature reference
  const char *admissible = nullptr;  // the admissible q and int1, in words
  int fixedLevels = 0;               // 0 when q is a parameter; otherwise the only q (2 for the Hadamard arrays)

  // ---- the array's size, saturated (base/saturate.h); none of these throws
  // Strength of the array for the given int1.
  int (*strength)(int int1) = nullptr;
  // Rows of the array.
  std::int64_t (*runs)(int q, int int1) = nullptr;
  // The formula of the rows named in the refusal of a row count beyond the
  // int range, e.g. "q^2 = 1291^2".
  std::string (*runsFormula)(int q, int int1) = nullptr;
  // The most columns the array has.
  std::int64_t (*maxColumns)(int q, int int1) = nullptr;

  // ---- checks, each throwing std::runtime_error with its message
  // Checks of q and int1 that stand before the column bound (nullptr: none).
  void (*checkBeforeBound)(int q, int int1) = nullptr;
  // Checks of q, int1 and the column count k that stand after the column
  // bound, before the field (nullptr: none).
  void (*checkAfterBound)(int q, int int1, int k) = nullptr;

  // ---- the field and the construction
  Field field = Field::q;
  // For Field::derived: the order of the field, in 64 bits, and its
  // formula named in the refusal of an order beyond the int range ("2q").
  std::int64_t (*fieldOrder)(int q, int int1) = nullptr;
  const char *fieldFormula = nullptr;
  // Fills the N x ncol design A over gf (A already has its size); status 1
  // for success, 0 for failure.
  int (*construct)(GF &gf, matrix<int> &A, int ncol, int q, int int1) = nullptr;

  // ---- the selector
  // Whether the selector lists the family at all (Bush's OA(q^3) is listed
  // as busht with str = 3).
  bool listed = true;
  // The int1 values the selector lists for k factors at q levels (q a prime
  // power with a catalogued field) and strength t, fewest runs first, each
  // with its runs within the int range; families whose int1 is a Hadamard
  // order list the smallest order whose columns reach k, or their largest
  // order within the int range when none does.  Empty when the family
  // does not reach q levels and strength t.
  std::vector<int> (*offers)(int q, int t, int k) = nullptr;
};

// Every family, in the selector's order of preference at equal runs and
// strength (see preference).  Built on first use, under the lock of a
// function-local static; throws std::logic_error naming a record that lacks
// a field it must set.
const std::vector<Family> &families();

// The selector's rank of family at q levels among arrays of equal runs and
// strength, smaller first: its place in the table, except that Rao-Hamming
// comes just before Bose-Bush with lambda when q is not a prime.
int preference(const Family &family, int q);

// The family called name, or nullptr.
const Family *find(const std::string &name);

// Whether GF(p^n) exists here: every prime field, and GF(p^n) with n >= 2
// when (p, n) is catalogued.
bool fieldExists(int p, int n);

// The array in words for int1, e.g. "Bush's OA(q^3, q+1, q, 3)" (a strength
// int1 is written into the shape) or "Bose-Bush OA(lambda*q^2, lambda*q, q,
// 2) with lambda = 4".
std::string describe(const Family &family, int int1);

// The int1 text of a family with its value, e.g. "akn=3"; "-" for a family
// without int1.
std::string int1Text(const Family &family, int int1);

} // namespace registry
} // namespace oalib

#endif
