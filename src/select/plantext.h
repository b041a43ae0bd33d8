// The sentences of a level plan: the bases, the methods applied to them and
// the refusal when no plan exists.  Every text the planner shows is formed
// here; they throw only std::bad_alloc.
#ifndef OALIB_SELECT_PLANTEXT_H
#define OALIB_SELECT_PLANTEXT_H

#include <cstdint>
#include <string>
#include <vector>

namespace oalib {
namespace select {
namespace text {

std::string str(std::int64_t n);

// "base; method; method": a plan on one line, as nested plans show it.
std::string summary(const std::string &base, const std::vector<std::string> &methods);

// Bases.
std::string fullFactorial(const std::string &levels);                 // "full factorial 2^1 3^2"
std::string registered(const std::string &described, std::int64_t q); // "<describe>, q = 4"
std::string halves(const std::string &registered);                     // AK with its halves as a column
std::string halvesMerged(const std::string &registered, std::int64_t q);
std::string fieldScheme(std::int64_t Q, std::int64_t q);
std::string searchedScheme(int r, int q);
std::string kroneckerScheme(int base, int r); // D(base, base, 3) + D(3, 3, 3) = D(r, r, 3)
std::string zeroColumnScheme(int N, const std::string &described);
std::string groupedPlackettBurman(int runs, int groups, std::size_t columns);
// "direct product of [a] and [b]" with kind "direct product of " or "level product of ".
std::string product(const char *kind, const std::vector<std::string> &parts);

// Methods.
std::string expanded(std::int64_t x, int simple, std::int64_t g, int p);
std::string blockExpanded(int special, std::int64_t innerRuns, const std::string &inner);
std::string collapsed(std::int64_t columns);
std::string primePartsMerged();
std::string splitFactors(int split, int p);

// The refusal of a list with no plan in the int range (full: the runs of its
// full factorial, saturated at INT64_MAX).
std::string noPlan(const std::string &levels, int t, std::int64_t full);

} // namespace text
} // namespace select
} // namespace oalib

#endif
