/*
 * Makes the base arrays of level plans, each call building afresh and keeping no state. Registered
 * families are run through a local COrthogonalArray, whose matrix is then labelled with q levels
 * per column. The scheme functions first obtain a difference scheme over GF(q), then develop it
 * into an array with q times as many rows.
 */
#include "select/arrays.h"

#include <cstdint>

#include "construct/diffscheme.h"
#include "construct/hadamard.h"
#include "construct/tabulated.h"
#include "facade/COrthogonalArray.h"
#include "mixed/expand.h"

namespace oalib {
namespace select {
namespace arrays {

namespace {

GF fieldOf(int q) {
  GF gf;
  galoisfield::GF_getfield(q, gf);
  return gf;
}

} // namespace

mixed::MixedArray registered(const Candidate &c, int q, int ncol) {
  COrthogonalArray oa;
  build(oa, c, q, ncol);
  return mixed::symmetric(oa.getA(), q);
}

mixed::MixedArray addelkempn(int akn, int q, int ncol) {
  COrthogonalArray oa;
  int n = 0;
  oa.build("addelkempn", akn, q, ncol, &n);
  return mixed::symmetric(oa.getA(), q);
}

// Two fields take part: the scheme comes from GF(Q), but its entries are developed over GF(q).
// With Q = 9, q = 3 the result has 27 runs and 9 columns.
mixed::MixedArray fieldScheme(int Q, int q) {
  return mixed::symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(fieldOf(Q), q), fieldOf(q)), q);
}

std::vector<std::pair<int, int>> tabulatedSchemes(bool ternary) {
  std::vector<std::pair<int, int>> schemes;
  for (const tabulated::Table *table : tabulated::ofKind(tabulated::Kind::differenceScheme))
    if ((table->levels == 3) == ternary)
      schemes.emplace_back(table->rows, table->levels);
  return schemes;
}

mixed::MixedArray searchedScheme(int r, int q) {
  const GF gf = fieldOf(q);
  return mixed::symmetric(oaconstruct::developScheme(oaconstruct::searchedScheme(r, q), gf), q);
}

mixed::MixedArray ternaryScheme(int r, int base) {
  const GF gf3 = fieldOf(3);
  matrix<int> D = oaconstruct::searchedScheme(base, 3);
  // Any r other than base takes the Kronecker step, so callers must pass r = base or 3 base: base
  // 12 gives 36 columns in 108 runs.
  if (base != r)
    D = oaconstruct::kroneckerScheme(D, oaconstruct::fieldScheme(gf3, 3), gf3);
  return mixed::symmetric(oaconstruct::developScheme(D, gf3), 3);
}

mixed::MixedArray zeroColumnScheme(const Candidate &c, int N) {
  COrthogonalArray oa;
  build(oa, c, 2, N - 1);
  matrix<int> D(static_cast<std::uint64_t>(N), static_cast<std::uint64_t>(N));
  // Column 0 is not written here: it is the zero column, and relies on the matrix starting at 0.
  for (int i = 0; i < N; ++i)
    for (int j = 1; j < N; ++j)
      D(i, j) = oa.getA()(i, j - 1);
  return mixed::symmetric(oaconstruct::developScheme(D, fieldOf(2)), 2);
}

mixed::MixedArray groupedPlackettBurman(const mixed::RowGroups &groups) {
  const int n = groups.runs;
  matrix<int> H(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n - 1));
  oaconstruct::hadamard(n, H, n - 1);
  matrix<int> A(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n - 1));
  // Rows are permuted before columns are selected; groups.columns indexes the Hadamard columns,
  // which keep their places.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n - 1; ++c)
      A(r, c) = H(groups.order[r], c);
  return mixed::selectColumns(mixed::symmetric(A, 2), groups.columns);
}

mixed::MixedArray saturated(int p, int E) { return mixed::saturatedArray(fieldOf(p), E); }

} // namespace arrays
} // namespace select
} // namespace oalib
