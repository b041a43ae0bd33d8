// COrthogonalArray: the design facade.  One object builds one design at a
// time: it bounds the column count, prepares GF(q), allocates the design,
// runs one construction and checks its status.  It also reports on the
// design it holds and randomizes its symbols from four seeds.
#ifndef OALIB_FACADE_CORTHOGONALARRAY_H
#define OALIB_FACADE_CORTHOGONALARRAY_H

#include <cstdint>
#include <string>

#include "base/matrix.h"
#include "galois/galoisfield.h"
#include "random/runif.h"

namespace oalib {

class COrthogonalArray {
public:
  // Construction operations; n receives the number of rows.
  void bose(int q, int ncol, int *n);
  void bush(int q, int ncol, int *n);
  void busht(int str, int q, int ncol, int *n);
  void bosebush(int q, int ncol, int *n);
  void bosebushl(int lambda, int q, int ncol, int *n);
  void addelkemp(int q, int ncol, int *n);
  void addelkemp3(int q, int ncol, int *n);
  void addelkempn(int akn, int q, int ncol, int *n);

  // Diagnostics of the design held.
  int oastr(bool verbose);
  bool oastr1(bool verbose);
  bool oastr2(bool verbose);
  bool oastr3(bool verbose);
  bool oastr4(bool verbose);
  int oaagree(bool verbose);
  int oatriple(bool verbose);

  // Relabels the symbols of every column by a permutation drawn from rng.
  void oarand(int is, int js, int ks, int ls);

  const matrix<int> &getA() const { return A; }
  const GF &getGF() const { return gf; }
  int getnrow() const { return nrow; }
  int getncol() const { return ncol; }
  int getq() const { return q; }

  // The shared steps of every construction operation.
  void createGaloisField(int q);
  void checkDesignMemory();
  int checkMaxColumns(int ncol, int bound);
  void checkResult(int status, int value, int *n);

  // Places a design made elsewhere (for example read from a file) in the
  // facade, so that the diagnostics and oarand can work on it.
  void setDesign(const matrix<int> &design, int q);

private:
  // Refuses a row count that does not fit in an int; formula names it in
  // the message ("q^str = 11^10").
  static int checkRowCount(std::int64_t rows, const std::string &formula);
  template <class Construction> void construct(int q, int k, int N, int *n, Construction construction);

  GF gf;
  matrix<int> A;
  int nrow = 0;
  int ncol = 0;
  int q = 0;
  RUnif rng;
};

} // namespace oalib

#endif
