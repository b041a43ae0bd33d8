#include "select/levels.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/saturate.h"
#include "construct/diffscheme.h"
#include "construct/hadamard.h"
#include "construct/registry.h"
#include "facade/COrthogonalArray.h"
#include "galois/primes.h"
#include "mixed/blockcolumn.h"
#include "mixed/collapse.h"
#include "mixed/expand.h"
#include "mixed/groups.h"
#include "mixed/merge.h"
#include "mixed/product.h"
#include "select/selector.h"
#include "strength/mixed.h"

namespace oalib {
namespace select {

namespace {

using mixed::MixedArray;
using Request = std::vector<int>; // levels in increasing order

// A way to a design for a request: its runs, its description and the
// building of the array, whose columns have exactly the request's levels in
// the request's order.
struct Node {
  std::int64_t runs = 0;
  std::string base;
  std::vector<std::string> methods;
  std::function<MixedArray()> build;
};
using NodePtr = std::shared_ptr<const Node>;

// An array a request's factors are fitted into: column 0 has special levels
// when special > 0 (a block column), then count columns of simple = p^E
// levels.  make(k) builds it with at least k simple columns.
struct Base {
  std::int64_t runs;
  std::string text;
  int special;
  int simple;
  std::int64_t count;
  std::function<MixedArray(int)> make;
};

std::string str(std::int64_t n) { return std::to_string(n); }

std::string summary(const Node &n) {
  std::string text = n.base;
  for (const std::string &m : n.methods)
    text += "; " + m;
  return text;
}

// The prime-power parts of s >= 2, primes increasing.
std::vector<std::pair<int, int>> primeParts(int s) {
  std::vector<std::pair<int, int>> parts;
  for (int p = 2; static_cast<std::int64_t>(p) * p <= s; ++p)
    if (s % p == 0) {
      int part = 1;
      while (s % p == 0) {
        s /= p;
        part *= p;
      }
      parts.emplace_back(p, part);
    }
  if (s > 1)
    parts.emplace_back(s, s);
  return parts;
}

// p when s >= 2 is a power of the prime p, else 0.
int primeOf(int s) {
  const auto parts = primeParts(s);
  return parts.size() == 1 ? parts[0].first : 0;
}

std::int64_t power(int p, int e) { return ipowSaturated(p, e); }

// The columns of m matched to the factors of R (a column serves a factor
// whose level divides its own), in R's order and collapsed to R's levels.
// The bases are chosen so that a matching exists.
MixedArray fitColumns(const MixedArray &m, const Request &R) {
  const int k = static_cast<int>(m.levels.size());
  std::vector<int> owner(static_cast<std::size_t>(k), -1), choice(R.size(), -1);
  std::vector<char> seen;
  std::function<bool(int)> augment = [&](int i) {
    for (int j = 0; j < k; ++j)
      if (!seen[j] && m.levels[j] % R[i] == 0) {
        seen[j] = 1;
        if (owner[j] < 0 || augment(owner[j])) {
          owner[j] = i;
          choice[i] = j;
          return true;
        }
      }
    return false;
  };
  for (std::size_t i = 0; i < R.size(); ++i) {
    seen.assign(static_cast<std::size_t>(k), 0);
    if (!augment(static_cast<int>(i)))
      throw std::logic_error("Internal error: the array " + mixed::levelText(m.levels) +
                             " has no columns for the levels " + mixed::levelText(R) + ".");
  }
  MixedArray out = mixed::selectColumns(m, choice);
  for (std::size_t j = 0; j < R.size(); ++j)
    if (out.levels[j] != R[j])
      out = mixed::collapseColumn(out, static_cast<int>(j), R[j]);
  return out;
}

GF fieldOf(int q) {
  GF gf;
  galoisfield::GF_getfield(q, gf);
  return gf;
}

class Planner {
public:
  explicit Planner(int strength) : t(strength) {}

