// Tabulated Galois fields GF(q), q = p^n.  Element codes are the base-p digits
// of an element's polynomial, constant term least significant; 0 is the zero,
// 1 the one, and -1 the only marker (no reciprocal, not a square).
#ifndef OALIB_GALOIS_GALOISFIELD_H
#define OALIB_GALOIS_GALOISFIELD_H

#include <vector>

#include "base/matrix.h"
#include "galois/catalogue.h"

namespace oalib {

struct GF {
  int n = 0; // degree
  int p = 0; // characteristic
  int q = 0; // order p^n
  std::vector<int> xtn;         // defining coefficients a0 ... a(n-1)
  std::vector<int> reciprocals; // -1 at 0
  std::vector<int> negatives;
  std::vector<int> squareRoots; // largest root, -1 for a non-square
  matrix<int> addition;         // q x q
  matrix<int> multiplication;   // q x q
  matrix<int> coefficients;     // q x n, base-p digits of each code
};

namespace galoisfield {

// Fills gf with GF(q) from the catalogue; every failure is thrown.
int GF_getfield(int q, GF &gf);

// Builds every table of GF(p^n) taken modulo x^n - a(n-1) x^(n-1) - ... - a0.
// Needs p >= 2, n >= 1, p^n within the int range and n coefficients in
// 0 ... p-1; other arguments are refused with std::invalid_argument.
int GF_ready(GF &gf, int p, int n, std::vector<int> &xtn);

void GF_poly_sum(int p, int n, std::vector<int> p1, std::vector<int> p2, std::vector<int> &sum);
void GF_poly_prod(int p, int n, std::vector<int> &xtn, std::vector<int> p1, std::vector<int> p2,
                  std::vector<int> &prod);
int GF_poly2int(int p, int n, std::vector<int> &poly);

// Dumps the tables of a ready field on the console.
void GF_print(GF &gf);

// Writes every catalogue entry and xtnpt1, then sets GF_fields_are_set.
void GF_set_fields();

} // namespace galoisfield
} // namespace oalib

#endif
