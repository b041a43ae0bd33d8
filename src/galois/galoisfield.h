// Tabulated Galois fields GF(q), q = p^n.  Element codes are the base-p digits
// of an element's polynomial, constant term least significant; 0 is the zero,
// 1 the one, and -1 the only marker (no reciprocal, not a square).
//
// Threads: GF_getfield and GF_set_fields may be called from any number of
// threads at once (the catalogue is filled once, under a lock; see
// catalogue.h); GF_ready, the polynomial functions and GF_print touch only
// their arguments, so they may run concurrently on distinct GF records.  A
// ready GF may be read by many threads at once.
#ifndef OALIB_GALOIS_GALOISFIELD_H
#define OALIB_GALOIS_GALOISFIELD_H

#include <cstdint>
#include <vector>

#include "base/matrix.h"
#include "galois/catalogue.h"

namespace oalib {

// A field as filled by GF_ready (empty before); every code below lies in
// 0 ... q-1 unless it is the marker -1.
struct GF {
  int n = 0; // degree
  int p = 0; // characteristic, a prime
  int q = 0; // order p^n
  std::vector<int> xtn;         // x^n = xtn[0] + xtn[1] x + ... + xtn[n-1] x^(n-1), each in 0 ... p-1
  std::vector<int> reciprocals; // reciprocals[a] = code of 1/a; reciprocals[0] = -1
  std::vector<int> negatives;   // negatives[a] = code of -a; negatives[0] = 0
  std::vector<int> squareRoots; // squareRoots[a] = largest code b with b*b = a; -1 if a is no square
  matrix<int> addition;         // addition(a, b) = code of a + b (q x q); p = 2: a ^ b
  matrix<int> multiplication;   // multiplication(a, b) = code of a*b (q x q)
  matrix<int> coefficients;     // coefficients(a, k) = coefficient of x^k in a = k-th base-p digit of a (q x n)
};

namespace galoisfield {

// Fills gf with GF(q) from the catalogue (filling the catalogue first if
// GF_fields_are_set is 0) and returns 1.  Throws std::runtime_error, in this
// order: "Field must have positive number of elements.\n" (q < 1), "Field
// with 1 element was requested. \n", "q=... is not a prime power.\n",
// "GF(q) = GF(p^n) is not\nincluded in this program. ..." (no entry), then
// what GF_ready throws (MemoryRefused first, before any table is made, when
// the tables cannot fit).  Prints nothing on the first use.  Polls
// pollCancel while the tables are filled (Cancelled: gf then partly filled).
int GF_getfield(int q, GF &gf);

// The checks of GF_getfield alone, in its order and with its messages
// (filling the catalogue first if need be): returns 1 when GF(q) can be
// looked up, without building any table.
int GF_catalogued(int q);

// The bytes GF_ready uses for GF(q): the q x q addition and multiplication
// tables, the q x n coefficients, the three vectors of q codes, xtn and the
// 4q ints of powers and logarithms while the tables are filled; n is the
// degree of q when q is a prime power, else the largest n with 2^n <= q.
// Saturates at 2^64 - 1; 0 for q < 1.  Throws nothing.
std::uint64_t GF_tableBytes(std::int64_t q);

// Builds every table of GF(p^n) taken modulo x^n - a(n-1) x^(n-1) - ... - a0
// into gf (replacing what it held) and returns 1.  Needs p >= 2, n >= 1,
// p^n below 2^31 and n coefficients in 0 ... p-1, else std::runtime_error
// "GF_ready needs ..."; then refuses tables that do not fit with
// MemoryRefused (base/admission.h) "The field GF(q) needs ... bytes of
// memory, more than the ... bytes available.", gf untouched; a polynomial
// that defines no field throws "There is something wrong with the Galois
// field\nused for q=....  Element ...has no reciprocal.\n" (gf then partly
// filled); Cancelled when the poll says stop.  Prints nothing.
int GF_ready(GF &gf, int p, int n, std::vector<int> &xtn);

// sum[0 ... n-1] = (p1[i] + p2[i]) mod p; throws std::runtime_error
// "GF_poly_sum needs p >= 1, n >= 1 and n coefficients per polynomial; ..."
// when p < 1, n < 1 or a vector is shorter than n.
void GF_poly_sum(int p, int n, std::vector<int> p1, std::vector<int> p2, std::vector<int> &sum);
// prod[0 ... n-1] = p1 * p2 reduced by x^n = sum xtn[k] x^k, every
// coefficient in 0 ... p-1 (as reduction at the end would give); throws as
// GF_poly_sum does, naming GF_poly_prod.
void GF_poly_prod(int p, int n, std::vector<int> &xtn, std::vector<int> p1, std::vector<int> p2,
                  std::vector<int> &prod);
// The code poly[0] + poly[1] p + ... + poly[n-1] p^(n-1); throws as
// GF_poly_sum does, naming GF_poly2int, and std::overflow_error
// "GF_poly2int: the code does not fit in an int." beyond the int range.
int GF_poly2int(int p, int n, std::vector<int> &poly);

// Prints the tables of a ready field: "Warning q=... will overflow print
// field.\n" first when q > 999, then the coefficients, the addition and
// multiplication tables, reciprocals, negatives and square roots.
void GF_print(GF &gf);

// Writes every catalogue entry and xtnpt1, then sets GF_fields_are_set to 1;
// prints "Warning: Fields being re-initialized.  Possible memory waste.\n"
// first when the flag was already 1.  Throws only std::bad_alloc (the flag
// then stays 0).
void GF_set_fields();

} // namespace galoisfield
} // namespace oalib

#endif