  // The fewest runs for R within the int range, whose runs divide limit
  // when limit > 0; null when there is none.
  NodePtr best(const Request &R, std::int64_t limit) {
    const auto key = std::make_pair(R, limit);
    const auto known = memo.find(key);
    if (known != memo.end())
      return known->second;
    Search s{R, limit, nullptr};
    ++depth;
    fullFactorial(s);
    symmetricBases(s);
    primeProduct(s);
    if (t <= 2) {
      blockBases(s);
      schemeBases(s);
      groupedHadamardBases(s);
    }
    // Last, so that it serves only where it saves runs; and only for the
    // list asked for: within the parts its choices multiply the search.
    if (depth == 1)
      splitProduct(s);
    --depth;
    memo[key] = s.found;
    return s.found;
  }

private:
  struct Search {
    const Request &R;
    std::int64_t limit;
    std::shared_ptr<Node> found;
  };

  // The largest run count a candidate may still have.
  static std::int64_t bound(const Search &s) {
    std::int64_t b = s.limit > 0 ? s.limit : INT_MAX;
    if (s.found)
      b = std::min(b, s.found->runs - 1);
    return b;
  }

  static void offer(Search &s, Node node) {
    if (node.runs <= bound(s) && (s.limit == 0 || s.limit % node.runs == 0))
      s.found = std::make_shared<Node>(std::move(node));
  }

  // Columns a p^E-level column expands into (1: it does not expand).
  int expansionWidth(int p, int E) const {
    if (t > 2 || E < 2)
      return 1;
    for (int m = 1; m < E; ++m)
      if (!registry::fieldExists(p, m))
        return 1;
    return static_cast<int>((power(p, E) - 1) / (p - 1));
  }

  void fullFactorial(Search &s) {
    std::int64_t runs = 1;
    for (int f : s.R)
      runs = mulSaturated(runs, f);
    const Request R = s.R;
    offer(s, {runs, "full factorial " + mixed::levelText(R), {}, [R] { return mixed::fullFactorial(R); }});
  }

  void symmetricBases(Search &s) {
    const int p = primeOf(s.R.back());
    if (p == 0)
      return;
    int E0 = 0, big = 0, small = 0;
    for (int f : s.R) {
      if (primeOf(f) != p)
        return;
      int e = 0;
      for (int x = f; x > 1; x /= p)
        ++e;
      E0 = std::max(E0, e);
      (f == p ? small : big)++;
    }
    for (int E = E0;; ++E) {
      const std::int64_t q = power(p, E);
      if (q > INT_MAX || q * q > bound(s))
        return;
      if (!registry::fieldExists(p, E))
        continue;
      const int g = expansionWidth(p, E);
      std::vector<int> widths = {std::max({big + (small + g - 1) / g, t, 1})};
      if (s.limit > 0) // the saturated array of limit runs, where one exists
        widths.push_back(static_cast<int>(std::max<std::int64_t>(widths[0], (s.limit - 1) / (q - 1))));
      for (int k : widths)
        for (const Candidate &c : candidates(k, static_cast<int>(q), t, nullptr, static_cast<int>(bound(s)))) {
          const int Q = static_cast<int>(q);
          std::ostringstream text;
          text << registry::describe(*registry::find(c.construction), c.int1) << ", q = " << q;
          cover(s, {c.runs, text.str(), 0, Q, c.maxColumns, [c, Q](int ncol) {
                      COrthogonalArray oa;
                      build(oa, c, Q, ncol);
                      return mixed::symmetric(oa.getA(), Q);
                    }});
        }
    }
  }

  // The primes of the levels of R, increasing.
  static std::vector<int> primesOf(const Request &R) {
    std::vector<int> ps;
    for (int f : R)
      for (const auto &part : primeParts(f))
        ps.push_back(part.first);
    std::sort(ps.begin(), ps.end());
    ps.erase(std::unique(ps.begin(), ps.end()), ps.end());
    return ps;
  }

