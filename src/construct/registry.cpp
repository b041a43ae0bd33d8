#include "construct/registry.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>

#include "base/saturate.h"
#include "construct/addelkemp.h"
#include "construct/addelkemp3.h"
#include "construct/addelkempn.h"
#include "construct/bose.h"
#include "construct/bosebush.h"
#include "construct/bush.h"
#include "construct/bushext.h"
#include "construct/diffscheme.h"
#include "construct/hadamard.h"
#include "construct/linear.h"
#include "construct/nordstrom.h"
#include "construct/raohamming.h"
#include "galois/catalogue.h"
#include "galois/primes.h"

namespace oalib {
namespace registry {

namespace {

constexpr std::int64_t saturated = INT64_MAX;

std::string powerText(int base, int exponent) {
  std::ostringstream text;
  text << base << "^" << exponent;
  return text.str();
}

// q = p^n with its field catalogued, as the selector's offers assume.
struct PrimePower {
  int p, n;
};

PrimePower decompose(int q) {
  int p, n, isit;
  primes::primepow(q, &p, &n, &isit);
  return {p, n};
}

bool fitsInt(std::int64_t runs) { return runs <= INT_MAX; }

std::vector<int> none(int, int, int) { return {}; }

// Every strength-2 family with no int1 offers itself once.
std::vector<int> once(bool reaches, std::int64_t runs) {
  if (reaches && fitsInt(runs))
    return {0};
  return {};
}

// Addelman and Kempthorne's constructions serve odd prime powers, 2 and 4.
bool addelkempLevels(int q) { return q % 2 == 1 || q == 2 || q == 4; }

// ---- the records' functions, family by family ------------------------------

int strengthTwo(int) { return 2; }
int strengthThree(int) { return 3; }
int strengthInt1(int str) { return str; }

std::int64_t qSquared(int q, int) { return mulSaturated(q, q); }
std::int64_t qCubed(int q, int) { return ipowSaturated(q, 3); }
std::int64_t qToInt1(int q, int int1) { return ipowSaturated(q, int1); }
std::int64_t twiceQSquared(int q, int) { return mulSaturated(2, mulSaturated(q, q)); }
std::int64_t twiceQCubed(int q, int) { return mulSaturated(2, ipowSaturated(q, 3)); }
std::int64_t twiceQToInt1(int q, int int1) { return mulSaturated(2, ipowSaturated(q, int1)); }
std::int64_t lambdaQSquared(int q, int lambda) { return mulSaturated(std::int64_t{lambda} * q, q); }

std::int64_t qPlusOne(int q, int) { return std::int64_t{q} + 1; }
std::int64_t twiceQ(int q, int) { return 2 * std::int64_t{q}; }
std::int64_t lambdaQ(int q, int lambda) { return std::int64_t{lambda} * q; }
std::int64_t twiceQPlusOne(int q, int) { return 2 * std::int64_t{q} + 1; }
std::int64_t addelkemp3Columns(int q, int) {
  return addSaturated(mulSaturated(2 * std::int64_t{q} + 2, q), 1);
}
// 2(1 + q + ... + q^(akn-1)) - 1, which is 2(q^akn - 1)/(q - 1) - 1 for
// q != 1 and 2 akn - 1 at q = 1.  When 2q^akn saturates, the true quotient
// is beyond the int range (|q - 1| <= 2^31), with the sign of
// q^akn / (q - 1).
std::int64_t addelkempnColumns(int q, int akn) {
  if (q == 1)
    return 2 * std::int64_t{akn} - 1;
  const std::int64_t twice = mulSaturated(2, ipowSaturated(q, akn));
  const std::int64_t divisor = std::int64_t{q} - 1;
  if (twice == saturated || twice == -saturated)
    return (twice > 0) == (divisor > 0) ? saturated : -saturated;
  return (twice - 2) / divisor - 1;
}

void refuseOddLevelsForBoseBush(int q, int) {
  if (q & 1)
    throw std::runtime_error(
        "This implementation of Bose-Bush only works for a number of levels equal to a power of 2");
}

void refuseStrengthBelowTwo(int, int str, int) {
  if (str < 2)
    throw std::runtime_error("Bush designs not provided for strength < 2");
}

void refuseLambdaAndQOfOtherPrimes(int q, int lambda, int) {
  int lamPrime, lamPower, lamIsPower, qPrime, qPower, qIsPower;
  primes::primepow(lambda, &lamPrime, &lamPower, &lamIsPower);
  primes::primepow(q, &qPrime, &qPower, &qIsPower);
  if (!qIsPower)
    throw std::runtime_error(
        "The Bose-Bush design requires that q be prime raised to a positive integral power.");
  if (!lamIsPower)
    throw std::runtime_error(
        "The Bose-Bush design requires that lambda be a prime raised to a positive integral power.");
  if (lamPrime != qPrime)
    throw std::runtime_error("The Bose-Bush design requires that lambda and q be powers of the same prime.");
}

// The bound (q^n - 1)/(q - 1) divides by q - 1: q = 1 has no field, and is
// refused with the lookup's own message before any division.
void refuseOneLevel(int q, int) {
  if (q == 1)
    throw std::runtime_error("Field with 1 element was requested. \n");
}

std::int64_t twiceQOrder(int q, int) { return 2 * std::int64_t{q}; }
std::int64_t lambdaQOrder(int q, int lambda) { return std::int64_t{lambda} * q; }

std::vector<int> boseOffers(int q, int t, int) { return once(t <= 2, qSquared(q, 0)); }

// Bush's array of strength exactly t; stronger ones have more runs and no
// more columns.
std::vector<int> bushtOffers(int q, int t, int) {
  if (t >= 2 && fitsInt(ipowSaturated(q, t)))
    return {t};
  return {};
}

std::vector<int> bosebushOffers(int q, int t, int) {
  const PrimePower pq = decompose(q);
  return once(t <= 2 && pq.p == 2 && fieldExists(2, pq.n + 1), twiceQSquared(q, 0));
}

// lambda = p^m, m >= 1, with GF(p^(n+m)) catalogued.
std::vector<int> bosebushlOffers(int q, int t, int) {
  std::vector<int> lambdas;
  if (t > 2)
    return lambdas;
  const PrimePower pq = decompose(q);
  for (int m = 1;; ++m) {
    const std::int64_t lambda = ipowSaturated(pq.p, m);
    if (!fitsInt(mulSaturated(lambda, mulSaturated(q, q))))
      return lambdas;
    if (fieldExists(pq.p, pq.n + m))
      lambdas.push_back(static_cast<int>(lambda));
  }
}

std::vector<int> addelkempOffers(int q, int t, int) { return once(t <= 2 && addelkempLevels(q), twiceQSquared(q, 0)); }

std::vector<int> addelkemp3Offers(int q, int t, int) { return once(t <= 2 && addelkempLevels(q), twiceQCubed(q, 0)); }

std::vector<int> addelkempnOffers(int q, int t, int) {
  std::vector<int> akns;
  if (t > 2 || !addelkempLevels(q))
    return akns;
  for (int akn = 2; fitsInt(twiceQToInt1(q, akn)); ++akn)
    akns.push_back(akn);
  return akns;
}

std::int64_t rowsOfOrder(int, int N) { return N; }
std::int64_t twiceOrder(int, int N) { return 2 * std::int64_t{N}; }
std::int64_t orderLessOne(int, int N) { return std::int64_t{N} - 1; }
std::int64_t order(int, int N) { return N; }
std::int64_t qPlusTwo(int q, int) { return std::int64_t{q} + 2; }
std::int64_t raohammingColumns(int q, int n) { return oaconstruct::raohammingcolumns(q, n); }

// n < 2 would reach the allocation with one run or none.
void refuseDimensionBelowTwo(int, int n, int) {
  if (n < 2)
    throw std::runtime_error("The Rao-Hamming design requires n >= 2; had n = " + std::to_string(n) + ".");
}

// An odd q must not reach the allocation of its q^3 runs.
void refuseLevelsOtherThanPowersOfTwo(int q, int, int) {
  if (q >= 2 && (q & (q - 1)) != 0)
    throw std::runtime_error("The extended Bush design requires that q be a power of 2; had q = " +
                             std::to_string(q) + ".");
}

void checkHadamard(int, int N, int k) { oaconstruct::hadamardcheck(N, k); }
void checkFoldover(int, int N, int k) { oaconstruct::foldovercheck(N, k); }

std::vector<int> raohammingOffers(int q, int t, int) {
  std::vector<int> dimensions;
  if (t > 2)
    return dimensions;
  // n = 2 is Bose's array, which the selector lists as bose.
  for (int n = 3; fitsInt(ipowSaturated(q, n)); ++n)
    dimensions.push_back(n);
  return dimensions;
}

// The Hadamard orders 4 <= N <= limit: the smallest with N - spare >= k
// columns, or the largest when none has.  The orders are dense (Paley's
// reach every prime q + 1 = 0 mod 4, Sylvester's every power of 2), so
// either search stops after a few steps.
std::vector<int> hadamardOrders(int k, std::int64_t limit, int spare) {
  const std::int64_t least = std::max<std::int64_t>(4, std::int64_t{k} + spare);
  for (std::int64_t N = (least + 3) / 4 * 4; N <= limit; N += 4)
    if (oaconstruct::hadamardorder(static_cast<int>(N)))
      return {static_cast<int>(N)};
  for (std::int64_t N = limit / 4 * 4; N >= 4; N -= 4)
    if (oaconstruct::hadamardorder(static_cast<int>(N)))
      return {static_cast<int>(N)};
  return {};
}

std::vector<int> hadamardOffers(int q, int t, int k) {
  if (q != 2 || t > 2)
    return {};
  return hadamardOrders(k, INT_MAX, 1);
}

std::vector<int> foldoverOffers(int q, int t, int k) {
  if (q != 2 || t > 3)
    return {};
  return hadamardOrders(k, INT_MAX / 2, 0);
}

std::vector<int> bushextOffers(int q, int t, int) {
  return once(t <= 3 && (q & (q - 1)) == 0, qCubed(q, 0));
}

std::int64_t rTimesQ(int q, int r) { return mulSaturated(r, q); }
std::int64_t rPlusOne(int, int r) { return std::int64_t{r} + 1; }

void refuseUnknownScheme(int q, int r, int) { oaconstruct::diffschemecheck(q, r); }

// Whether another listed family reaches cols columns at q levels and
// strength t in at most runs runs.
bool reachedByAnother(const char *name, int q, int t, std::int64_t runs, std::int64_t cols) {
  for (const Family &other : families()) {
    if (!other.listed || std::string(other.name) == name)
      continue;
    for (int int1 : other.offers(q, t, static_cast<int>(std::min<std::int64_t>(cols, INT_MAX))))
      if (other.runs(q, int1) <= runs && other.maxColumns(q, int1) >= cols)
        return true;
  }
  return false;
}

// The schemes known for q (the powers r >= q of its prime with GF(r)
// catalogued, and the tabulated ones), each only where no other family has
// its r + 1 columns in as few runs: Rao-Hamming's OA(q^n) where r is a power
// of q, Addelman-Kempthorne's OA(18, 7, 3, 2) against D(6, 6, 3).
std::vector<int> diffschemeOffers(int q, int t, int) {
  std::vector<int> rs;
  if (t > 2)
    return rs;
  const PrimePower pq = decompose(q);
  for (int a = pq.n; fitsInt(mulSaturated(ipowSaturated(pq.p, a), q)); ++a)
    rs.push_back(static_cast<int>(ipowSaturated(pq.p, a)));
  for (const tabulated::Table *scheme : tabulated::ofKind(tabulated::Kind::differenceScheme))
    if (scheme->levels == q)
      rs.push_back(scheme->rows);
  std::sort(rs.begin(), rs.end());
  rs.erase(std::unique(rs.begin(), rs.end()), rs.end());
  std::vector<int> offered;
  for (int r : rs)
    if (oaconstruct::schemeKnown(r, q) && !reachedByAnother("diffscheme", q, t, rTimesQ(q, r), rPlusOne(q, r)))
      offered.push_back(r);
  return offered;
}

// The fewest runs q^m whose column set reaches k columns at strength t,
// unless another family reaches k columns in as few runs (Bush's and the
// extended Bush arrays at m = 3, the foldovers at two levels); or the
// widest set within the int range when none reaches k.
std::vector<int> linearOffers(int q, int t, int k) {
  if (t < 3)
    return {};
  int widest = 0;
  for (int m = t; m <= 26 && fitsInt(ipowSaturated(q, m)); ++m) {
    const int tm = 100 * t + m;
    const std::int64_t cols = oaconstruct::linearColumns(q, tm);
    if (cols >= k) {
      if (reachedByAnother("linear", q, t, ipowSaturated(q, m), k))
        return {};
      return {tm};
    }
    if (cols > 0)
      widest = tm;
  }
  if (widest > 0)
    return {widest};
  return {};
}

// Strength 4 and 5 only: the two-level arrays of lower strength beat it.
std::vector<int> nordstromOffers(int q, int t, int) { return once(q == 2 && t >= 4 && t <= 5, 256); }

// ---- the records -------------------------------------------------------------

Family bose() {
  Family f;
  f.name = "bose";
  f.author = "Bose's";
  f.shape = "OA(q^2, q+1, q, 2)";
  f.description = "Bose (1938): the lines of the affine plane over GF(q)";
  f.admissible = "q a prime power";
  f.strength = strengthTwo;
  f.runs = qSquared;
  f.runsFormula = [](int q, int) { return "q^2 = " + powerText(q, 2); };
  f.maxColumns = qPlusOne;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaconstruct::bose(gf, A, k); };
  f.offers = boseOffers;
  return f;
}

Family bush() {
  Family f;
  f.name = "bush";
  f.author = "Bush's";
  f.shape = "OA(q^3, q+1, q, 3)";
  f.description = "Bush (1952): the polynomials of degree below 3 over GF(q)";
  f.admissible = "q a prime power";
  f.strength = strengthThree;
  f.runs = qCubed;
  f.runsFormula = [](int q, int) { return "q^3 = " + powerText(q, 3); };
  f.maxColumns = qPlusOne;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaconstruct::bush(gf, A, 3, k); };
  f.listed = false;
  f.offers = none;
  return f;
}

Family busht() {
  Family f;
  f.name = "busht";
  f.int1 = "str";
  f.author = "Bush's";
  f.shape = "OA(q^str, q+1, q, str)";
  f.description = "Bush (1952): the polynomials of degree below str over GF(q)";
  f.admissible = "q a prime power, str >= 2";
  f.strength = strengthInt1;
  f.runs = qToInt1;
  f.runsFormula = [](int q, int str) { return "q^str = " + powerText(q, str); };
  f.maxColumns = qPlusOne;
  f.checkAfterBound = refuseStrengthBelowTwo;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int str) { return oaconstruct::bush(gf, A, str, k); };
  f.offers = bushtOffers;
  return f;
}

