/*
 * Forms plan phrases by joining the arguments into fixed wording; no number is checked, so callers
 * must pass values that agree with each other. Phrases nest: some functions take text already
 * formed, such as a described construction or an inner plan, and extend it. Base and method
 * phrases carry no final period or line break, which lets summary() chain them with semicolons.
 */
#include "select/plantext.h"

#include <cstdint>
#include <sstream>


namespace oalib {
namespace select {
namespace text {

std::string str(std::int64_t n) { return std::to_string(n); }

// A base with no methods comes back unchanged, without a trailing semicolon.
std::string summary(const std::string &base, const std::vector<std::string> &methods) {
  std::string text = base;
  for (const std::string &m : methods)
    text += "; " + m;
  return text;
}

std::string fullFactorial(const std::string &levels) { return "full factorial " + levels; }

std::string registered(const std::string &described, std::int64_t q) { return described + ", q = " + str(q); }

std::string halves(const std::string &registered) { return registered + ", its two halves as one more column"; }

std::string halvesMerged(const std::string &registered, std::int64_t q) {
  return registered + ", its two halves as one more column, merged with x0 into one of " + str(2 * q) + " levels";
}

std::string fieldScheme(std::int64_t Q, std::int64_t q) {
  return "the field scheme D(" + str(Q) + ", " + str(Q) + ", " + str(q) + ") of GF(" + str(Q) + ") developed, its " +
         str(Q) + " blocks as one more column";
}

std::string searchedScheme(int r, int q) {
  return "D(" + str(r) + ", " + str(r) + ", " + str(q) + ") developed, its " + str(r) + " blocks as one more column";
}

// Base 12 with r = 36 names both D(12, 12, 3) and the resulting D(36, 36, 3); with base equal to r
// the scheme is named alone. The comma ending the longer name closes the aside before "developed".
std::string kroneckerScheme(int base, int r) {
  std::string name = "D(" + str(base) + ", " + str(base) + ", 3)";
  if (base != r)
    name = "the Kronecker sum of " + name + " and D(3, 3, 3), D(" + str(r) + ", " + str(r) + ", 3),";
  return name + " developed, its " + str(r) + " blocks as one more column";
}

std::string zeroColumnScheme(int N, const std::string &described) {
  return "the scheme D(" + str(N) + ", " + str(N) + ", 2) of a zero column and " + described + ", developed, its " +
         str(N) + " blocks as one more column";
}

// The group size is an integer quotient, so groups must divide runs: 12 runs in 3 groups read as
// groups of 4.
std::string groupedPlackettBurman(int runs, int groups, std::size_t columns) {
  return "Plackett and Burman's OA(" + str(runs) + ", " + str(runs - 1) + ", 2, 2), its runs in " + str(groups) +
         " groups of " + str(runs / groups) + " balancing " + str(static_cast<std::int64_t>(columns)) +
         " columns, the groups as one more column";
}

// kind is joined directly to the first bracket, so it must end in a space. The brackets keep a
// part that is itself a chain of methods apart from its neighbours.
std::string product(const char *kind, const std::vector<std::string> &parts) {
  std::string base = kind;
  for (std::size_t i = 0; i < parts.size(); ++i)
    base += (i ? " and " : "") + std::string("[") + parts[i] + "]";
  return base;
}

// The level count simple is also the run count of the saturated array, one run for each level
// replaced: a 4-level column becomes 3 2-level columns by OA(4, 3, 2, 2).
std::string expanded(std::int64_t x, int simple, std::int64_t g, int p) {
  return str(x) + " of the " + str(simple) + "-level columns each expanded into " + str(g) + " " + str(p) +
         "-level columns by the saturated OA(" + str(simple) + ", " + str(g) + ", " + str(p) + ", 2)";
}

// Collapsing is mentioned only when the inner design has fewer runs than the column has levels: 12
// levels with 6 inner runs are first collapsed to 6, while 12 inner runs need no collapse.
std::string blockExpanded(int special, std::int64_t innerRuns, const std::string &inner) {
  return "the column of " + str(special) + " levels " +
         (innerRuns < special ? "collapsed to " + str(innerRuns) + " levels and " : "") + "expanded by " + inner;
}

std::string collapsed(std::int64_t columns) {
  return str(columns) + (columns == 1 ? " column" : " columns") + " collapsed to the levels asked for";
}

std::string primePartsMerged() { return "the prime-power columns of each factor merged into one column"; }

std::string splitFactors(int split, int p) {
  return str(split) + (split == 1 ? " factor" : " factors") + " split into " + str(p) +
         "-power and other parts, the two columns of each merged into one";
}

// A full value of INT64_MAX marks saturation, so it is worded as "more than" that number instead
// of as an exact count. The closing reason follows t, since above strength 2 fewer methods apply.
std::string noPlan(const std::string &levels, int t, std::int64_t full) {
  std::ostringstream why;
  why << "No design reaches the levels " << levels << " with strength " << t
      << " in at most 2147483647 runs: the smallest full factorial has "
      << (full == INT64_MAX ? std::string("more than 9223372036854775807") : str(full))
      << " runs, and no construction or method gives fewer ("
      << (t > 2 ? "strength " + str(t) + " is kept only by the constructions of that strength, collapsing and products"
                : "the symmetric constructions, block columns, difference schemes, expansions and products were tried")
      << ").";
  return why.str();
}

} // namespace text
} // namespace select
} // namespace oalib