  // Addelman-Kempthorne OA(2q^akn, ...) with its halves as a 2-level column,
  // or that column merged with x0 into a 2q-level one.
  void blockBases(Search &s) {
    const registry::Family *family = registry::find("addelkempn");
    if (!family)
      return;
    for (int p : primesOf(s.R))
      for (int E = 1;; ++E) {
        const std::int64_t q = power(p, E);
        if (2 * q * q > bound(s))
          break;
        if ((p == 2 && q > 4) || !registry::fieldExists(p, E))
          continue;
        const int Q = static_cast<int>(q);
        for (int akn = 2;; ++akn) {
          const std::int64_t runs = 2 * power(Q, akn);
          if (runs > bound(s))
            break;
          const std::int64_t cols = family->maxColumns(Q, akn);
          const std::string text = registry::describe(*family, akn) + ", q = " + str(q);
          cover(s, {runs, text + ", its two halves as one more column", 2, Q, cols, [Q, akn](int ncol) {
                      COrthogonalArray oa;
                      int n = 0;
                      oa.addelkempn(akn, Q, ncol, &n);
                      return mixed::addBlockColumn(mixed::symmetric(oa.getA(), Q), 2, 2);
                    }});
          cover(s, {runs, text + ", its two halves as one more column, merged with x0 into one of " + str(2 * q) + " levels",
                    2 * Q, Q, cols - 1, [Q, akn](int ncol) {
                      COrthogonalArray oa;
                      int n = 0;
                      oa.addelkempn(akn, Q, ncol + 1, &n);
                      return mixed::mergeColumns(mixed::addBlockColumn(mixed::symmetric(oa.getA(), Q), 2, 2), {0, 1},
                                                 2);
                    }});
        }
      }
  }

  // Developed difference schemes with their block column: the field schemes
  // D(Q, Q, q) for Q a higher power of q's prime, the searched D(12, 12, 4)
  // and D(20, 20, 5), and the searched D(6, 6, 3), D(12, 12, 3) with their
  // Kronecker sums with D(3, 3, 3).
  void schemeBases(Search &s) {
    const std::vector<int> ps = primesOf(s.R);
    for (int p : ps)
      for (int E = 1;; ++E) {
        const std::int64_t q = power(p, E);
        if (q * q * p > bound(s))
          break;
        if (!registry::fieldExists(p, E))
          continue;
        for (int m = E + 1;; ++m) {
          const std::int64_t Q = power(p, m), runs = Q * q;
          if (runs > bound(s))
            break;
          if (!registry::fieldExists(p, m))
            continue;
          const int small = static_cast<int>(q), large = static_cast<int>(Q);
          cover(s, {runs,
                    "the field scheme D(" + str(Q) + ", " + str(Q) + ", " + str(q) + ") of GF(" + str(Q) +
                        ") developed, its " + str(Q) + " blocks as one more column",
                    large, small, Q, [small, large](int) {
                      return mixed::addBlockColumn(
                          mixed::symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(fieldOf(large), small), fieldOf(small)),
                                           small),
                          large, 2);
                    }});
        }
      }
    if (std::find(ps.begin(), ps.end(), 2) != ps.end())
      hadamardSchemes(s);
    // The tabulated schemes over fields other than GF(3) (D(12, 12, 4) and
    // D(20, 20, 5), generalized Hadamard matrices).
    const std::vector<const tabulated::Table *> tables = tabulated::ofKind(tabulated::Kind::differenceScheme);
    for (const tabulated::Table *table : tables) {
      const int r = table->rows, q = table->levels;
      int p, n, isPower;
      primes::primepow(q, &p, &n, &isPower);
      if (q == 3 || std::find(ps.begin(), ps.end(), p) == ps.end() || r * q > bound(s))
        continue;
      cover(s, {r * q, "D(" + str(r) + ", " + str(r) + ", " + str(q) + ") developed, its " + str(r) +
                           " blocks as one more column",
                r, q, r, [r, q](int) {
                  const GF gf = fieldOf(q);
                  return mixed::addBlockColumn(
                      mixed::symmetric(oaconstruct::developScheme(oaconstruct::searchedScheme(r, q), gf), q), r, 2);
                }});
    }
    if (std::find(ps.begin(), ps.end(), 3) == ps.end())
      return;
    // The tabulated D(r, r, 3) and their Kronecker sums D(3r, 3r, 3), r increasing.
    std::vector<std::pair<int, int>> orders; // (r, the tabulated base)
    for (const tabulated::Table *table : tables)
      if (table->levels == 3)
        for (int r : {table->rows, 3 * table->rows})
          orders.emplace_back(r, table->rows);
    std::sort(orders.begin(), orders.end());
    for (const std::pair<int, int> &order : orders) {
      const int r = order.first, base = order.second;
      if (3 * r > bound(s))
        break;
      std::string name = "D(" + str(base) + ", " + str(base) + ", 3)";
      if (base != r)
        name = "the Kronecker sum of " + name + " and D(3, 3, 3), D(" + str(r) + ", " + str(r) + ", 3),";
      cover(s, {3 * r, name + " developed, its " + str(r) + " blocks as one more column", r, 3, r, [r, base](int) {
                  const GF gf3 = fieldOf(3);
                  matrix<int> D = oaconstruct::searchedScheme(base, 3);
                  if (base != r)
                    D = oaconstruct::kroneckerScheme(D, oaconstruct::fieldScheme(gf3, 3), gf3);
                  return mixed::addBlockColumn(mixed::symmetric(oaconstruct::developScheme(D, gf3), 3), r, 2);
                }});
    }
  }