Family bosebush() {
  Family f;
  f.name = "bosebush";
  f.author = "Bose-Bush";
  f.shape = "OA(2q^2, 2q, q, 2)";
  f.description = "Bose and Bush (1952): over GF(2q), q a power of 2";
  f.admissible = "q a power of 2";
  f.strength = strengthTwo;
  f.runs = twiceQSquared;
  f.runsFormula = [](int q, int) { return "2q^2 = 2*" + powerText(q, 2); };
  f.maxColumns = twiceQ;
  f.checkBeforeBound = refuseOddLevelsForBoseBush;
  f.field = Field::derived;
  f.fieldOrder = twiceQOrder;
  f.fieldFormula = "2q";
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaconstruct::bosebush(gf, A, k); };
  f.offers = bosebushOffers;
  return f;
}

Family bosebushl() {
  Family f;
  f.name = "bosebushl";
  f.int1 = "lambda";
  f.author = "Bose-Bush";
  f.shape = "OA(lambda*q^2, lambda*q, q, 2)";
  f.description = "Bose and Bush (1952): over GF(lambda*q), lambda and q powers of one prime";
  f.admissible = "lambda, q powers of one prime";
  f.strength = strengthTwo;
  f.runs = lambdaQSquared;
  f.runsFormula = [](int, int) { return std::string("lambda*q^2"); };
  f.maxColumns = lambdaQ;
  f.checkAfterBound = refuseLambdaAndQOfOtherPrimes;
  f.field = Field::derived;
  f.fieldOrder = lambdaQOrder;
  f.fieldFormula = "lambda*q";
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int lambda) {
    return oaconstruct::bosebushl(gf, lambda, A, k);
  };
  f.offers = bosebushlOffers;
  return f;
}

