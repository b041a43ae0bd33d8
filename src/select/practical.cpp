#include "select/practical.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/console.h"
#include "construct/registry.h"
#include "facade/COrthogonalArray.h"
#include "base/saturate.h"
#include "strength/mixed.h"

namespace oalib {
namespace select {

namespace {

using mixed::MixedArray;

std::string str(std::int64_t n) { return std::to_string(n); }

// The most columns an array tried keeps (beyond them a construction's
// columns are left out of the choice), and the most cells.
constexpr int kPoolColumns = 255;
constexpr std::int64_t kPoolCells = std::int64_t{1} << 22;

// An array tried for the request: its columns, and how it is made.
struct Pool {
  MixedArray array;
  std::string base;
  std::vector<std::string> methods;
  Candidate candidate{}; // for the constructions of equal levels
};

// The factors asked for, and the columns of the pool chosen for them.
struct Chosen {
  Pool pool;
  ColumnChoice choice;
};

std::string levelWords(const std::vector<int> &levels, int t) {
  return mixed::levelText(levels) + " with strength " + str(t);
}

// "the nearest run counts that work are a and b" from the run counts
// reached (every multiple of them works too).
std::string nearest(const std::set<std::int64_t> &reached, std::int64_t runs) {
  std::int64_t below = 0, above = INT64_MAX;
  for (std::int64_t n : reached) {
    if (n <= 0)
      continue;
    if (n < runs)
      below = std::max(below, runs / n * n);
    above = std::min(above, (runs + n - 1) / n * n);
  }
  if (above == INT64_MAX)
    return "no run count within the int range works.";
  if (below == 0)
    return "the nearest run count that works is " + str(above) + ".";
  return "the nearest run counts that work are " + str(below) + " and " + str(above) + ".";
}

// The plan's run count, 0 when the planner finds none.
std::int64_t planRuns(const std::vector<int> &levels, int t) {
  try {
    return planLevels(levels, t).runs;
  } catch (const std::runtime_error &) {
    return 0;
  }
}

// The request grown by more factors of each level it has (the largest
// levels first, or the smallest, then once more), as many as keep at most
// `runs` runs; the largest request met of exactly `runs` runs, or empty.
// seen collects the run counts met.
std::vector<int> grow(const std::vector<int> &levels, int t, std::int64_t runs, bool largestFirst,
                      std::set<std::int64_t> &seen) {
  std::vector<int> distinct(levels.begin(), levels.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (largestFirst)
    std::reverse(distinct.begin(), distinct.end());
  std::vector<int> current = levels, atRuns;
  const auto grown = [&current](int s, std::int64_t n) {
    std::vector<int> r = current;
    r.insert(r.end(), static_cast<std::size_t>(n), s);
    return r;
  };
  const auto fits = [&](const std::vector<int> &r) {
    const std::int64_t n = planRuns(r, t);
    if (n > 0)
      seen.insert(n);
    if (n == runs && r.size() > atRuns.size())
      atRuns = r;
    return n > 0 && n <= runs;
  };
  if (!fits(current))
    return atRuns;
  for (int round = 0; round < 2; ++round)
    for (int s : distinct) {
      // Doubling, then halving the step, within kPoolColumns columns.
      std::int64_t ok = 0, step = 1;
      // Every column set of strength t is counted when the pool is verified.
      const std::int64_t room = (t <= 2 ? kPoolColumns : 63) - static_cast<std::int64_t>(current.size());
      while (ok + step <= room && fits(grown(s, ok + step))) {
        ok += step;
        step *= 2;
      }
      for (step /= 2; step >= 1; step /= 2)
        if (ok + step <= room && fits(grown(s, ok + step)))
          ok += step;
      current = grown(s, ok);
    }
  return atRuns;
}

MixedArray replicated(const MixedArray &m, int copies) {
  if (copies == 1)
    return m;
  const std::uint64_t n = m.A.getRows(), k = m.A.getCols();
  MixedArray out{matrix<int>(n * static_cast<std::uint64_t>(copies), k), m.levels};
  for (int c = 0; c < copies; ++c)
    for (std::uint64_t r = 0; r < n; ++r)
      for (std::uint64_t j = 0; j < k; ++j)
        out.A(static_cast<std::uint64_t>(c) * n + r, j) = m.A(r, j);
  return out;
}

// Collects the console text of a construction, so that a warning about a
// column the choice may leave out is not printed.
std::string *heldText = nullptr;
void holdText(const char *text) {
  if (heldText)
    *heldText += text;
}

// The array of c with its columns (all of them up to kPoolColumns, one
// fewer when the last one draws a warning and k does not need it; with
// exactly k for Aberration::none).  Its warnings are printed.
MixedArray buildCandidate(const Candidate &c, int q, int k, bool allColumns) {
  const std::int64_t wide = std::min<std::int64_t>(kPoolColumns, kPoolCells / c.runs);
  int ncol = allColumns ? static_cast<int>(std::min<std::int64_t>(c.maxColumns, std::max<std::int64_t>(k, wide))) : k;
  std::string text;
  COrthogonalArray oa;
  for (;;) {
    text.clear();
    heldText = &text;
    const ConsoleSink previous = setConsoleSink(holdText);
    try {
      build(oa, c, q, std::max(ncol, 2));
    } catch (...) {
      setConsoleSink(previous);
      heldText = nullptr;
      throw;
    }
    setConsoleSink(previous);
    heldText = nullptr;
    if (text.empty() || ncol <= k)
      break;
    --ncol; // the warning belongs to the last column: try without it
  }
  if (!text.empty())
    oaprintf("%s", text.c_str());
  MixedArray m = mixed::symmetric(oa.getA(), q);
  if (static_cast<int>(m.levels.size()) > ncol) {
    std::vector<int> keep(static_cast<std::size_t>(ncol));
    for (int j = 0; j < ncol; ++j)
      keep[static_cast<std::size_t>(j)] = j;
    m = mixed::selectColumns(m, keep);
  }
  return m;
}

std::string columnsText(const ColumnChoice &c, Aberration aberration) {
  if (c.words.empty())
    return aberration == Aberration::least ? "least aberration (every choice alike at this strength)"
                                           : "the first that serve the factors";
  if (aberration == Aberration::none)
    return "the first that serve the factors, " + patternText(c);
  return "least aberration " + patternText(c) + (c.exact ? " (exact)" : " (best found)");
}

// Every construction for at least k factors at q levels with strength t in
// at most maxRuns runs, with every extra integer a wider request offers too
// (candidates() offers the smallest that fits), sorted as candidates() sorts.
std::vector<Candidate> everyCandidate(int k, int q, int t, int maxRuns) {
  std::vector<Candidate> all;
  // Strength 2 or more holds at most (N - 1) / (q - 1) columns.
  const std::int64_t widest = std::min<std::int64_t>(std::int64_t{k} + 4096, std::max<std::int64_t>(k, (maxRuns - 1) / std::max(1, q - 1)));
  for (std::int64_t kk = k; kk <= widest; ++kk)
    for (const Candidate &c : candidates(static_cast<int>(kk), q, t, nullptr, maxRuns))
      if (std::none_of(all.begin(), all.end(), [&c](const Candidate &a) {
            return a.construction == c.construction && a.int1 == c.int1;
          }))
        all.push_back(c);
  std::stable_sort(all.begin(), all.end(), [](const Candidate &a, const Candidate &b) { return a.runs < b.runs; });
  return all;
}

ColumnChoice chooseIn(const MixedArray &pool, const std::vector<int> &levels, int t, Aberration aberration,
                      const ColumnChoice *bound) {
  return aberration == Aberration::least ? leastAberration(pool, levels, t, bound) : firstColumns(pool, levels, t);
}

// The best of the pools at exactly `runs` runs for levels; false when none reaches them.
bool bestAt(const std::vector<int> &levels, int t, std::int64_t runs, Aberration aberration,
            std::set<std::int64_t> &seen, Chosen &out) {
  bool found = false, exact = true;
  int fullRank = -1; // a pool of all PG(m - 1, 2), searched
  const auto consider = [&](Pool pool) {
    bool full = false;
    const int rank = regularRank(pool.array, &full);
    if (rank >= 0 && rank == fullRank)
      return; // its columns are among those searched
    ColumnChoice c = chooseIn(pool.array, levels, t, aberration, found ? &out.choice : nullptr);
    exact = exact && c.exact;
    if (!found || lessAberration(c, out.choice)) {
      out = Chosen{std::move(pool), std::move(c)};
      found = true;
    }
    out.choice.exact = exact;
    if (full)
      fullRank = rank;
  };
  const std::int64_t fewest = planRuns(levels, t);
  if (fewest > 0)
    seen.insert(fewest);
  if (fewest == runs) {
    LevelDesign d = designLevels(levels, t);
    consider(Pool{std::move(d.design), d.plan.base, d.plan.methods, {}});
    if (aberration == Aberration::none)
      return true;
  }
  std::vector<std::vector<int>> grown;
  for (bool largestFirst : {true, false}) {
    std::vector<int> wide = grow(levels, t, runs, largestFirst, seen);
    // A wider array is built only while it stays small.
    if (wide.size() > levels.size() && mulSaturated(runs, static_cast<std::int64_t>(wide.size())) <= kPoolCells &&
        std::find(grown.begin(), grown.end(), wide) == grown.end())
      grown.push_back(std::move(wide));
    if (aberration == Aberration::none && !grown.empty())
      break;
  }
  for (const std::vector<int> &wide : grown) {
    LevelDesign d = designLevels(wide, t);
    std::vector<std::string> methods = d.plan.methods;
    methods.push_back("the factors on " + str(static_cast<std::int64_t>(levels.size())) + " of the " +
                      str(static_cast<std::int64_t>(wide.size())) + " columns of OA(" + str(d.plan.runs) + ", " +
                      mixed::levelText(wide) + ")");
    consider(Pool{std::move(d.design), d.plan.base, methods, {}});
  }
  std::int64_t full = 1;
  for (int s : levels)
    full = mulSaturated(full, s);
  seen.insert(full);
  if (full == runs && !found)
    consider(Pool{mixed::fullFactorial(levels), "full factorial " + mixed::levelText(levels), {}, {}});
  const bool equal = std::all_of(levels.begin(), levels.end(), [&levels](int s) { return s == levels[0]; });
  if (equal && runs <= INT_MAX) {
    const int k = static_cast<int>(levels.size());
    // The widest first: its best columns bound the search in the others.
    std::vector<Candidate> list = everyCandidate(k, levels[0], t, static_cast<int>(runs));
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate &a, const Candidate &b) { return a.maxColumns > b.maxColumns; });
    for (const Candidate &c : list) {
      seen.insert(c.runs);
      if (c.runs != runs || (found && aberration == Aberration::none))
        continue;
      std::ostringstream text;
      text << registry::describe(*registry::find(c.construction), c.int1) << ", q = " << levels[0];
      consider(Pool{buildCandidate(c, levels[0], k, true), text.str(), {}, c});
    }
  }
  return found;
}

} // namespace

PracticalDesign practicalLevels(const std::vector<int> &levels, int t, int runs, Aberration aberration) {
  if (runs < 0)
    throw std::invalid_argument("The run count must be positive; " + str(runs) + " was asked for.");
  const LevelPlan fewest = planLevels(levels, t); // checks the request
  if (runs == 0 && aberration == Aberration::none) {
    LevelDesign d = designLevels(levels, t);
    PracticalPlan plan{d.plan, 1, firstColumns(d.design, levels, t), ""};
    return {std::move(d.design), std::move(plan)};
  }
  const std::int64_t target = runs == 0 ? fewest.runs : runs;
  std::set<std::int64_t> seen;
  Chosen chosen;
  int copies = 1;
  if (!bestAt(levels, t, target, aberration, seen, chosen)) {
    // The largest run count that divides the target and is reached, replicated.
    bool found = false;
    std::vector<std::int64_t> divisors;
    for (std::int64_t d = 2; d * d <= target; ++d)
      if (target % d == 0) {
        divisors.push_back(target / d);
        divisors.push_back(d);
      }
    std::sort(divisors.rbegin(), divisors.rend());
    divisors.erase(std::unique(divisors.begin(), divisors.end()), divisors.end());
    for (std::int64_t n : divisors)
      if (n >= fewest.runs && bestAt(levels, t, n, aberration, seen, chosen)) {
        copies = static_cast<int>(target / n);
        found = true;
        break;
      }
    if (!found)
      throw std::runtime_error("No design has exactly " + str(target) + " runs for " + levelWords(levels, t) + "; " +
                               nearest(seen, target));
  }
  PracticalPlan plan;
  plan.plan = LevelPlan{levels, chosen.pool.base, chosen.pool.methods, static_cast<int>(target), t};
  if (copies > 1)
    plan.plan.methods.push_back("replicated " + str(copies) + " times");
  plan.replicates = copies;
  plan.choice = chosen.choice;
  plan.columns = columnsText(chosen.choice, aberration);
  MixedArray design = replicated(chosenDesign(chosen.pool.array, levels, chosen.choice), copies);
  if (!oastrength::OA_str0_mixed(levels, design.A, 0) || !oastrength::OA_strt_mixed(levels, design.A, t, 0))
    throw std::logic_error("Internal error: the design chosen for " + levelWords(levels, t) + " fails its check.");
  return {std::move(design), std::move(plan)};
}

PracticalPlan practicalPlan(const std::vector<int> &levels, int t, int runs, Aberration aberration) {
  const LevelPlan fewest = planLevels(levels, t);
  if ((runs == 0 || runs == fewest.runs) &&
      mulSaturated(fewest.runs, static_cast<std::int64_t>(levels.size())) > kPoolCells)
    return PracticalPlan{fewest, 1, ColumnChoice{}, ""};
  return practicalLevels(levels, t, runs, aberration).plan;
}

std::string practicalText(const PracticalPlan &plan) {
  std::string text = planText(plan.plan);
  if (!plan.columns.empty())
    text += "columns: " + plan.columns + "\n";
  return text;
}

std::vector<std::pair<Candidate, int>> candidatesAt(int k, int q, int t, int runs) {
  std::string reason;
  if (candidates(k, q, t, &reason).empty())
    throw std::runtime_error(reason);
  // Up to twice the runs, for the nearest run counts above.
  const std::vector<Candidate> all =
      everyCandidate(k, q, t, static_cast<int>(std::min<std::int64_t>(INT_MAX, std::int64_t{runs} * 2)));
  std::vector<std::pair<Candidate, int>> out;
  std::set<std::int64_t> seen;
  for (const Candidate &c : all) {
    seen.insert(c.runs);
    if (c.runs <= runs && runs % c.runs == 0)
      out.emplace_back(c, runs / c.runs);
  }
  if (out.empty())
    throw std::runtime_error("No design has exactly " + str(runs) + " runs for " + str(k) + " factors at " + str(q) +
                             " levels with strength " + str(t) + "; " + nearest(seen, runs));
  // Fewest copies first, in the candidates' order.
  std::stable_sort(out.begin(), out.end(),
                   [](const std::pair<Candidate, int> &a, const std::pair<Candidate, int> &b) { return a.second < b.second; });
  return out;
}

PracticalSymmetric practicalSymmetric(int k, int q, int t, int runs, Aberration aberration) {
  if (runs < 0)
    throw std::invalid_argument("The run count must be positive; " + str(runs) + " was asked for.");
  PracticalSymmetric out;
  const auto fromLevels = [&](PracticalDesign made) {
    out.A = std::move(made.design.A);
    out.choice = made.plan.choice;
    out.columns = made.plan.columns;
    out.chosen = Candidate{"", 0, made.plan.plan.runs, k};
    out.replicates = made.plan.replicates;
    out.plan = std::move(made.plan);
    return out;
  };
  const std::vector<int> list(static_cast<std::size_t>(k), q);
  // Refuses the request itself with the selector's reason.
  const Choice choice = choose(k, q, t);
  std::vector<std::pair<Candidate, int>> tried;
  if (runs == 0) {
    if (choice.planned) // the level plan of q^k has fewer runs, or no construction answers
      return fromLevels(practicalLevels(list, t, 0, aberration));
    for (const Candidate &c : choice.candidates)
      if (c.runs == choice.candidates[0].runs)
        tried.emplace_back(c, 1);
  } else {
    if (choice.candidates.empty())
      return fromLevels(practicalLevels(list, t, runs, aberration));
    tried = candidatesAt(k, q, t, runs);
    const int copies = tried[0].second;
    if (copies > 1) {
      PracticalDesign made = practicalLevels(list, t, runs, aberration);
      if (made.plan.replicates == 1)
        return fromLevels(std::move(made));
    }
    tried.erase(std::remove_if(tried.begin(), tried.end(),
                               [copies](const std::pair<Candidate, int> &c) { return c.second != copies; }),
                tried.end());
  }
  if (aberration == Aberration::none)
    tried.resize(1);
  // The widest first: its best columns bound the search in the others.
  std::vector<std::size_t> rank(tried.size()); // the candidates' own order
  for (std::size_t i = 0; i < rank.size(); ++i)
    rank[i] = i;
  std::stable_sort(rank.begin(), rank.end(), [&tried](std::size_t a, std::size_t b) {
    return tried[a].first.maxColumns > tried[b].first.maxColumns;
  });
  {
    std::vector<std::pair<Candidate, int>> sorted;
    std::vector<std::size_t> place(rank.size());
    for (std::size_t i = 0; i < rank.size(); ++i) {
      sorted.push_back(tried[rank[i]]);
      place[i] = rank[i];
    }
    tried = std::move(sorted);
    rank = std::move(place); // rank[i]: the own place of tried[i]
  }
  std::size_t chosenAt = 0;
  const std::vector<int> levels(static_cast<std::size_t>(k), q);
  bool found = false, exact = true;
  int fullRank = -1; // a pool of all PG(m - 1, 2), searched
  MixedArray best;
  for (const auto &entry : tried) {
    // Any k >= t columns of the arrays of Bose (1938) and Bush (1952), of
    // index 1, form an MDS code, whose weights (so its pattern) depend on
    // k, q and t alone: every choice is alike.
    const bool mds = (entry.first.construction == "bose" || entry.first.construction == "busht") && k >= t;
    const bool all = aberration == Aberration::least && !mds;
    MixedArray pool = buildCandidate(entry.first, q, k, all);
    bool full = false;
    // At equal patterns the earlier candidate serves: one before the best so
    // far looks for its pattern too.
    const std::size_t order = static_cast<std::size_t>(&entry - &tried[0]);
    const bool earlier = found && rank[order] < rank[chosenAt];
    const int m = all ? regularRank(pool, &full) : -1;
    if (m >= 0 && m == fullRank && !earlier)
      continue; // its columns are among those searched
    if (full)
      fullRank = m;
    ColumnChoice c = all ? leastAberration(pool, levels, t, found ? &out.choice : nullptr, earlier)
                         : firstColumns(pool, levels, t);
    exact = exact && c.exact;
    const bool tie = found && !lessAberration(out.choice, c) && rank[order] < rank[chosenAt];
    if (!found || lessAberration(c, out.choice) || tie) {
      chosenAt = order;
      out.chosen = entry.first;
      out.replicates = entry.second;
      out.choice = c;
      best = std::move(pool);
      found = true;
    }
  }
  out.choice.exact = exact;
  out.columns = columnsText(out.choice, aberration);
  out.A = replicated(chosenDesign(best, levels, out.choice), out.replicates).A;
  return out;
}

} // namespace select
} // namespace oalib