  // The first listed OA(N, N-1, 2, 2) of every order N = 4, 8, ..., 1024 that
  // has one; worked out once, since it depends on the registry alone.
  static const std::map<int, Candidate> &saturatedBinary() {
    static const std::map<int, Candidate> orders = [] {
      std::map<int, Candidate> found;
      for (int N = 4; N <= 1024; N += 4)
        for (const Candidate &c : candidates(N - 1, 2, 2, nullptr, N))
          if (c.runs == N) {
            found.emplace(N, c);
            break;
          }
      return found;
    }();
    return orders;
  }

  // D(N, N, 2): a zero column beside any OA(N, N-1, 2, 2) (every column and
  // every sum of two columns is balanced), developed into OA(2N, N^1 2^N),
  // for the orders N <= 1024 that a listed construction reaches.
  void hadamardSchemes(Search &s) {
    const std::map<int, Candidate> &saturated = saturatedBinary();
    for (int N = 4; N <= 1024 && 2 * N <= bound(s); N += 4) {
      const auto known = saturated.find(N);
      if (known == saturated.end())
        continue;
      const Candidate c = known->second;
      cover(s, {2 * N,
                  "the scheme D(" + str(N) + ", " + str(N) + ", 2) of a zero column and " +
                      registry::describe(*registry::find(c.construction), c.int1) + ", developed, its " + str(N) +
                      " blocks as one more column",
                  N, 2, N, [c, N](int) {
                    COrthogonalArray oa;
                    build(oa, c, 2, N - 1);
                    matrix<int> D(static_cast<std::uint64_t>(N), static_cast<std::uint64_t>(N));
                    for (int i = 0; i < N; ++i)
                      for (int j = 1; j < N; ++j)
                        D(i, j) = oa.getA()(i, j - 1);
                    return mixed::addBlockColumn(mixed::symmetric(oaconstruct::developScheme(D, fieldOf(2)), 2), N, 2);
                  }});
    }
  }