Family addelkemp() {
  Family f;
  f.name = "addelkemp";
  f.author = "Addelman-Kempthorne";
  f.shape = "OA(2q^2, 2q+1, q, 2)";
  f.description = "Addelman and Kempthorne (1961): two blocks of q^2 runs";
  f.admissible = "q an odd prime power, 2 or 4";
  f.strength = strengthTwo;
  f.runs = twiceQSquared;
  f.runsFormula = [](int q, int) { return "2q^2 = 2*" + powerText(q, 2); };
  f.maxColumns = twiceQPlusOne;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaconstruct::addelkemp(gf, A, k); };
  f.offers = addelkempOffers;
  return f;
}

Family addelkemp3() {
  Family f;
  f.name = "addelkemp3";
  f.author = "Addelman-Kempthorne";
  f.shape = "OA(2q^3, 2q^2+2q+1, q, 2)";
  f.description = "Addelman and Kempthorne (1961): two blocks of q^3 runs";
  f.admissible = "q an odd prime power, 2 or 4";
  f.strength = strengthTwo;
  f.runs = twiceQCubed;
  f.runsFormula = [](int q, int) { return "2q^3 = 2*" + powerText(q, 3); };
  f.maxColumns = addelkemp3Columns;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaaddelkemp::addelkemp3(gf, A, k); };
  f.offers = addelkemp3Offers;
  return f;
}

