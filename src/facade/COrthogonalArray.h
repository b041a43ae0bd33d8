// COrthogonalArray: the design facade.  One object builds one design at a
// time: it bounds the column count, prepares the field, allocates the design,
// runs one construction of the registry (construct/registry.h) and checks its
// status.  It also reports on the design it holds and randomizes its symbols
// from four seeds.
//
// Every construction operation below takes ncol, the columns asked for:
// ncol <= 1 (0, 1 or negative) means every column the construction gives,
// and ncol above that bound throws std::runtime_error "At most <bound>columns
// are possible for the design." (no space before "columns").  Then come the
// family's own parameter checks, the field lookup (its messages, such as
// "q=6 is not a prime power.\n", pass through) and the row count: a count
// beyond the int range throws std::runtime_error "The design would have
// <formula> rows, more than the largest int (2147483647) can count.", a field
// order beyond it "The field order <formula> = <order> is larger than the
// largest int (2147483647).".  Memory is admitted from the arguments alone
// (base/admission.h): after the field lookup's own errors, tables that
// cannot fit throw MemoryRefused "The field GF(<order>) needs <bytes> bytes
// of memory, more than the <available> bytes available." before the row
// count; after it, the tables, the N x k design and what expectAlongside
// declared are admitted together ("The design needs ...") before any of
// them is allocated.  Allocation failure throws std::bad_alloc (or
// std::runtime_error "Could not allocate array for the design memory."), a
// failed construction "Unable to construct design".  On success *n receives
// the rows N, and getA() holds the N x k design over 0 ... q-1; after a
// failure the facade holds no valid design and *n is unchanged.
#ifndef OALIB_FACADE_CORTHOGONALARRAY_H
#define OALIB_FACADE_CORTHOGONALARRAY_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "construct/registry.h"
#include "galois/galoisfield.h"
#include "random/runif.h"

namespace oalib {

class COrthogonalArray {
public:
  // Any registered family with its int1 (ignored by families without one);
  // the protocol above with the family's bound, checks, field and rows.  A
  // family of fixed levels (hadamard, foldover: 2) throws "The <name> design
  // has <levels> levels; q = <q> was asked for." for another q, first.
  void build(const registry::Family &family, int int1, int q, int ncol, int *n);
  // The same by name; an unknown name throws std::invalid_argument "No
  // construction is called <name>.".
  void build(const std::string &name, int int1, int q, int ncol, int *n);

  // Bose's OA(q^2, q+1, q, 2).  Throws as stated above; prints nothing.
  void bose(int q, int ncol, int *n);
  // Bush's OA(q^3, q+1, q, 3).  Prints Bush's warning for 3 > q (q = 2) and goes on.
  void bush(int q, int ncol, int *n);
  // Bush's OA(q^str, q+1, q, str); str < 2 throws "Bush designs not provided
  // for strength < 2" (after the column bound).  Prints the warning for str > q.
  void busht(int str, int q, int ncol, int *n);
  // Bose and Bush's OA(2q^2, 2q, q, 2) over GF(2q); an odd q throws "This
  // implementation of Bose-Bush only works for a number of levels equal to a
  // power of 2" before the column bound.  Prints nothing.
  void bosebush(int q, int ncol, int *n);
  // Bose and Bush's OA(lambda*q^2, lambda*q, q, 2) over GF(lambda*q); lambda
  // and q not powers of one prime throw (after the column bound).  Prints
  // nothing: the bound lambda*q keeps the construction's warned extra column
  // out of reach.
  void bosebushl(int lambda, int q, int ncol, int *n);
  // Addelman and Kempthorne's OA(2q^2, 2q+1, q, 2), q odd, 2 or 4.  Prints
  // the warning of the defective column set at 2q + 1 columns and goes on.
  void addelkemp(int q, int ncol, int *n);
  // Addelman and Kempthorne's OA(2q^3, 2q^2+2q+1, q, 2), q odd, 2 or 4.  Prints nothing.
  void addelkemp3(int q, int ncol, int *n);
  // Addelman and Kempthorne's OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2); q = 1
  // throws "Field with 1 element was requested. \n" before the column bound.
  // Prints nothing.
  void addelkempn(int akn, int q, int ncol, int *n);
  // Rao's OA(q^n, (q^n-1)/(q-1), q, 2); n < 2 throws "The Rao-Hamming design
  // requires n >= 2; had n = <n>." after the column bound.  *rows receives
  // q^n.  None of the five operations below prints.
  void raohamming(int n, int q, int ncol, int *rows);
  // The Plackett-Burman OA(N, N-1, 2, 2) from a Hadamard matrix of order N;
  // an order the Hadamard constructions do not reach throws after the column
  // bound (oaconstruct::hadamardcheck's text).  *rows receives N.
  void hadamard(int N, int ncol, int *rows);
  // The foldover OA(2N, N, 2, 3) of a Hadamard matrix of order N; orders as
  // for hadamard (oaconstruct::foldovercheck's text).  *rows receives 2N.
  void foldover(int N, int ncol, int *rows);
  // Bush's OA(q^3, q+2, q, 3) for q a power of 2; another q throws "The
  // extended Bush design requires that q be a power of 2; had q = <q>."
  // after the column bound.  *rows receives q^3.
  void bushext(int q, int ncol, int *rows);
  // Bose and Bush's OA(rq, r+1, q, 2) from a difference scheme D(r, r, q),
  // its block index modulo q as the last column; an (r, q) without a known
  // scheme throws "The difference scheme design needs a D(r, r, q) known
  // here: ..." after the column bound.  *rows receives rq.
  void diffscheme(int r, int q, int ncol, int *rows);
  // The linear OA(q^m, k, q, t) of construct/linear.h with tm = 100 t + m;
  // a tm out of range, or q without a field, throws before the column
  // bound.  *rows receives q^m.
  void linear(int tm, int q, int ncol, int *rows);
  // The Nordstrom-Robinson OA(256, 16, 2, 5) (construct/nordstrom.h).
  // *rows receives 256.
  void nordstrom(int ncol, int *rows);
  // OA(q^2, k, q, 2) of index one, k - 2 mutually orthogonal Latin squares
  // of order q (construct/mols.h: Bose's plane at a prime power, a MacNeish
  // product elsewhere); q < 2 throws "The Latin-square design needs q >= 2;
  // had q = <q>." before the column bound.  *rows receives q^2.
  void mols(int q, int ncol, int *rows);