  // Plackett and Burman's OA(N, N-1, 2, 2) with its runs in the stored groups
  // of N/g, the columns balanced in every group kept and the group number as
  // one more column: OA(N, g^1 2^|S|).
  void groupedHadamardBases(Search &s) {
    if (std::find(s.R.begin(), s.R.end(), 2) == s.R.end())
      return;
    for (const mixed::RowGroups &groups : mixed::hadamardRowGroups()) {
      if (groups.runs > bound(s))
        break;
      const int N = groups.runs;
      cover(s, {N,
                "Plackett and Burman's OA(" + str(N) + ", " + str(N - 1) + ", 2, 2), its runs in " + str(groups.groups) +
                    " groups of " + str(N / groups.groups) + " balancing " + str(groups.columns.size()) +
                    " columns, the groups as one more column",
                groups.groups, 2, static_cast<std::int64_t>(groups.columns.size()), [groups](int) {
                  const int n = groups.runs;
                  matrix<int> H(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n - 1));
                  oaconstruct::hadamard(n, H, n - 1);
                  matrix<int> A(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n - 1));
                  for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n - 1; ++c)
                      A(r, c) = H(groups.order[r], c);
                  return mixed::addBlockColumn(mixed::selectColumns(mixed::symmetric(A, 2), groups.columns),
                                               groups.groups, 2);
                }});
    }
  }

  // The factors of R fitted into the base: powers of its prime up to its
  // level go to the simple columns (p-level ones to expanded columns where
  // that saves columns), the rest, and what the simple columns cannot hold,
  // to the special column, collapsed to one factor or expanded by a design
  // for them whose runs divide its levels.
  void cover(Search &s, const Base &b) {
    if (b.runs > bound(s) || (s.limit > 0 && s.limit % b.runs != 0))
      return;
    const int p = primeOf(b.simple);
    Request other, big;
    std::int64_t small = 0;
    for (int f : s.R)
      if (primeOf(f) != p || b.simple % f != 0)
        other.push_back(f);
      else if (f == p)
        ++small;
      else
        big.push_back(f);
    int E = 0;
    for (int x = b.simple; x > 1; x /= p)
      ++E;
    const std::int64_t g = expansionWidth(p, E);
    for (std::size_t moved = 0; moved <= big.size(); ++moved) {
      const std::int64_t kept = static_cast<std::int64_t>(big.size() - moved);
      if (kept > b.count)
        continue;
      const std::int64_t held = std::min(small, (b.count - kept) * g);
      Request sub = other;
      sub.insert(sub.end(), big.begin(), big.begin() + static_cast<std::ptrdiff_t>(moved));
      sub.insert(sub.end(), static_cast<std::size_t>(small - held), p);
      std::sort(sub.begin(), sub.end());
      // A special column that would hold every factor is no better than a
      // design for them alone, which has fewer runs.
      if (!sub.empty() && (b.special == 0 || sub.size() == s.R.size()))
        return;
      if (!sub.empty() && !mayHold(sub, b.special))
        continue;
      NodePtr inner;
      if (sub.size() > 1 || (sub.size() == 1 && b.special % sub[0] != 0)) {
        inner = best(sub, b.special);
        if (!inner)
          continue;
      }
      // x expanded simple columns hold x*g p-level factors; the rest take a column each.
      std::int64_t x = 0;
      while (kept + x + std::max<std::int64_t>(0, held - x * g) > b.count)
        ++x;
      const int used = static_cast<int>(kept + x + std::max<std::int64_t>(0, held - x * g));
      std::vector<std::string> methods;
      if (x > 0)
        methods.push_back(str(x) + " of the " + str(b.simple) + "-level columns each expanded into " + str(g) + " " +
                          str(p) + "-level columns by the saturated OA(" + str(b.simple) + ", " + str(g) + ", " +
                          str(p) + ", 2)");
      if (inner)
        methods.push_back("the column of " + str(b.special) + " levels " +
                          (inner->runs < b.special ? "collapsed to " + str(inner->runs) + " levels and " : "") +
                          "expanded by " + summary(*inner));
      // Collapsed: factors below the simple level in a column of their own,
      // and a single factor below the special level.
      std::int64_t collapsed = std::count_if(big.begin() + static_cast<std::ptrdiff_t>(moved), big.end(),
                                             [&b](int f) { return f < b.simple; });
      if (b.simple > p)
        collapsed += std::max<std::int64_t>(0, held - x * g);
      if (sub.size() == 1 && !inner && sub[0] < b.special)
        ++collapsed;
      if (collapsed > 0)
        methods.push_back(str(collapsed) + (collapsed == 1 ? " column" : " columns") +
                          " collapsed to the levels asked for");
      const Request R = s.R;
      const Base base = b;
      offer(s, {b.runs, b.text, methods, [R, base, used, x, p, E, inner] {
                  MixedArray m = base.make(used);
                  const int first = base.special > 0 ? 1 : 0;
                  std::vector<int> keep(static_cast<std::size_t>(first + used));
                  std::iota(keep.begin(), keep.end(), 0);
                  m = mixed::selectColumns(m, keep);
                  if (x > 0) {
                    const MixedArray saturated = mixed::saturatedArray(fieldOf(p), E);
                    for (std::int64_t i = 0; i < x; ++i)
                      m = mixed::expandColumn(m, first + used - 1 - static_cast<int>(i), saturated);
                  }
                  if (inner) {
                    if (inner->runs < base.special)
                      m = mixed::collapseColumn(m, 0, static_cast<int>(inner->runs));
                    m = mixed::expandColumn(m, 0, inner->build());
                  }
                  return fitColumns(m, R);
                }});
      return;
    }
  }

  // A design for some of the factors' parts: factor[j] is the factor of R
  // whose part column j of node's design serves.
  struct Part {
    NodePtr node;
    std::vector<int> factor;
  };

  // The part for the (level, factor) pairs given, its request their levels.
  Part partFor(std::vector<std::pair<int, int>> sub) {
    std::stable_sort(sub.begin(), sub.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
    Request r;
    Part part;
    for (const auto &entry : sub) {
      r.push_back(entry.first);
      part.factor.push_back(entry.second);
    }
    part.node = best(r, 0);
    return part;
  }

  static std::string productText(const char *kind, const std::vector<Part> &parts) {
    std::string base = kind;
    for (std::size_t i = 0; i < parts.size(); ++i)
      base += (i ? " and " : "") + std::string("[") + summary(*parts[i].node) + "]";
    return base;
  }

  // The direct product of the parts' designs, the columns of each of the k
  // factors merged into one (strength t kept: every t columns of a product
  // fall into at most t columns of each part), in factor order.
  static MixedArray mergedProduct(const std::vector<Part> &parts, int k, int t) {
    MixedArray m;
    std::vector<int> label;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const MixedArray design = parts[i].node->build();
      m = i == 0 ? design : mixed::directProduct(m, design);
      label.insert(label.end(), parts[i].factor.begin(), parts[i].factor.end());
    }
    for (int f = 0; f < k; ++f) {
      std::vector<int> cols;
      for (std::size_t j = 0; j < label.size(); ++j)
        if (label[j] == f)
          cols.push_back(static_cast<int>(j));
      if (cols.size() < 2)
        continue;
      m = mixed::mergeColumns(m, cols, t);
      for (std::size_t j = cols.size(); j-- > 1;)
        label.erase(label.begin() + cols[j]);
    }
    std::vector<int> order(static_cast<std::size_t>(k));
    for (int f = 0; f < k; ++f)
      order[f] = static_cast<int>(std::find(label.begin(), label.end(), f) - label.begin());
    return mixed::selectColumns(m, order);
  }

  // The product of designs for the prime-power parts of the levels, every
  // factor's parts merged back into one column (a level product when there
  // are two primes and every factor has both).
  void primeProduct(Search &s) {
    const std::vector<int> ps = primesOf(s.R);
    if (ps.size() < 2)
      return;
    const int k = static_cast<int>(s.R.size());
    std::vector<Part> parts;
    std::int64_t runs = 1;
    bool everyFactorEveryPrime = ps.size() == 2;
    for (int p : ps) {
      std::vector<std::pair<int, int>> sub; // (part, factor)
      for (int i = 0; i < k; ++i)
        for (const auto &pp : primeParts(s.R[i]))
          if (pp.first == p)
            sub.emplace_back(pp.second, i);
      everyFactorEveryPrime = everyFactorEveryPrime && static_cast<int>(sub.size()) == k;
      Part part = partFor(sub);
      if (!part.node)
        return;
      runs = mulSaturated(runs, part.node->runs);
      parts.push_back(part);
    }
    if (runs > bound(s))
      return;
    std::vector<std::string> methods;
    if (!everyFactorEveryPrime && std::any_of(s.R.begin(), s.R.end(), [](int f) { return primeParts(f).size() > 1; }))
      methods.push_back("the prime-power columns of each factor merged into one column");
    const int t0 = t;
    offer(s, {runs, productText(everyFactorEveryPrime ? "level product of " : "direct product of ", parts), methods,
              [parts, k, everyFactorEveryPrime, t0] {
                if (!everyFactorEveryPrime)
                  return mergedProduct(parts, k, t0);
                // Each part's design with its columns in factor order.
                std::vector<MixedArray> designs;
                for (const Part &part : parts) {
                  std::vector<int> order(part.factor.size());
                  std::iota(order.begin(), order.end(), 0);
                  std::stable_sort(order.begin(), order.end(),
                                   [&part](int a, int b) { return part.factor[a] < part.factor[b]; });
                  designs.push_back(mixed::selectColumns(part.node->build(), order));
                }
                return mixed::levelProduct(designs[0], designs[1]);
              }});
  }

  // A product that splits only some factors: for a prime p, the p-parts of
  // some factors with another prime as well (and some of the powers of p
  // among the factors whole) make one design, the rest of every factor the
  // other; in their direct product each split factor's two columns are
  // merged back into one.  OA(36, 6^2 3^3) is OA(2, 2^1) times
  // OA(18, 6^1 3^4) with one 6 split, where the prime product of
  // OA(4, 2^2) and OA(18, 3^5) has 72 runs.  Which factors of equal level
  // are split does not matter, so only their numbers are enumerated.
  void splitProduct(Search &s) {
    const int k = static_cast<int>(s.R.size());
    for (int p : primesOf(s.R)) {
      // Runs of equal levels in R: (first index, count), composite ones with
      // a p-part and powers of p apart.
      std::vector<std::pair<int, int>> groups, whole;
      for (int i = 0; i < k;) {
        int j = i;
        while (j < k && s.R[j] == s.R[i])
          ++j;
        const auto parts = primeParts(s.R[i]);
        const bool hasP = std::any_of(parts.begin(), parts.end(), [p](const std::pair<int, int> &pp) { return pp.first == p; });
        if (hasP && parts.size() > 1)
          groups.emplace_back(i, j - i);
        else if (hasP)
          whole.emplace_back(i, j - i);
        i = j;
      }
      if (groups.empty())
        continue;
      // Every choice of how many of each group to split (up to 3: splitting
      // many comes near the prime product) and whether to move each power of
      // p whole: the choices as one mixed-radix number, at most 64 of them.
      std::vector<std::pair<int, int>> choices = groups;
      choices.insert(choices.end(), whole.begin(), whole.end());
      std::vector<int> options;
      std::int64_t combinations = 1;
      for (std::size_t g = 0; g < choices.size(); ++g) {
        options.push_back(g < groups.size() ? std::min(choices[g].second, 3) + 1 : 2);
        combinations = mulSaturated(combinations, options.back());
      }
      if (combinations > 64)
        continue;
      for (std::int64_t code = 1; code < combinations; ++code) {
        std::vector<int> count(choices.size());
        std::int64_t rest = code;
        bool splits = false;
        for (std::size_t g = 0; g < choices.size(); ++g) {
          const int option = static_cast<int>(rest % options[g]);
          rest /= options[g];
          count[g] = g < groups.size() ? option : option * choices[g].second;
          splits = splits || (g < groups.size() && count[g] > 0);
        }
        if (!splits)
          continue;
        std::vector<std::pair<int, int>> first, second; // (level, factor)
        std::vector<char> placed(static_cast<std::size_t>(k), 0);
        for (std::size_t g = 0; g < choices.size(); ++g)
          for (int i = choices[g].first; i < choices[g].first + count[g]; ++i) {
            placed[i] = 1;
            int part = 1;
            for (const auto &pp : primeParts(s.R[i]))
              if (pp.first == p)
                part = pp.second;
            first.emplace_back(part, i);
            if (part != s.R[i])
              second.emplace_back(s.R[i] / part, i);
          }
        for (int i = 0; i < k; ++i)
          if (!placed[i])
            second.emplace_back(s.R[i], i);
        if (second.empty() ||
            mulSaturated(fewestRuns(first), fewestRuns(second)) > bound(s))
          continue;
        const std::vector<Part> parts = {partFor(first), partFor(second)};
        if (!parts[0].node || !parts[1].node)
          continue;
        const std::int64_t runs = mulSaturated(parts[0].node->runs, parts[1].node->runs);
        if (runs > bound(s))
          continue;
        int split = 0;
        for (std::size_t g = 0; g < groups.size(); ++g)
          split += count[g];
        const int t0 = t;
        offer(s, {runs, productText("direct product of ", parts),
                  {str(split) + (split == 1 ? " factor" : " factors") + " split into " + str(p) +
                   "-power and other parts, the two columns of each merged into one"},
                  [parts, k, t0] { return mergedProduct(parts, k, t0); }});
      }
    }
  }

  // A lower bound on the runs of any design of strength 2 (1 when t = 1)
  // for the (level, factor) pairs: 1 + sum (s - 1), and the product of the
  // two largest levels.
  std::int64_t fewestRuns(const std::vector<std::pair<int, int>> &sub) const {
    if (t < 2 || sub.size() < 2)
      return sub.empty() ? 1 : sub[0].first;
    std::int64_t degrees = 1, top = 0, next = 0;
    for (const auto &entry : sub) {
      degrees += entry.first - 1;
      if (entry.first > top) {
        next = top;
        top = entry.first;
      } else if (entry.first > next) {
        next = entry.first;
      }
    }
    return std::max(degrees, top * next);
  }

  // Whether r runs can hold the factors R with strength 2 at all (a single
  // factor: r a multiple of its level): every level and every product of two
  // divides r, and r is at least 1 + sum (s - 1).
  static bool mayHold(const Request &R, std::int64_t r) {
    if (R.size() == 1)
      return r % R[0] == 0;
    std::int64_t degrees = 1;
    for (std::size_t i = 0; i < R.size(); ++i) {
      degrees += R[i] - 1;
      for (std::size_t j = i + 1; j < R.size(); ++j)
        if (r % (std::int64_t{R[i]} * R[j]) != 0)
          return false;
    }
    return degrees <= r;
  }

  int t;
  int depth = 0; // nesting of best()
  std::map<std::pair<Request, std::int64_t>, NodePtr> memo;
};