Family addelkempn() {
  Family f;
  f.name = "addelkempn";
  f.int1 = "akn";
  f.author = "Addelman-Kempthorne";
  f.shape = "OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2)";
  f.description = "Addelman and Kempthorne (1961): two blocks of q^akn runs";
  f.admissible = "q an odd prime power, 2 or 4, akn >= 2";
  f.strength = strengthTwo;
  f.runs = twiceQToInt1;
  f.runsFormula = [](int q, int akn) { return "2q^akn = 2*" + powerText(q, akn); };
  f.maxColumns = addelkempnColumns;
  f.checkBeforeBound = refuseOneLevel;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int akn) {
    return oaaddelkemp::addelkempn(gf, akn, A, k);
  };
  f.offers = addelkempnOffers;
  return f;
}

Family raohamming() {
  Family f;
  f.name = "raohamming";
  f.int1 = "n";
  f.author = "Rao-Hamming";
  f.shape = "OA(q^n, (q^n-1)/(q-1), q, 2)";
  f.description = "Rao (1947): the vectors of GF(q)^n against the points of PG(n-1, q)";
  f.admissible = "q a prime power, n >= 2";
  f.strength = strengthTwo;
  f.runs = qToInt1;
  f.runsFormula = [](int q, int n) { return "q^n = " + powerText(q, n); };
  f.maxColumns = raohammingColumns;
  f.checkAfterBound = refuseDimensionBelowTwo;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int n) { return oaconstruct::raohamming(gf, n, A, k); };
  f.offers = raohammingOffers;
  return f;
}

