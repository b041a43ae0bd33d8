// A Latin square of order 6 for the 36-run searches (search-36.cpp,
// search-36h.cpp), header-only.
#ifndef OALIB_SCRIPTS_LATIN6_H
#define OALIB_SCRIPTS_LATIN6_H

#include <algorithm>
#include <random>
#include <vector>

// Fills square with a Latin square drawn row by row from std::mt19937(seed):
// each row a random permutation avoiding the symbols of the columns above,
// redrawn until one fits (from the first row again after 100000 misses).
inline void drawLatinSquare6(unsigned seed, int square[6][6]) {
  constexpr int n = 6;
  std::mt19937 rng(seed);
  for (int r = 0; r < n;) {
    std::vector<int> row = {0, 1, 2, 3, 4, 5};
    bool ok = false;
    for (int tries = 0; tries < 100000 && !ok; ++tries) {
      std::shuffle(row.begin(), row.end(), rng);
      ok = true;
      for (int c = 0; c < n && ok; ++c)
        for (int i = 0; i < r && ok; ++i)
          ok = square[i][c] != row[c];
    }
    if (!ok) {
      r = 0;
      continue;
    }
    for (int c = 0; c < n; ++c)
      square[r][c] = row[c];
    ++r;
  }
}

#endif