void checkRequest(const std::vector<int> &levels, int t) {
  if (levels.empty())
    throw std::invalid_argument("A design needs at least 1 factor; no levels were given.");
  for (int s : levels)
    if (s < 2)
      throw std::invalid_argument("Every factor needs at least 2 levels; " + str(s) + " was asked for.");
  const int k = static_cast<int>(levels.size());
  if (t < 1 || t > k)
    throw std::invalid_argument("The strength must lie between 1 and the number of factors, " + str(k) + "; t = " +
                                str(t) + " was asked for.");
}

// The search for levels sorted; sortedOrder receives, for each position of
// the sorted list, the factor of levels it holds.
NodePtr search(const std::vector<int> &levels, int t, std::vector<int> &sortedOrder) {
  checkRequest(levels, t);
  sortedOrder.resize(levels.size());
  std::iota(sortedOrder.begin(), sortedOrder.end(), 0);
  std::stable_sort(sortedOrder.begin(), sortedOrder.end(), [&levels](int a, int b) { return levels[a] < levels[b]; });
  Request R;
  for (int i : sortedOrder)
    R.push_back(levels[i]);
  Planner planner(t);
  NodePtr node = planner.best(R, 0);
  if (!node) {
    std::int64_t full = 1;
    for (int s : R)
      full = mulSaturated(full, s);
    std::ostringstream why;
    why << "No design reaches the levels " << mixed::levelText(R) << " with strength " << t
        << " in at most 2147483647 runs: the smallest full factorial has "
        << (full == INT64_MAX ? std::string("more than 9223372036854775807") : str(full))
        << " runs, and no construction or method gives fewer ("
        << (t > 2 ? "strength " + str(t) + " is kept only by the constructions of that strength, collapsing and products"
                  : "the symmetric constructions, block columns, difference schemes, expansions and products were tried")
        << ").";
    throw std::runtime_error(why.str());
  }
  return node;
}