Family hadamard() {
  Family f;
  f.name = "hadamard";
  f.int1 = "N";
  f.author = "Hadamard";
  f.shape = "OA(N, N-1, 2, 2)";
  f.description = "Plackett and Burman (1946): a normalized Hadamard matrix of order N (Sylvester 1867, Paley "
                  "1933, Williamson 1944, Goethals and Seidel 1967)";
  f.admissible = "q = 2, N a Hadamard order";
  f.fixedLevels = 2;
  f.strength = strengthTwo;
  f.runs = rowsOfOrder;
  f.runsFormula = [](int, int N) { return "N = " + std::to_string(N); };
  f.maxColumns = orderLessOne;
  f.checkAfterBound = checkHadamard;
  f.field = Field::none;
  f.construct = [](GF &, matrix<int> &A, int k, int, int N) { return oaconstruct::hadamard(N, A, k); };
  f.offers = hadamardOffers;
  return f;
}

Family foldover() {
  Family f;
  f.name = "foldover";
  f.int1 = "N";
  f.author = "foldover";
  f.shape = "OA(2N, N, 2, 3)";
  f.description = "Foldover of a Hadamard matrix of order N and its negative (Hedayat, Sloane and Stufken 1999)";
  f.admissible = "q = 2, N a Hadamard order";
  f.fixedLevels = 2;
  f.strength = strengthThree;
  f.runs = twiceOrder;
  f.runsFormula = [](int, int N) { return "2N = 2*" + std::to_string(N); };
  f.maxColumns = order;
  f.checkAfterBound = checkFoldover;
  f.field = Field::none;
  f.construct = [](GF &, matrix<int> &A, int k, int, int N) { return oaconstruct::foldover(N, A, k); };
  f.offers = foldoverOffers;
  return f;
}

