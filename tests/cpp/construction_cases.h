// Every construction as one call on a ready field: its name, the field order
// it works over (0 for the Hadamard families, which need none), the rows and
// columns it writes and the call that writes them.  Shared by the tests that
// run every construction (cancellation, threads).
#ifndef OALIB_TESTS_CONSTRUCTION_CASES_H
#define OALIB_TESTS_CONSTRUCTION_CASES_H

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "construct/registry.h"
#include "galois/galoisfield.h"

struct ConstructionCase {
  std::string name;
  int q, int1;
  int order; // of the field, 0 for none
  std::uint64_t rows, cols;
  std::function<int(oalib::GF &, oalib::matrix<int> &)> write;
};

// (q, int1) of one case per family; int1 is 0 for a family without one.
using CaseParameters = std::map<std::string, std::pair<int, int>>;

// Every registered family at its (q, int1) with all the columns it allows;
// rows, columns, field order and the writer come from the family's record.
// A family missing from parameters throws, so a new family cannot be left
// out of the tests that run every construction.
inline std::vector<ConstructionCase> constructionCases(const CaseParameters &parameters) {
  using namespace oalib;
  std::vector<ConstructionCase> cases;
  for (const registry::Family &family : registry::families()) {
    const auto found = parameters.find(family.name);
    if (found == parameters.end())
      throw std::logic_error(std::string(family.name) + " has no test case");
    const int q = family.fixedLevels ? family.fixedLevels : found->second.first, int1 = found->second.second;
    const int order = family.field == registry::Field::none      ? 0
                      : family.field == registry::Field::derived ? static_cast<int>(family.fieldOrder(q, int1))
                                                                 : q;
    const int cols = static_cast<int>(family.maxColumns(q, int1));
    const registry::Family *record = &family;
    cases.push_back({family.name, q, int1, order, static_cast<std::uint64_t>(family.runs(q, int1)),
                     static_cast<std::uint64_t>(cols),
                     [record, cols, q, int1](GF &gf, matrix<int> &A) { return record->construct(gf, A, cols, q, int1); }});
  }
  return cases;
}

// Runs one case: its field (when it needs one) and its design; the
// construction's status must be 1.
inline oalib::matrix<int> build(const ConstructionCase &c) {
  oalib::GF gf;
  if (c.order > 0)
    oalib::galoisfield::GF_getfield(c.order, gf);
  oalib::matrix<int> A(c.rows, c.cols, oalib::uninitialized);
  if (c.write(gf, A) != 1)
    throw std::runtime_error(c.name + ": status 0");
  return A;
}

#endif