LevelPlan planOf(const Node &node, const std::vector<int> &levels, int t) {
  return LevelPlan{levels, node.base, node.methods, static_cast<int>(node.runs), t};
}

} // namespace

LevelPlan planLevels(const std::vector<int> &levels, int t) {
  std::vector<int> order;
  return planOf(*search(levels, t, order), levels, t);
}

LevelDesign designLevels(const std::vector<int> &levels, int t) {
  std::vector<int> order;
  const NodePtr node = search(levels, t, order);
  const MixedArray sorted = node->build();
  std::vector<int> place(levels.size());
  for (std::size_t j = 0; j < order.size(); ++j)
    place[static_cast<std::size_t>(order[j])] = static_cast<int>(j);
  LevelDesign out{mixed::selectColumns(sorted, place), planOf(*node, levels, t)};
  if (out.design.levels != levels || static_cast<std::int64_t>(out.design.A.getRows()) != node->runs ||
      !oastrength::OA_str0_mixed(levels, out.design.A, 0) || !oastrength::OA_strt_mixed(levels, out.design.A, t, 0))
    throw std::logic_error("Internal error: the design built for the levels " + mixed::levelText(levels) +
                           " by " + summary(*node) + " fails its strength " + str(t) + " check.");
  return out;
}

std::string planText(const LevelPlan &plan) {
  std::ostringstream text;
  text << "OA(" << plan.runs << ", " << mixed::levelText(plan.levels) << "), strength " << plan.strength << "\n";
  text << "base: " << plan.base << "\n";
  for (const std::string &m : plan.methods)
    text << "then: " << m << "\n";
  return text.str();
}

} // namespace select
} // namespace oalib