Family bushext() {
  Family f;
  f.name = "bushext";
  f.author = "extended Bush";
  f.shape = "OA(q^3, q+2, q, 3)";
  f.description = "Bush (1952) extended by the nucleus of the conic (Bose 1947): a hyperoval of PG(2, q)";
  f.admissible = "q a power of 2";
  f.strength = strengthThree;
  f.runs = qCubed;
  f.runsFormula = [](int q, int) { return "q^3 = " + powerText(q, 3); };
  f.maxColumns = qPlusTwo;
  f.checkAfterBound = refuseLevelsOtherThanPowersOfTwo;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int) { return oaconstruct::bushext(gf, A, k); };
  f.offers = bushextOffers;
  return f;
}

Family diffscheme() {
  // The admissible pairs name the tabulated schemes, read once.
  static const std::string admissible =
      "q <= r powers of one prime with GF(r) catalogued; (r, q) = " + oaconstruct::tabulatedSchemePairs();
  Family f;
  f.name = "diffscheme";
  f.int1 = "r";
  f.author = "Bose-Bush";
  f.shape = "OA(r*q, r+1, q, 2)";
  f.description = "Bose and Bush (1952): a difference scheme D(r, r, q) developed, its blocks as the last column";
  f.admissible = admissible.c_str();
  f.strength = strengthTwo;
  f.runs = rTimesQ;
  f.runsFormula = [](int q, int r) { return "r*q = " + std::to_string(r) + "*" + std::to_string(q); };
  f.maxColumns = rPlusOne;
  f.checkAfterBound = refuseUnknownScheme;
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int r) { return oaconstruct::diffscheme(gf, r, A, k); };
  f.offers = diffschemeOffers;
  return f;
}

// int1 is tm = 100 t + m: strength t in q^m runs (construct/linear.h).
Family linear() {
  Family f;
  f.name = "linear";
  f.int1 = "tm";
  f.author = "linear";
  f.shape = "OA(q^m, k, q, t)";
  f.description = "Bose (1947): the q^m runs of m base factors over GF(q), each column a combination of them, every t "
                  "independent (arcs, caps, quadrics and codes)";
  f.admissible = "q a prime power, tm = 100 t + m with 3 <= t <= m <= 26";
  f.strength = oaconstruct::linearStrength;
  f.runs = oaconstruct::linearRuns;
  f.runsFormula = [](int q, int tm) { return "q^m = " + powerText(q, oaconstruct::linearFactors(tm)); };
  f.maxColumns = oaconstruct::linearColumns;
  f.checkBeforeBound = [](int q, int tm) { oaconstruct::linearcheck(q, tm); };
  f.construct = [](GF &gf, matrix<int> &A, int k, int, int tm) { return oaconstruct::linear(gf, tm, A, k); };
  f.offers = linearOffers;
  return f;
}