  // Diagnostics of the design held; defined in facade/diagnostics.cpp.
  // None throws.
  // The highest strength the design has over q symbols, or -1 when a symbol
  // lies outside 0 ... q-1; always prints the level-by-level report, and
  // when verbose the closing summary line.
  int oastr(bool verbose);
  // Whether the design has strength 1 (2, 3, 4); prints the check's report when verbose.
  bool oastr1(bool verbose);
  bool oastr2(bool verbose);
  bool oastr3(bool verbose);
  bool oastr4(bool verbose);
  // The most columns in which two distinct rows agree; prints each new maximum and the summary when verbose.
  int oaagree(bool verbose);
  // The column triples that repeat a combination in two distinct rows; prints each and the count when verbose.
  int oatriple(bool verbose);

  // Relabels the symbols of every column by a permutation of 0 ... q-1 drawn
  // from the facade's four-seed generator seeded with (is, js, ks, ls);
  // defined in facade/oarand.cpp.  A seed set the generator rejects prints
  // its message and keeps the previous seeds.  A symbol outside 0 ... q-1
  // throws std::runtime_error naming it, q < 0 std::bad_alloc, both before
  // the design changes.
  void oarand(int is, int js, int ks, int ls);
  // The same for mixed levels: column c by a permutation of 0 ...
  // levels[c]-1, with one level per column of the design held (otherwise
  // std::invalid_argument); equal levels q draw as oarand above.  A symbol
  // outside its column's range throws std::runtime_error naming it.
  void oarand(const std::vector<int> &levels, int is, int js, int ks, int ls);

  // Declares what the caller will allocate while the design is held, for the
  // admission of every later construction operation: bytesPerCell for each
  // cell of the design (an R copy: sizeof(int)) plus bytes.  Throws nothing.
  void expectAlongside(std::uint64_t bytesPerCell, std::uint64_t bytes);

  // The design, its field and sizes after the last successful construction.
  const matrix<int> &getA() const { return A; }
  const GF &getGF() const { return gf; }
  int getnrow() const { return nrow; }
  int getncol() const { return ncol; }
  int getq() const { return q; }

  // Places a design made elsewhere (for example read from a file) in the
  // facade, so that the diagnostics and oarand can work on it; a design
  // handed over as an rvalue is moved in, not copied.
  void setDesign(matrix<int> design, int q);

private:
  // The shared steps of every construction operation, reached by the tests
  // through FacadeTestAccess (defined in the tests only).
  friend struct FacadeTestAccess;
  // Fills gf with GF(q); throws the lookup's std::runtime_error.
  void createGaloisField(int q);
  // Throws std::runtime_error "Could not allocate array for the design memory." when A holds no element.
  void checkDesignMemory();
  // bound for ncol <= 1, ncol for 2 <= ncol <= bound; otherwise throws "At most <bound>columns are possible for the design.".
  int checkMaxColumns(int ncol, int bound);
  // Stores value into *n for a nonzero status; status 0 throws "Unable to construct design".
  void checkResult(int status, int value, int *n);
  // Refuses a row count that does not fit in an int; formula names it in
  // the message ("q^str = 11^10").
  static int checkRowCount(std::int64_t rows, const std::string &formula);
  template <class Construction> void construct(int q, int k, int N, int *n, Construction construction);
  // Makes the design all zeros at its size, from fresh zero pages: a pass
  // over gigabytes would take seconds without a poll.
  void zeroDesign();

  GF gf;
  matrix<int> A;
  int nrow = 0;
  int ncol = 0;
  int q = 0;
  RUnif rng;
  std::uint64_t alongsidePerCell = 0;
  std::uint64_t alongsideBytes = 0;
};

} // namespace oalib

#endif
