// A program built against an installed oalib: the Bose array OA(9, 4, 3, 2)
// through the object interface, printed as CSV and checked by counting
// every pair of symbols in every pair of columns (each must appear once).
#include <cstdio>

#include "oalib.h"

int main() {
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.bose(3, 4, &n);
  const oalib::matrix<int> &A = oa.getA();
  if (n != 9 || A.getRows() != 9 || A.getCols() != 4) {
    std::fprintf(stderr, "expected 9 x 4, got n = %d\n", n);
    return 1;
  }
  for (int i = 0; i < 9; ++i)
    std::printf("%d,%d,%d,%d\n", A(i, 0), A(i, 1), A(i, 2), A(i, 3));
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) {
      int seen[3][3] = {};
      for (int i = 0; i < 9; ++i) {
        const int x = A(i, a), y = A(i, b);
        if (x < 0 || x > 2 || y < 0 || y > 2) {
          std::fprintf(stderr, "symbol out of 0..2 in row %d\n", i);
          return 1;
        }
        ++seen[x][y];
      }
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
          if (seen[x][y] != 1) {
            std::fprintf(stderr, "columns %d, %d show (%d, %d) %d times\n", a, b, x, y, seen[x][y]);
            return 1;
          }
    }
  std::printf("OA(9, 4, 3, 2)\n");
  return 0;
}
