// The command line of the Goethals-Seidel searches (scripts/gs_search.h):
//   gs_search orbit n m             the orbit search, deterministic
//   gs_search group n m0 m1 m2 m3 [threads]   sequence k constant on the
//                                             orbits of <m_k>
//   gs_search anneal n seed [steps restarts temperature]
//   gs_search turyn n seed [steps temperature]   TT(n), then the quadruple
//                                                of length 3n - 1
// prints the quadruple found, one sequence per line, or exits 1.
// Build: g++ -O2 -std=c++17 -pthread -o gs_search scripts/gs_search.cpp
// The tabulated quadruples (src/construct/tabulated.cpp) come from
//   gs_search orbit 43 4; gs_search orbit 65 9; gs_search orbit 73 2;
//   gs_search turyn 16 1 (order 47); gs_search turyn 20 1 3000000 8 (order 59);
//   gs_search group n m0 m1 m2 m3 for n = 67, 93, 113, 119, 127, 133 with the
//   multipliers named in their sources
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gs_search.h"

int main(int argc, char **argv) {
  gssearch::Quadruple q;
  if (argc == 4 && std::string(argv[1]) == "orbit")
    q = gssearch::orbitSearch(std::atoi(argv[2]), std::atoi(argv[3]));
  else if ((argc == 7 || argc == 8) && std::string(argv[1]) == "group")
    q = gssearch::groupSearch(std::atoi(argv[2]),
                              {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])},
                              argc == 8 ? std::atoi(argv[7]) : 1);
  else if ((argc == 4 || argc == 7) && std::string(argv[1]) == "anneal")
    q = gssearch::anneal(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10),
                         argc == 7 ? std::atol(argv[4]) : 2000000L, argc == 7 ? std::atol(argv[5]) : 1000000L,
                         argc == 7 ? std::atof(argv[6]) : 24.0);
  else if ((argc == 4 || argc == 6) && std::string(argv[1]) == "turyn") {
    const gssearch::Quadruple tt =
        gssearch::turynSearch(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10),
                              argc == 6 ? std::atol(argv[4]) : 1000000L, argc == 6 ? std::atof(argv[5]) : 8.0);
    for (const std::string &x : tt)
      std::fprintf(stderr, "TT: %s\n", x.c_str());
    q = gssearch::fromTuryn(tt);
  } else {
    std::fprintf(stderr, "usage: gs_search orbit n m | group n m0 m1 m2 m3 [threads] | "
                         "anneal n seed [steps restarts temperature] | turyn n seed [steps temperature]\n");
    return 2;
  }
  if (q.empty() || !gssearch::pafSumsVanish(q))
    return 1;
  for (const std::string &x : q)
    std::printf("\"%s\",\n", x.c_str());
  return 0;
}
