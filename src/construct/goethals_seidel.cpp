#include "construct/detail/goethals_seidel.h"

#include "construct/tabulated.h"

namespace oalib {
namespace oaconstruct {

namespace {

const tabulated::Table *quadruple(int N) {
  if (N <= 0 || N % 4 != 0)
    return nullptr;
  return tabulated::find(tabulated::Kind::goethalsSeidel, 4, N / 4, 2);
}

// How block (I, J) reads its circulant X (first row x): entry (r, s) of X is
// x[s - r], of XR x[-1 - r - s], of X'R x[r + s + 1] (indices mod n).
enum class Form { plain, reversed, transposedReversed };

struct Block {
  int matrix; // 0 ... 3 for A, B, C, D
  Form form;
  int sign; // code: 1 for minus
};

const Block blocks[4][4] = {
    {{0, Form::plain, 0}, {1, Form::reversed, 0}, {2, Form::reversed, 0}, {3, Form::reversed, 0}},
    {{1, Form::reversed, 1}, {0, Form::plain, 0}, {3, Form::transposedReversed, 0}, {2, Form::transposedReversed, 1}},
    {{2, Form::reversed, 1}, {3, Form::transposedReversed, 1}, {0, Form::plain, 0}, {1, Form::transposedReversed, 0}},
    {{3, Form::reversed, 1}, {2, Form::transposedReversed, 0}, {1, Form::transposedReversed, 1}, {0, Form::plain, 0}},
};

} // namespace

bool goethalsseidelorder(int N) { return quadruple(N) != nullptr; }

void goethalsseidelrow(int N, int i, int *out) {
  const tabulated::Table &t = *quadruple(N);
  const int n = t.cols;
  const int I = i / n, r = i % n;
  for (int J = 0; J < 4; ++J) {
    const Block &b = blocks[I][J];
    const int *x = t.entries + static_cast<long>(b.matrix) * n;
    int *block = out + J * n;
    for (int s = 0; s < n; ++s) {
      int index = 0;
      switch (b.form) {
      case Form::plain:
        index = s - r;
        break;
      case Form::reversed:
        index = -1 - r - s;
        break;
      case Form::transposedReversed:
        index = r + s + 1;
        break;
      }
      index %= n;
      if (index < 0)
        index += n;
      block[s] = x[index] ^ b.sign;
    }
  }
}

} // namespace oaconstruct
} // namespace oalib
