#include "galois/galoisfield.h"

#include <climits>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/admission.h"
#include "base/cancel.h"
#include "base/console.h"
#include "base/saturate.h"
#include "galois/detail/reset.h"
#include "galois/primes.h"

namespace oalib {
namespace galoisfield {

namespace {

void requireSizes(int p, int n, std::size_t available, const char *what) {
  if (p < 1 || n < 1 || available < static_cast<std::size_t>(n)) {
    std::ostringstream msg;
    msg << what << " needs p >= 1, n >= 1 and n coefficients per polynomial; had p = " << p
        << " and n = " << n << ".\n";
    throw std::runtime_error(msg.str());
  }
}

int residue(std::int64_t value, int p) {
  const std::int64_t r = value % p;
  return static_cast<int>(r < 0 ? r + p : r);
}

// Row 0 all zero; row r the base-p digits of r, constant term first.
void fillCoefficients(GF &gf) {
  for (int r = 0; r < gf.q; ++r) {
    int *row = gf.coefficients.row(static_cast<std::uint64_t>(r));
    int value = r;
    for (int k = 0; k < gf.n; ++k) {
      row[k] = value % gf.p;
      value /= gf.p;
    }
  }
}

// Digit-wise addition modulo p.  For a prime field it is addition modulo p.
// Otherwise, adding the low digit apart from the others, row i is row i/p
// read at j/p, times p, plus the sum of the low digits modulo p; row i/p is
// complete before row i for every i >= 1, and row 0 is the identity.
void fillAddition(GF &gf) {
  const int p = gf.p, q = gf.q;
  WorkMeter meter;
  if (p == 2) {
    for (int i = 0; i < q; ++i) {
      meter.add(static_cast<std::uint64_t>(q));
      int *row = gf.addition.row(static_cast<std::uint64_t>(i));
      for (int j = 0; j < q; ++j)
        row[j] = i ^ j;
    }
    return;
  }
  if (gf.n == 1) {
    for (int i = 0; i < q; ++i) {
      meter.add(static_cast<std::uint64_t>(q));
      int *row = gf.addition.row(static_cast<std::uint64_t>(i));
      const int wrap = p - i;
      for (int j = 0; j < wrap; ++j)
        row[j] = i + j;
      for (int j = wrap; j < q; ++j)
        row[j] = j - wrap;
    }
    return;
  }
  std::vector<int> lowSum(static_cast<std::size_t>(p) * p);
  for (int a = 0; a < p; ++a)
    for (int b = 0; b < p; ++b)
      lowSum[static_cast<std::size_t>(a) * p + b] = (a + b) % p;
  int *identity = gf.addition.row(0);
  for (int j = 0; j < q; ++j)
    identity[j] = j;
  const int blocks = q / p;
  for (int i = 1; i < q; ++i) {
    meter.add(static_cast<std::uint64_t>(q));
    int *row = gf.addition.row(static_cast<std::uint64_t>(i));
    const int *low = lowSum.data() + static_cast<std::size_t>(i % p) * p;
    const int *high = gf.addition.row(static_cast<std::uint64_t>(i / p));
    for (int b = 0; b < blocks; ++b) {
      const int base = high[b] * p;
      int *out = row + static_cast<std::size_t>(b) * p;
      for (int l = 0; l < p; ++l)
        out[l] = base + low[l];
    }
  }
}

void fillNegatives(GF &gf) {
  const int p = gf.p;
  for (int i = 0; i < gf.q; ++i)
    gf.negatives[i] = gf.negatives[i / p] * p + (p - i % p) % p;
}

std::int64_t powmod(std::int64_t base, std::int64_t e, std::int64_t m) {
  std::int64_t result = 1 % m;
  base %= m;
  while (e > 0) {
    if (e & 1)
      result = result * base % m;
    base = base * base % m;
    e >>= 1;
  }
  return result;
}

// fold[d] = code of d * x^n = d * (a0 + a1 x + ... + a(n-1) x^(n-1)) for each
// digit d: what a top digit d becomes when an element is multiplied by x.
std::vector<int> foldedTopDigits(const GF &gf) {
  const int p = gf.p;
  std::vector<int> fold(static_cast<std::size_t>(p), 0);
  for (int d = 0; d < p; ++d) {
    int code = 0;
    for (int k = gf.n - 1; k >= 0; --k)
      code = code * p + static_cast<int>(static_cast<std::int64_t>(d) * gf.xtn[k] % p);
    fold[d] = code;
  }
  return fold;
}

// Powers of a generator of the multiplicative group: expo[k] = g^k for
// k = 0 ... q-2.  For n >= 2 the generator tried is x (code p), for a prime
// field the smallest primitive root.  Returns false when no generator is
// found this way (a defining polynomial that is not primitive, or p not prime).
bool generatorPowers(const GF &gf, std::vector<int> &expo) {
  const int p = gf.p, n = gf.n, q = gf.q;
  expo.assign(static_cast<std::size_t>(q - 1), 0);
  expo[0] = 1;
  if (n == 1) {
    if (!primes::isprime(static_cast<unsigned int>(p)))
      return false;
    std::vector<std::int64_t> factors;
    std::int64_t rest = p - 1;
    for (std::int64_t d = 2; d * d <= rest; ++d)
      if (rest % d == 0) {
        factors.push_back(d);
        while (rest % d == 0)
          rest /= d;
      }
    if (rest > 1)
      factors.push_back(rest);
    std::int64_t g = 1;
    for (std::int64_t candidate = (p == 2 ? 1 : 2); candidate < p; ++candidate) {
      bool primitive = true;
      for (std::int64_t r : factors)
        if (powmod(candidate, (p - 1) / r, p) == 1) {
          primitive = false;
          break;
        }
      if (primitive) {
        g = candidate;
        break;
      }
    }
    for (int k = 1; k < q - 1; ++k)
      expo[k] = static_cast<int>(static_cast<std::int64_t>(expo[k - 1]) * g % p);
    return q == 2 || powmod(g, p - 1, p) == 1;
  }
  // Multiplication by x: shift the digits up and fold the top digit back in.
  const int top = q / p;
  const std::vector<int> fold = foldedTopDigits(gf);
  auto timesX = [&](int c) { return gf.addition(static_cast<std::uint64_t>((c % top) * p), static_cast<std::uint64_t>(fold[c / top])); };
  for (int k = 1; k < q - 1; ++k) {
    const int next = timesX(expo[k - 1]);
    if (next == 0 || next == 1)
      return false;
    expo[k] = next;
  }
  return timesX(expo[q - 2]) == 1;
}

// Tables of a field with a known generator: each reciprocal the inverse
// power; products through logarithms, or, in characteristic 2, by
// linearity: i * (j + 2^k) = i*j + i*x^k for j < 2^k, a block of
// exclusive-ors with the constant i*x^k.
void fillFromGenerator(GF &gf, const std::vector<int> &expo) {
  const int q = gf.q, order = q - 1;
  WorkMeter meter;
  std::vector<int> logs(static_cast<std::size_t>(q), 0);
  std::vector<int> expo2(static_cast<std::size_t>(2 * order));
  for (int k = 0; k < order; ++k) {
    logs[expo[k]] = k;
    expo2[k] = expo[k];
    expo2[k + order] = expo[k];
  }
  int *zero = gf.multiplication.row(0);
  for (int j = 0; j < q; ++j)
    zero[j] = 0;
  for (int i = 1; i < q; ++i) {
    meter.add(static_cast<std::uint64_t>(q));
    int *row = gf.multiplication.row(static_cast<std::uint64_t>(i));
    row[0] = 0;
    if (gf.p == 2) {
      const int shift = logs[i];
      for (int block = 1, k = 0; block < q; block *= 2, ++k) {
        const int constant = expo2[shift + logs[block]];
        for (int j = 0; j < block; ++j)
          row[block + j] = row[j] ^ constant;
      }
      continue;
    }
    const int *shifted = expo2.data() + logs[i];
    for (int j = 1; j < q; ++j)
      row[j] = shifted[logs[j]];
  }
  gf.reciprocals[0] = -1;
  for (int i = 1; i < q; ++i)
    gf.reciprocals[i] = expo[(order - logs[i]) % order];
}

void throwNoReciprocal(const GF &gf, int i) {
  std::ostringstream msg;
  msg << "There is something wrong with the Galois field\n"
      << "used for q=" << gf.q << ".  Element " << i << "has no reciprocal.\n";
  throw std::runtime_error(msg.str());
}

// The products for defining coefficients whose x is no generator, in the
// ring GF(p)[x] / (x^n - a(n-1) x^(n-1) - ... - a0), field or not: with
// j = j1 * p + j0, i * j = (i * j1) * x + i * j0, where i * j0 is i added j0
// times; the reciprocals by search.
void fillByProducts(GF &gf) {
  const int p = gf.p, q = gf.q, top = q / p;
  WorkMeter meter;
  const std::vector<int> fold = foldedTopDigits(gf);
  for (int i = 0; i < q; ++i) {
    meter.add(static_cast<std::uint64_t>(q));
    int *row = gf.multiplication.row(static_cast<std::uint64_t>(i));
    const int *plusI = gf.addition.row(static_cast<std::uint64_t>(i));
    row[0] = 0;
    for (int j = 1; j < p && j < q; ++j)
      row[j] = plusI[row[j - 1]];
    for (int j = p; j < q; ++j) {
      const int high = row[j / p];
      const int timesX = gf.addition(static_cast<std::uint64_t>((high % top) * p),
                                     static_cast<std::uint64_t>(fold[high / top]));
      row[j] = gf.addition(static_cast<std::uint64_t>(timesX), static_cast<std::uint64_t>(row[j % p]));
    }
  }
  for (int i = 0; i < q; ++i) {
    meter.add(static_cast<std::uint64_t>(q));
    const int *row = gf.multiplication.row(static_cast<std::uint64_t>(i));
    int found = -1;
    for (int j = 0; j < q; ++j)
      if (row[j] == 1)
        found = j;
    gf.reciprocals[i] = found;
    if (i > 0 && found < 1)
      throwNoReciprocal(gf, i);
  }
}

// Guards the catalogue's entries, xtnpt1 and GF_fields_are_set: every
// fill and every read of them by GF_set_fields and GF_getfield holds it.
// A constant-initialized mutex, ready before any static constructor runs.
std::mutex catalogueLock;

// Writes every catalogue entry and xtnpt1, then sets the flag; the caller
// holds catalogueLock.  A failed allocation leaves the flag 0.
void fillCatalogue() {
  if (GF_fields_are_set)
    oaprintf("Warning: Fields being re-initialized.  Possible memory waste.\n");
  for (const GFCatalogueEntry &entry : GF_catalogue) {
    entry.xtn->assign(static_cast<std::size_t>(entry.n), 0);
    for (int k = 0; k < entry.n; ++k)
      (*entry.xtn)[k] = entry.values[k];
  }
  xtnpt1.assign(1, 0);
  GF_fields_are_set = 1;
}

// The defining coefficients of GF(q), q = p^n a prime power: a copy of
// xtnpt1 for a prime q, of the entry (p, n) otherwise; empty when that entry
// is (the direct lookup by the (p, n) of q finds the same entry as a
// comparison of q with every p'^n').
std::vector<int> catalogueCoefficients(int q, int p, int n) {
  const std::lock_guard<std::mutex> lock(catalogueLock);
  if (primes::isprime(static_cast<unsigned int>(q)))
    return xtnpt1;
  for (const GFCatalogueEntry &entry : GF_catalogue)
    if (entry.p == p && entry.n == n)
      return *entry.xtn;
  return {};
}

} // namespace

namespace detail {

void resetCatalogue() noexcept {
  const std::lock_guard<std::mutex> lock(catalogueLock);
  for (const GFCatalogueEntry &entry : GF_catalogue)
    std::vector<int>().swap(*entry.xtn);
  std::vector<int>().swap(xtnpt1);
  GF_fields_are_set = 0;
}

} // namespace detail

void GF_poly_sum(int p, int n, std::vector<int> p1, std::vector<int> p2, std::vector<int> &sum) {
  requireSizes(p, n, std::min(p1.size(), std::min(p2.size(), sum.size())), "GF_poly_sum");
  for (int i = 0; i < n; ++i)
    sum[i] = static_cast<int>((static_cast<std::int64_t>(p1[i]) + p2[i]) % p);
}

void GF_poly_prod(int p, int n, std::vector<int> &xtn, std::vector<int> p1, std::vector<int> p2,
                  std::vector<int> &prod) {
  requireSizes(p, n, std::min(std::min(xtn.size(), prod.size()), std::min(p1.size(), p2.size())),
               "GF_poly_prod");
  // Coefficients are taken modulo p first and every step is reduced, so the
  // result is the residue in 0 ... p-1 that reduction at the end gives, with
  // no intermediate overflow.
  std::vector<std::int64_t> w(static_cast<std::size_t>(2 * n - 1), 0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      w[i + j] = (w[i + j] + static_cast<std::int64_t>(residue(p1[i], p)) * residue(p2[j], p)) % p;
  for (int i = n - 2; i >= 0; --i)
    for (int j = 0; j < n; ++j)
      w[i + j] = (w[i + j] + static_cast<std::int64_t>(residue(xtn[j], p)) * w[n + i]) % p;
  for (int i = 0; i < n; ++i)
    prod[i] = static_cast<int>(w[i]);
}

int GF_poly2int(int p, int n, std::vector<int> &poly) {
  requireSizes(p, n, poly.size(), "GF_poly2int");
  std::int64_t code = 0;
  for (int k = n - 1; k >= 1; --k) {
    code = (code + poly[k]) * p;
    if (code > INT_MAX || code < INT_MIN)
      throw std::overflow_error("GF_poly2int: the code does not fit in an int.");
  }
  code += poly[0];
  if (code > INT_MAX || code < INT_MIN)
    throw std::overflow_error("GF_poly2int: the code does not fit in an int.");
  return static_cast<int>(code);
}

int GF_ready(GF &gf, int p, int n, std::vector<int> &xtn) {
  const std::int64_t order = (p >= 2 && n >= 1) ? ipowSaturated(p, n) : 0;
  if (p < 2 || n < 1 || order > INT_MAX || xtn.size() < static_cast<std::size_t>(n)) {
    std::ostringstream msg;
    msg << "GF_ready needs p >= 2, n >= 1, p^n below 2^31 and n defining coefficients; had p = " << p
        << ", n = " << n << " and " << xtn.size() << " coefficients.\n";
    throw std::runtime_error(msg.str());
  }
  for (int k = 0; k < n; ++k)
    if (xtn[k] < 0 || xtn[k] >= p) {
      std::ostringstream msg;
      msg << "GF_ready needs defining coefficients in 0 ... p-1; coefficient " << k << " is " << xtn[k]
          << " with p = " << p << ".\n";
      throw std::runtime_error(msg.str());
    }
  const int q = static_cast<int>(order);
  {
    std::ostringstream subject;
    subject << "The field GF(" << q << ")";
    admitMemory(GF_tableBytes(q), subject.str());
  }
  // The old tables go before the new ones are made, so that the two never
  // coexist.
  gf = GF();
  gf.n = n;
  gf.p = p;
  gf.q = q;
  gf.xtn.assign(xtn.begin(), xtn.begin() + n);
  const std::uint64_t uq = static_cast<std::uint64_t>(q);
  // Every element of both tables is written below.
  gf.addition = matrix<int>(uq, uq, uninitialized);
  gf.multiplication = matrix<int>(uq, uq, uninitialized);
  gf.reciprocals.assign(uq, 0);
  gf.negatives.assign(uq, 0);
  gf.squareRoots.assign(uq, 0);
  gf.coefficients = matrix<int>(uq, static_cast<std::uint64_t>(n));

  fillCoefficients(gf);
  fillAddition(gf);
  std::vector<int> expo;
  if (generatorPowers(gf, expo))
    fillFromGenerator(gf, expo);
  else
    fillByProducts(gf);
  fillNegatives(gf);
  // The last j with j*j = i is the largest root.
  for (int i = 0; i < q; ++i)
    gf.squareRoots[i] = -1;
  for (int j = 0; j < q; ++j)
    gf.squareRoots[gf.multiplication(static_cast<std::uint64_t>(j), static_cast<std::uint64_t>(j))] = j;
  return 1;
}

void GF_set_fields() {
  const std::lock_guard<std::mutex> lock(catalogueLock);
  fillCatalogue();
}

namespace {

// The checks of the lookup, in order, filling the catalogue first; on
// success p, n and the defining coefficients of GF(q).
std::vector<int> lookUp(int q, int &p, int &n) {
  {
    const std::lock_guard<std::mutex> lock(catalogueLock);
    if (GF_fields_are_set == 0)
      fillCatalogue();
  }
  if (q < 1)
    throw std::runtime_error("Field must have positive number of elements.\n");
  if (q == 1)
    throw std::runtime_error("Field with 1 element was requested. \n");
  int isit;
  primes::primepow(q, &p, &n, &isit);
  if (isit == 0) {
    std::ostringstream msg;
    msg << "q=" << q << " is not a prime power.\n";
    throw std::runtime_error(msg.str());
  }
  std::vector<int> xtn = catalogueCoefficients(q, p, n);
  if (xtn.empty()) {
    std::ostringstream msg;
    msg << "GF(" << q << ") = GF(" << p << "^" << n << ") is not\n"
        << "included in this program. To add it, consider modifying gfields.\n";
    throw std::runtime_error(msg.str());
  }
  return xtn;
}

} // namespace

int GF_catalogued(int q) {
  int p, n;
  lookUp(q, p, n);
  return 1;
}

std::uint64_t GF_tableBytes(std::int64_t q) {
  if (q < 1)
    return 0;
  // The degree: exact for a prime power, else the most any p^n = q allows.
  int p = 0, n = 0, isit = 0;
  if (q <= INT_MAX)
    primes::primepow(static_cast<int>(q), &p, &n, &isit);
  if (isit == 0)
    for (n = 0; (std::int64_t{1} << n) < q && n < 62; ++n) {
    }
  const std::uint64_t uq = static_cast<std::uint64_t>(q), un = static_cast<std::uint64_t>(n);
  std::uint64_t bytes = mulBytes(2, intBytes(uq, uq));   // addition, multiplication
  bytes = addBytes(bytes, intBytes(uq, un));              // coefficients
  bytes = addBytes(bytes, intBytes(mulBytes(3, uq)));     // reciprocals, negatives, square roots
  bytes = addBytes(bytes, intBytes(un));                  // xtn
  return addBytes(bytes, intBytes(mulBytes(4, uq)));      // powers and logarithms while filling
}

int GF_getfield(int q, GF &gf) {
  int p, n;
  std::vector<int> xtn = lookUp(q, p, n);
  return GF_ready(gf, p, n, xtn);
}

void GF_print(GF &gf) {
  const int q = gf.q;
  if (q > 999)
    oaprintf("Warning q=%d will overflow print field.\n", q);
  oaprintf("\nFor GF(%d) p=%d n=%d\n", q, gf.p, gf.n);
  oaprintf("x**n = (");
  for (int k = 0; k + 1 < gf.n; ++k)
    oaprintf("%d,", gf.xtn[k]);
  oaprintf("%d)\n", gf.xtn[gf.n - 1]);
  oaprintf("\n\nGF(%d) Polynomial coefficients:\n", q);
  for (int i = 0; i < q; ++i) {
    oaprintf("  %3d  ", i);
    for (int k = 0; k < gf.n; ++k)
      oaprintf("%3d ", gf.coefficients(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(k)));
    oaprintf("\n");
  }
  const auto printTable = [q](const matrix<int> &table) {
    for (int i = 0; i < q; ++i) {
      oaprintf("  ");
      for (int j = 0; j < q; ++j)
        oaprintf(" %3d", table(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(j)));
      oaprintf("\n");
    }
  };
  oaprintf("\n\nGF(%d) Addition Table\n", q);
  printTable(gf.addition);
  oaprintf("\n\nGF(%d) Multiplication table\n", q);
  printTable(gf.multiplication);
  oaprintf("\n\nGF(%d) Reciprocals\n", q);
  for (int i = 1; i < q; ++i)
    oaprintf(" %3d %3d\n", i, gf.reciprocals[i]);
  oaprintf("\n\nGF(%d) Negatives\n", q);
  for (int i = 0; i < q; ++i)
    oaprintf(" %3d %3d\n", i, gf.negatives[i]);
  oaprintf("\n\nGF(%d) Square roots\n", q);
  for (int i = 0; i < q; ++i)
    oaprintf(" %3d %3d\n", i, gf.squareRoots[i]);
}

} // namespace galoisfield
} // namespace oalib