Family nordstrom() {
  Family f;
  f.name = "nordstrom";
  f.author = "Nordstrom-Robinson";
  f.shape = "OA(256, 16, 2, 5)";
  f.description = "Nordstrom and Robinson (1967): the codewords of their non-linear code of length 16 and distance 6, "
                  "from the extended Golay code";
  f.admissible = "q = 2";
  f.fixedLevels = 2;
  f.strength = [](int) { return 5; };
  f.runs = [](int, int) -> std::int64_t { return 256; };
  f.runsFormula = [](int, int) { return std::string("256"); };
  f.maxColumns = [](int, int) -> std::int64_t { return 16; };
  f.field = Field::none;
  f.construct = [](GF &, matrix<int> &A, int k, int, int) { return oaconstruct::nordstrom(A, k); };
  f.offers = nordstromOffers;
  return f;
}

// A record that leaves out a field every family needs fails here, on first
// use of the table, instead of at a null call far away.
const Family &complete(const Family &f) {
  if (!f.name || !f.author || !f.shape || !f.description || !f.admissible || !f.strength || !f.runs ||
      !f.runsFormula || !f.maxColumns || !f.construct || !f.offers ||
      (f.field == Field::derived && (!f.fieldOrder || !f.fieldFormula)))
    throw std::logic_error(std::string("The registry record ") + (f.name ? f.name : "(unnamed)") +
                           " leaves out a field it must set.");
  return f;
}

} // namespace

const std::vector<Family> &families() {
  static const std::vector<Family> records = [] {
    std::vector<Family> all;
    for (const Family &f : {bose(), bush(), busht(), bosebush(), bosebushl(), addelkemp(), addelkemp3(),
                            addelkempn(), raohamming(), hadamard(), foldover(), bushext(), diffscheme(), linear(),
                            nordstrom()})
      all.push_back(complete(f));
    return all;
  }();
  return records;
}

// Ties at equal runs and strength, judged by the column triples that repeat
// a combination in two distinct runs (oatriple) at every k where both reach:
// Addelman-Kempthorne's OA(2q^2) has none up to 2q columns, its OA(2q^akn)
// with akn = 2 some (q = 5, k = 7: 0 against 3); Bose-Bush with lambda has
// fewer than Rao-Hamming for prime q (q = 3, k = 9: 12 against 15; q = 7,
// k = 16: 84 against 119) and more for the other prime powers (q = 4, k = 10:
// 52 against 24; q = 8, k = 33: 2640 against 592; q = 9, k = 28: 1089
// against 441).  Elsewhere the tied arrays repeat equally many triples
// (two-level Addelman-Kempthorne, Rao-Hamming and Sylvester's Hadamard
// arrays, which are equivalent), and the older family keeps its place.
int preference(const Family &family, int q) {
  const auto place = [](const Family *f) { return 2 * static_cast<int>(f - families().data()); };
  if (std::string(family.name) == "raohamming" && q >= 2 && !primes::isprime(static_cast<unsigned>(q)))
    return place(find("bosebushl")) - 1;
  return place(&family);
}

const Family *find(const std::string &name) {
  const std::vector<Family> &all = families();
  const auto found =
      std::find_if(all.begin(), all.end(), [&name](const Family &family) { return name == family.name; });
  return found == all.end() ? nullptr : &*found;
}

bool fieldExists(int p, int n) { return n == 1 || GF_catalogue_lists(p, n); }

std::string describe(const Family &family, int int1) {
  std::string shape = family.shape;
  const bool strength = family.int1 && std::string(family.int1) == "str";
  if (strength)
    for (std::size_t at = shape.find("str"); at != std::string::npos; at = shape.find("str", at))
      shape.replace(at, 3, std::to_string(int1));
  std::string text = std::string(family.author) + " " + shape;
  if (family.int1 && !strength)
    text += std::string(" with ") + family.int1 + " = " + std::to_string(int1);
  return text;
}

std::string int1Text(const Family &family, int int1) {
  return family.int1 ? std::string(family.int1) + "=" + std::to_string(int1) : std::string("-");
}

} // namespace registry
} // namespace oalib
