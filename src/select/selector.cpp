/*
 * Answers a request for k factors at q levels with strength t by setting the registered
 * constructions against a level plan and building the winner. candidates() screens the request,
 * gathers the registry's offers, keeps those with enough columns and sorts them; choose() compares
 * the head of that list with the planner's run count; buildDesign() puts the result into the
 * caller's object. A failed search travels upward as text, and choose() throws it only when the
 * planner has no answer either.
 */
#include "select/selector.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/admission.h"
#include "construct/registry.h"
#include "galois/primes.h"
#include "select/planner.h"

namespace oalib {
namespace select {

namespace {

std::string counted(long long number, const char *word) {
  std::ostringstream text;
  text << number << " " << word << (number == 1 ? "" : "s");
  return text.str();
}

// Why no construction can serve k factors at q levels with strength t,
// whatever their column counts; empty when the constructions are worth a look.
std::string refusal(int k, int q, int t) {
  // The order of the tests decides which reason is reported: k, t and q are checked for range
  // before q is factored, and t > k comes last, so q = 6 with t > k is refused for its levels.
  std::ostringstream why;
  if (k < 1)
    why << "A design needs at least 1 factor; " << k << " factors were asked for.";
  else if (t < 1)
    why << "The strength must be at least 1; t = " << t << " was asked for.";
  else if (q < 2)
    why << "A factor needs at least 2 levels; q = " << q << " was asked for.";
  else {
    int p, n, isit;
    primes::primepow(q, &p, &n, &isit);
    if (!isit)
      why << q << " levels: " << q << " is not a prime power, so no Galois field GF(" << q << ") exists.";
    else if (!registry::fieldExists(p, n))
      why << q << " levels: GF(" << q << ") = GF(" << p << "^" << n
          << ") is not in the catalogue of Galois fields, so no construction works at " << q << " levels.";
    else if (t > k)
      why << "Strength " << t << " needs at least " << counted(t, "factor") << "; " << counted(k, "factor")
          << (k == 1 ? " was" : " were") << " asked for.";
  }
  return why.str();
}

// Every offer of every listed family at q levels and strength t for k
// factors, whatever its column count, with its runs within maxRuns.  q is a
// prime power p^n with a catalogued field and t >= 1.
std::vector<Candidate> reachable(int k, int q, int t, int maxRuns) {
  std::vector<Candidate> all;
  for (const registry::Family &family : registry::families()) {
    if (!family.listed)
      continue;
    for (int int1 : family.offers(q, t, k)) {
      // The run count stays in 64 bits until it has passed the maxRuns test; narrowing it earlier
      // could let an overflowed count through.
      const std::int64_t runs = family.runs(q, int1);
      // Every column count is below its run count, so both fit in an int.
      if (runs <= maxRuns)
        all.push_back({family.name, int1, static_cast<int>(runs), static_cast<int>(family.maxColumns(q, int1))});
    }
  }
  return all;
}

// Requires a name the registry knows, since the result of find is dereferenced unchecked;
// candidates made by reachable() meet this.
std::string describe(const Candidate &c) { return registry::describe(*registry::find(c.construction), c.int1); }

// Why no construction reaches k factors at q levels with strength t in at
// most maxRuns runs, given every construction that reaches q and t (all of
// them too narrow).
std::string unreachable(int k, int q, int t, int maxRuns, const std::vector<Candidate> &all) {
  std::ostringstream why;
  why << "No construction gives " << counted(k, "factor") << " at " << q << " levels with strength " << t;
  // Under a run limit the search is repeated without one, to tell "too many runs" from "too few
  // columns". If even that finds nothing wide enough, the call recurses once with INT_MAX, which
  // skips this branch and so ends.
  if (maxRuns < INT_MAX) {
    std::vector<Candidate> wide;
    const std::vector<Candidate> any = reachable(k, q, t, INT_MAX);
    std::copy_if(any.begin(), any.end(), std::back_inserter(wide),
                 [k](const Candidate &c) { return c.maxColumns >= k; });
    if (wide.empty())
      return unreachable(k, q, t, INT_MAX, any);
    const Candidate &fewest = *std::min_element(
        wide.begin(), wide.end(), [](const Candidate &a, const Candidate &b) { return a.runs < b.runs; });
    why << " in at most " << counted(maxRuns, "run") << ": the fewest runs are " << fewest.runs << ", from "
        << describe(fewest) << ".";
    return why.str();
  }
  why << ": ";
  const char *const tooMany = " runs, more than an int (2147483647) can count.";
  // all_of is true for an empty list, so this also holds when every offer was dropped for its run
  // count.
  const bool bushAlone =
      std::all_of(all.begin(), all.end(), [](const Candidate &c) { return c.construction == "busht"; });
  if (t > 2 && bushAlone) {
    why << "only " << registry::describe(*registry::find("busht"), t) << " reaches strength " << t;
    // With q = 4, t = 3 and k = 6 the limit is 5 columns, so width is the reason. When k is at
    // most q + 1, width cannot be the obstacle, which leaves the q^t runs. The sum is taken in 64
    // bits so that q + 1 cannot overflow.
    if (k > std::int64_t{q} + 1)
      why << ", and it has at most " << counted(std::int64_t{q} + 1, "column") << " at " << q << " levels.";
    else
      why << ", and it would have " << q << "^" << t << tooMany;
  } else if (all.empty())
    why << "the smallest, " << registry::describe(*registry::find("bose"), 0) << ", would have " << q << "^2"
        << tooMany;
  else {
    // The list is not empty here, so the iterator can be dereferenced; among equal widths the
    // first in registry order is named.
    const Candidate &widest = *std::max_element(
        all.begin(), all.end(), [](const Candidate &a, const Candidate &b) { return a.maxColumns < b.maxColumns; });
    why << "the most columns at " << q << " levels are " << widest.maxColumns << ", from " << describe(widest)
        << " (" << widest.runs << " runs).";
  }
  return why.str();
}

} // namespace

int strength(const Candidate &c) {
  const registry::Family *family = registry::find(c.construction);
  return family && family->listed ? family->strength(c.int1) : 0;
}

std::vector<Candidate> candidates(int k, int q, int t, std::string *reason, int maxRuns) {
  std::string why = refusal(k, q, t);
  std::vector<Candidate> list;
  if (why.empty()) {
    const std::vector<Candidate> all = reachable(k, q, t, maxRuns);
    std::copy_if(all.begin(), all.end(), std::back_inserter(list),
                 [k](const Candidate &c) { return c.maxColumns >= k; });
    // Each key is consulted only when the earlier ones tie, so a stronger array never displaces
    // one with fewer runs.
    std::sort(list.begin(), list.end(), [q](const Candidate &a, const Candidate &b) {
      if (a.runs != b.runs)
        return a.runs < b.runs;
      if (strength(a) != strength(b))
        return strength(a) > strength(b);
      const int rankA = registry::preference(*registry::find(a.construction), q);
      const int rankB = registry::preference(*registry::find(b.construction), q);
      if (rankA != rankB)
        return rankA < rankB;
      return a.int1 < b.int1;
    });
    if (list.empty())
      why = unreachable(k, q, t, maxRuns, all);
  }
  // A caller's old text is cleared on success, so a non-empty reason goes with an empty list.
  if (reason)
    *reason = list.empty() ? why : std::string();
  return list;
}

void build(COrthogonalArray &oa, const Candidate &c, int q, int ncol) {
  const registry::Family *family = registry::find(c.construction);
  if (!family || !family->listed)
    throw std::invalid_argument("No construction is called " + c.construction + ".");
  int n = 0;
  oa.build(*family, c.int1, q, ncol, &n);
}

Choice choose(int k, int q, int t, int maxRuns) {
  Choice choice;
  std::string reason;
  choice.candidates = candidates(k, q, t, &reason, maxRuns);
  // Requests out of range never reach the planner and keep the refusal's text. A q that is no
  // prime power does pass: for q = 6, k = 2, t = 2 there are no candidates, yet the full factorial
  // offers 36 runs.
  if (k >= 1 && q >= 2 && t >= 1 && t <= k) {
    const plan::NodePtr node = plan::planRequest({{q, k}}, t);
    // The comparison is strict, so at equal runs the registered construction wins. The maxRuns
    // test also makes the later cast of node->runs to int lossless.
    if (node && node->runs <= maxRuns &&
        (choice.candidates.empty() || node->runs < choice.candidates.front().runs)) {
      // Asked before the vector of k levels is allocated, so a huge k is refused instead of
      // exhausting memory.
      admitMemory(intBytes(static_cast<std::uint64_t>(k)), "The level list");
      choice.planned = true;
      choice.plan = LevelPlan{std::vector<int>(static_cast<std::size_t>(k), q), node->base, node->methods,
                              static_cast<int>(node->runs), t};
    }
  }
  if (choice.candidates.empty() && !choice.planned)
    throw std::runtime_error(reason);
  return choice;
}

Choice buildDesign(COrthogonalArray &oa, int k, int q, int t) {
  Choice choice = choose(k, q, t);
  // The plan must be tested first, because the candidate list may be non-empty even when a plan
  // with fewer runs has won. Past this branch the list has a front, since choose() throws when
  // neither answers.
  if (choice.planned) {
    LevelDesign made = designLevels(choice.plan.levels, t);
    oa.setDesign(std::move(made.design.A), q);
    return choice;
  }
  const Candidate &chosen = choice.candidates.front();
  if (k >= 2) {
    build(oa, chosen, q, k);
    return choice;
  }
  // The facade reads a request of one column as every column: build two and
  // keep the first.
  build(oa, chosen, q, 2);
  // A refers to the array held by oa, so its first column is copied out before setDesign replaces
  // that array.
  const matrix<int> &A = oa.getA();
  matrix<int> first(A.getRows(), 1);
  for (std::uint64_t i = 0; i < A.getRows(); ++i)
    first(i, 0) = A(i, 0);
  oa.setDesign(first, q);
  return choice;
}

} // namespace select
} // namespace oalib
