#include "construct/detail/williamson.h"

namespace oalib {
namespace oaconstruct {

namespace {

// First rows of A, B, C, D; row sums 7, 5, 3, 3 for n = 23 (49 + 25 + 9 + 9
// = 92), 9, 5, 3, 1 for n = 29 (81 + 25 + 9 + 1 = 116) and 9, 5, 5, 5 for
// n = 39 (81 + 25 + 25 + 25 = 156), up to sign.
const char *const order23[4] = {
    "+++-+-+-++-++-++-+-+-++",
    "+-----+++--++--+++-----",
    "+---++-+-++++++-+-++---",
    "+--++-++++----++++-++--",
};
const char *const order29[4] = {
    "+-+++-+++--+-++++-+--+++-+++-",
    "++--++-+-++++----++++-+-++--+",
    "+--+---+-+--++++++--+-+---+--",
    "+--++----+-++++++++-+----++--",
};

// Block (I, J) of the array is sign * X with X = A, B, C, D for index
// 0, 1, 2, 3; the sign is stored as a code (1 for minus).
const int blockMatrix[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
const int blockSign[4][4] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {1, 1, 0, 0}};

const char *const order39[4] = {
    "+---+---+-++-++----++----++-++-+---+---",
    "++--+++-+--++-+----------+-++--+-+++--+",
    "+-++------++--+-+-++++-+-+--++------++-",
    "+---+--++++----+-+-++-+-+----++++--+---",
};

} // namespace

const char *const *williamsonrows(int n) {
  switch (n) {
  case 23:
    return order23;
  case 29:
    return order29;
  case 39:
    return order39;
  default:
    return nullptr;
  }
}

bool williamsonorder(int N) { return N > 0 && N % 4 == 0 && williamsonrows(N / 4) != nullptr; }

void williamsonrow(int N, int i, int *out) {
  const int n = N / 4;
  const char *const *rows = williamsonrows(n);
  const int I = i / n, r = i % n;
  for (int J = 0; J < 4; ++J) {
    const char *x = rows[blockMatrix[I][J]];
    const int sign = blockSign[I][J];
    // circulant: entry (r, s) is x[(s - r) mod n]
    for (int s = 0; s < n; ++s)
      out[J * n + s] = (x[(s - r + n) % n] == '-') ^ sign;
  }
}

} // namespace oaconstruct
} // namespace oalib
