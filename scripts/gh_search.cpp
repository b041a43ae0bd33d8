// The command line of the search for cocyclic generalized Hadamard
// matrices GH(n, EA(4)) (scripts/gh_search.h):
//   gh_search GROUP    prints the D(n, n, 4) found over the group, one row a
//                      line, or exits 1 when the group carries none
//   gh_search list     the names of the groups
// Build: g++ -O2 -std=c++17 -o gh_search scripts/gh_search.cpp
// The tabulated D(24, 24, 4) (src/construct/tabulated.cpp) comes from
// gh_search Z2xZ2xS3 (0.1 s).  No other group of order 24 carries such a
// pair (each searched to the end, seconds each), nor any group of order 28
// (no cocyclic D(28, 28, 4)).
#include <cstdio>
#include <string>

#include "gh_search.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gh_search GROUP | list\n");
    return 2;
  }
  const std::string want = argv[1];
  if (want == "list") {
    for (const ghsearch::Named &g : ghsearch::groups())
      std::printf("%s\n", g.name);
    return 0;
  }
  const ghsearch::Table G = ghsearch::group(want);
  if (G.empty()) {
    std::fprintf(stderr, "gh_search: no group named %s\n", want.c_str());
    return 2;
  }
  const std::vector<std::vector<int>> D = ghsearch::cocyclicScheme(G);
  if (D.empty())
    return 1;
  for (const std::vector<int> &row : D) {
    std::printf("{");
    for (std::size_t c = 0; c < row.size(); ++c)
      std::printf("%d%s", row[c], c + 1 < row.size() ? ", " : "");
    std::printf("},\n");
  }
  return 0;
}
