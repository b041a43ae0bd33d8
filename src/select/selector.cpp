#include "select/selector.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "galois/catalogue.h"
#include "galois/primes.h"

namespace oalib {
namespace select {

namespace {

// The constructions in their order of preference at equal run counts.
const char *const constructionOrder[] = {"bose",      "busht",     "bosebush",  "bosebushl",
                                         "addelkemp", "addelkemp3", "addelkempn"};

int preference(const std::string &construction) {
  const auto found = std::find(std::begin(constructionOrder), std::end(constructionOrder), construction);
  return static_cast<int>(found - std::begin(constructionOrder));
}

// GF(p^n), p prime: every prime field exists; GF(p^n) with n >= 2 exactly
// when (p, n) is catalogued.
bool fieldExists(int p, int n) {
  if (n == 1)
    return true;
  return std::any_of(std::begin(GF_catalogue), std::end(GF_catalogue),
                     [p, n](const GFCatalogueEntry &entry) { return entry.p == p && entry.n == n; });
}

std::string counted(long long number, const char *word) {
  std::ostringstream text;
  text << number << " " << word << (number == 1 ? "" : "s");
  return text.str();
}

// Why no construction can serve k factors at q levels with strength t,
// whatever their column counts; empty when the constructions are worth a look.
std::string refusal(int k, int q, int t) {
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
    else if (!fieldExists(p, n))
      why << q << " levels: GF(" << q << ") = GF(" << p << "^" << n
          << ") is not in the catalogue of Galois fields, so no construction works at " << q << " levels.";
    else if (t > k)
      why << "Strength " << t << " needs at least " << counted(t, "factor") << "; " << counted(k, "factor")
          << (k == 1 ? " was" : " were") << " asked for.";
  }
  return why.str();
}

// Every construction of strength at least t over q symbols whose row count
// fits in an int, whatever its column count.  q is a prime power p^n with a
// catalogued field and t >= 1.
std::vector<Candidate> reachable(int q, int t) {
  int p, n, isit;
  primes::primepow(q, &p, &n, &isit);
  const std::int64_t Q = q, Q2 = primes::mulSaturated(Q, Q);
  std::vector<Candidate> all;
  // Every column count is below its run count, so both fit in an int.
  const auto offer = [&all](const char *construction, std::int64_t int1, std::int64_t runs,
                            std::int64_t maxColumns) {
    if (runs <= INT_MAX)
      all.push_back({construction, static_cast<int>(int1), static_cast<int>(runs), static_cast<int>(maxColumns)});
  };
  if (t <= 2)
    offer("bose", 0, Q2, Q + 1);
  // Bush's array keeps strength t with q + 1 columns also for t > q.  With
  // t > q + 1 the facade admits no column count at all; the selection never
  // takes it then, as t <= k <= q + 1 for every array it takes.
  if (t >= 2)
    offer("busht", t, primes::ipowSaturated(Q, t), Q + 1);
  if (t > 2)
    return all;
  if (p == 2 && fieldExists(2, n + 1))
    offer("bosebush", 0, primes::mulSaturated(2, Q2), 2 * Q);
  for (int m = 1;; ++m) {
    const std::int64_t lambda = primes::ipowSaturated(p, m);
    const std::int64_t runs = primes::mulSaturated(lambda, Q2);
    if (runs > INT_MAX)
      break;
    if (fieldExists(p, n + m))
      offer("bosebushl", lambda, runs, lambda * Q);
  }
  // Addelman-Kempthorne: odd prime powers, and 2 and 4 among the even ones.
  if (p == 2 && q > 4)
    return all;
  offer("addelkemp", 0, primes::mulSaturated(2, Q2), 2 * Q + 1);
  offer("addelkemp3", 0, primes::mulSaturated(2, primes::ipowSaturated(Q, 3)), (2 * Q + 2) * Q + 1);
  for (int akn = 2;; ++akn) {
    const std::int64_t power = primes::ipowSaturated(Q, akn);
    const std::int64_t runs = primes::mulSaturated(2, power);
    if (runs > INT_MAX)
      break;
    offer("addelkempn", akn, runs, 2 * (power - 1) / (Q - 1) - 1);
  }
  return all;
}

std::string describe(const Candidate &c) {
  std::ostringstream text;
  if (c.construction == "bose")
    text << "Bose's OA(q^2, q+1, q, 2)";
  else if (c.construction == "busht")
    text << "Bush's OA(q^" << c.int1 << ", q+1, q, " << c.int1 << ")";
  else if (c.construction == "bosebush")
    text << "Bose-Bush OA(2q^2, 2q, q, 2)";
  else if (c.construction == "bosebushl")
    text << "Bose-Bush OA(lambda*q^2, lambda*q, q, 2) with lambda = " << c.int1;
  else if (c.construction == "addelkemp")
    text << "Addelman-Kempthorne OA(2q^2, 2q+1, q, 2)";
  else if (c.construction == "addelkemp3")
    text << "Addelman-Kempthorne OA(2q^3, 2q^2+2q+1, q, 2)";
  else
    text << "Addelman-Kempthorne OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2) with akn = " << c.int1;
  return text.str();
}

// Why no construction reaches k factors at q levels with strength t, given
// every construction that reaches q and t (all of them too narrow).
std::string unreachable(int k, int q, int t, const std::vector<Candidate> &all) {
  std::ostringstream why;
  why << "No construction gives " << counted(k, "factor") << " at " << q << " levels with strength " << t << ": ";
  const char *const tooMany = " runs, more than an int (2147483647) can count.";
  if (t > 2) {
    why << "only Bush's OA(q^" << t << ", q+1, q, " << t << ") reaches strength " << t;
    if (k > std::int64_t{q} + 1)
      why << ", and it has at most " << counted(std::int64_t{q} + 1, "column") << " at " << q << " levels.";
    else
      why << ", and it would have " << q << "^" << t << tooMany;
  } else if (all.empty())
    why << "the smallest, Bose's OA(q^2, q+1, q, 2), would have " << q << "^2" << tooMany;
  else {
    const Candidate &widest = *std::max_element(
        all.begin(), all.end(), [](const Candidate &a, const Candidate &b) { return a.maxColumns < b.maxColumns; });
    why << "the most columns at " << q << " levels are " << widest.maxColumns << ", from " << describe(widest)
        << " (" << widest.runs << " runs).";
  }
  return why.str();
}

} // namespace

std::vector<Candidate> candidates(int k, int q, int t, std::string *reason) {
  std::string why = refusal(k, q, t);
  std::vector<Candidate> list;
  if (why.empty()) {
    const std::vector<Candidate> all = reachable(q, t);
    std::copy_if(all.begin(), all.end(), std::back_inserter(list),
                 [k](const Candidate &c) { return c.maxColumns >= k; });
    std::sort(list.begin(), list.end(), [](const Candidate &a, const Candidate &b) {
      if (a.runs != b.runs)
        return a.runs < b.runs;
      if (a.construction != b.construction)
        return preference(a.construction) < preference(b.construction);
      return a.int1 < b.int1;
    });
    if (list.empty())
      why = unreachable(k, q, t, all);
  }
  if (reason)
    *reason = list.empty() ? why : std::string();
  return list;
}

void build(COrthogonalArray &oa, const Candidate &c, int q, int ncol) {
  int n = 0;
  if (c.construction == "bose")
    oa.bose(q, ncol, &n);
  else if (c.construction == "busht")
    oa.busht(c.int1, q, ncol, &n);
  else if (c.construction == "bosebush")
    oa.bosebush(q, ncol, &n);
  else if (c.construction == "bosebushl")
    oa.bosebushl(c.int1, q, ncol, &n);
  else if (c.construction == "addelkemp")
    oa.addelkemp(q, ncol, &n);
  else if (c.construction == "addelkemp3")
    oa.addelkemp3(q, ncol, &n);
  else if (c.construction == "addelkempn")
    oa.addelkempn(c.int1, q, ncol, &n);
  else
    throw std::invalid_argument("No construction is called " + c.construction + ".");
}

Candidate buildDesign(COrthogonalArray &oa, int k, int q, int t) {
  std::string reason;
  const std::vector<Candidate> list = candidates(k, q, t, &reason);
  if (list.empty())
    throw std::runtime_error(reason);
  const Candidate &chosen = list.front();
  if (k >= 2) {
    build(oa, chosen, q, k);
    return chosen;
  }
  // The facade reads a request of one column as every column: build two and
  // keep the first.
  build(oa, chosen, q, 2);
  const matrix<int> &A = oa.getA();
  matrix<int> first(A.getRows(), 1);
  for (std::uint64_t i = 0; i < A.getRows(); ++i)
    first(i, 0) = A(i, 0);
  oa.setDesign(first, q);
  return chosen;
}

} // namespace select
} // namespace oalib
