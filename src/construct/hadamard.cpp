#include "construct/hadamard.h"

#include <climits>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/cancel.h"
#include "construct/detail/goethals_seidel.h"
#include "construct/detail/williamson.h"
#include "galois/catalogue.h"
#include "galois/galoisfield.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

namespace {

// GF(q) is available: every prime, and the prime powers the catalogue lists.
bool fieldServed(int q) {
  if (q < 2)
    return false;
  if (primes::isprime(static_cast<unsigned int>(q)))
    return true;
  int p = 0, n = 0, isit = 0;
  primes::primepow(q, &p, &n, &isit);
  return isit != 0 && GF_catalogue_lists(p, n);
}

enum class Method { Sylvester, PaleyI, PaleyII, Williamson, GoethalsSeidel };

bool isPowerOfTwo(int N) { return N >= 1 && (N & (N - 1)) == 0; }

// The direct method for N, in the order of preference; false when none.
bool directMethod(int N, Method &method, int &q) {
  if (isPowerOfTwo(N)) {
    method = Method::Sylvester;
    q = 0;
    return true;
  }
  if (N % 4 != 0)
    return false;
  if ((N - 1) % 4 == 3 && fieldServed(N - 1)) {
    method = Method::PaleyI;
    q = N - 1;
    return true;
  }
  if ((N / 2 - 1) % 4 == 1 && fieldServed(N / 2 - 1)) {
    method = Method::PaleyII;
    q = N / 2 - 1;
    return true;
  }
  if (williamsonorder(N)) {
    method = Method::Williamson;
    q = 0;
    return true;
  }
  if (goethalsseidelorder(N)) {
    method = Method::GoethalsSeidel;
    q = 0;
    return true;
  }
  return false;
}

// Whether N is reached, remembered per order.  A product H(d) x H(N/d) with
// d > sqrt(N) is the pair (N/d, d) already tried, so divisors stop at sqrt(N).
bool reachable(int N, std::map<int, bool> &known) {
  if (N < 1)
    return false;
  const auto found = known.find(N);
  if (found != known.end())
    return found->second;
  Method method;
  int q;
  bool result = directMethod(N, method, q);
  if (!result && N % 4 == 0)
    for (int d = 2; static_cast<std::int64_t>(d) * d <= N && !result; ++d)
      result = N % d == 0 && reachable(d, known) && reachable(N / d, known);
  known[N] = result;
  return result;
}

// Smallest d >= 2 with H(d) x H(N/d) reachable; 0 when none.
int productDivisor(int N, std::map<int, bool> &known) {
  for (int d = 2; static_cast<std::int64_t>(d) * d <= N; ++d)
    if (N % d == 0 && reachable(d, known) && reachable(N / d, known))
      return d;
  return 0;
}

// out[b] = 1 when b - a is zero or a square of GF(q), for b = 0 ... q-1.  A
// prime q needs no field tables: the flags are stored twice over so that
// row a is the contiguous run starting at q - a.
class SquareFlags {
public:
  explicit SquareFlags(int order) : q(order), prime(primes::isprime(static_cast<unsigned int>(order)) != 0) {
    if (prime) {
      flags.assign(2 * static_cast<std::size_t>(q), 0);
      for (std::int64_t y = 0; y <= q / 2; ++y)
        flags[static_cast<std::size_t>(y * y % q)] = 1;
      std::memcpy(flags.data() + q, flags.data(), sizeof(int) * static_cast<std::size_t>(q));
    } else {
      galoisfield::GF_getfield(q, gf);
      flags.assign(static_cast<std::size_t>(q), 0);
      for (int x = 0; x < q; ++x)
        flags[x] = gf.squareRoots[x] != -1;
    }
  }
  void row(int a, int *out) const {
    if (prime) {
      std::memcpy(out, flags.data() + (q - a), sizeof(int) * static_cast<std::size_t>(q));
    } else {
      const int *minusA = gf.addition.row(static_cast<std::uint64_t>(gf.negatives[a]));
      for (int b = 0; b < q; ++b)
        out[b] = flags[minusA[b]];
    }
  }

private:
  int q;
  bool prime;
  std::vector<int> flags;
  GF gf;
};

struct Factor {
  Method method;
  int order;
  int q;
  std::vector<SquareFlags> squares; // one entry for Paley, none otherwise
  std::vector<int> top;              // circulant blocks: the codes of row 0 before normalizing
};

// Row i of the (unnormalized) matrix made of circulant blocks.
void blockRow(Method method, int N, int i, int *out) {
  if (method == Method::Williamson)
    williamsonrow(N, i, out);
  else
    goethalsseidelrow(N, i, out);
}

void appendFactors(int N, std::map<int, bool> &known, std::vector<Factor> &factors) {
  Method method;
  int q;
  if (directMethod(N, method, q)) {
    Factor factor{method, N, q, {}, {}};
    if (method == Method::PaleyI || method == Method::PaleyII)
      factor.squares.emplace_back(q);
    if (method == Method::Williamson || method == Method::GoethalsSeidel) {
      factor.top.resize(static_cast<std::size_t>(N));
      blockRow(method, N, 0, factor.top.data());
    }
    factors.push_back(std::move(factor));
    return;
  }
  const int d = productDivisor(N, known);
  appendFactors(d, known, factors);
  appendFactors(N / d, known, factors);
}

// Rows of the normalized H(N) as codes: 0 for +1, 1 for -1, so that a
// product of entries is the exclusive or of their codes.
class HadamardRows {
public:
  // N must be reachable.
  explicit HadamardRows(int N) {
    std::map<int, bool> known;
    appendFactors(N, known, factors);
    int largest = 0;
    for (const Factor &factor : factors)
      largest = factor.order > largest ? factor.order : largest;
    scratch.assign(static_cast<std::size_t>(largest), 0);
  }

  // Writes the N codes of row i into out.
  void row(int i, int *out) {
    const std::size_t m = factors.size();
    std::vector<int> index(m);
    for (std::size_t k = m; k-- > 0;) {
      index[k] = i % factors[k].order;
      i /= factors[k].order;
    }
    factorRow(factors[m - 1], index[m - 1], out);
    std::size_t size = static_cast<std::size_t>(factors[m - 1].order);
    for (std::size_t k = m - 1; k-- > 0;) {
      factorRow(factors[k], index[k], scratch.data());
      // Block j1 is the inner row times entry (i_k, j1); block 0 (entry +1)
      // is the inner row itself, so the blocks are filled from the last.
      for (int j = factors[k].order - 1; j >= 1; --j) {
        const int flip = scratch[j];
        int *block = out + j * size;
        for (std::size_t t = 0; t < size; ++t)
          block[t] = out[t] ^ flip;
      }
      size *= static_cast<std::size_t>(factors[k].order);
    }
  }

private:
  void factorRow(const Factor &factor, int i, int *out) {
    const int n = factor.order;
    switch (factor.method) {
    case Method::Sylvester:
      // parity of i AND j, doubled one bit of j at a time
      out[0] = 0;
      for (int len = 1; len < n; len *= 2) {
        const int bit = (i & len) != 0;
        for (int t = 0; t < len; ++t)
          out[len + t] = out[t] ^ bit;
      }
      break;
    case Method::PaleyI:
      out[0] = 0;
      if (i == 0)
        std::memset(out + 1, 0, sizeof(int) * static_cast<std::size_t>(factor.q));
      else
        factor.squares[0].row(i - 1, out + 1);
      break;
    case Method::PaleyII:
      paleyIIRow(factor, i, out);
      break;
    case Method::Williamson:
    case Method::GoethalsSeidel: {
      // normalized: entry (i, j) times entries (i, 0), (0, j) and (0, 0)
      blockRow(factor.method, n, i, out);
      const int flip = out[0] ^ factor.top[0];
      for (int j = 0; j < n; ++j)
        out[j] ^= factor.top[j] ^ flip;
      break;
    }
    }
  }

  // Row i = 2a' + u of S x K + I x D (S the conference matrix, codes of
  // K = [1 1; 1 -1] are u AND v, of D = [1 -1; -1 -1] u OR v), with row 1 and
  // column 1 negated.  The square flags of row a' - 1 are put in the upper
  // half of out: flag b' - 1 sits at index q + b', past the cells 2b'' + v
  // (b'' < b') written before it is read.
  void paleyIIRow(const Factor &factor, int i, int *out) {
    const int q = factor.q;
    const int a = i / 2, u = i % 2;
    int *flags = out + q + 1;
    if (a >= 1)
      factor.squares[0].row(a - 1, flags);
    const int rowFlip = i == 1;
    for (int b = 0; b <= q; ++b) {
      // sign code of S(a', b'): 0 on row and column 0, 1 where chi(b - a) = -1
      const int sign = (a == 0 || b == 0) ? 0 : flags[b - 1] ^ 1;
      for (int v = 0; v < 2; ++v) {
        const int code = a == b ? (u | v) : (sign ^ (u & v));
        out[2 * b + v] = code ^ rowFlip ^ (b == 0 && v == 1);
      }
    }
  }

  std::vector<Factor> factors;
  std::vector<int> scratch;
};

// Calls write(r, codes) with the N codes of each row r of H(N) in turn; N
// must be reachable.
template <class Write> void eachRow(int N, Write write) {
  HadamardRows rows(N);
  std::vector<int> code(static_cast<std::size_t>(N));
  WorkMeter meter;
  for (int r = 0; r < N; ++r) {
    meter.add(static_cast<std::uint64_t>(N));
    rows.row(r, code.data());
    write(r, code.data());
  }
}

void requireArrayOrder(int N, const char *name) {
  if (N < 4 || N % 4 != 0) {
    std::ostringstream msg;
    msg << name << " need N a multiple of 4 with N >= 4. Had N=" << N << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (!hadamardorder(N)) {
    std::ostringstream msg;
    msg << "No Hadamard matrix of order N=" << N
        << " is available: Sylvester, Paley I, Paley II, Williamson, "
           "Goethals-Seidel and their Kronecker products do not reach it.\n";
    throw std::runtime_error(msg.str());
  }
}

void requireColumns(int ncol, int bound, const char *name, const char *boundText, int N) {
  if (ncol > bound) {
    std::ostringstream msg;
    msg << name << " must have ncol <= " << boundText << ". Had N=" << N << " and ncol=" << ncol << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol <= 0) {
    std::ostringstream msg;
    msg << "Nonpositive number of columns requested for " << name << "\n";
    throw std::runtime_error(msg.str());
  }
}

} // namespace

bool hadamardorder(int N) {
  std::map<int, bool> known;
  return reachable(N, known);
}

int firstMissedHadamardOrder() {
  static const int missed = [] {
    std::map<int, bool> known;
    int N = 4;
    while (N < (1 << 30) && reachable(N, known))
      N += 4;
    return N;
  }();
  return missed;
}

int hadamardmatrix(int N, matrix<int> &H) {
  if (!hadamardorder(N))
    return 0;
  if (H.getRows() < static_cast<std::uint64_t>(N) || H.getCols() < static_cast<std::uint64_t>(N))
    throw std::invalid_argument("hadamardmatrix needs H with at least N rows and N columns.\n");
  eachRow(N, [&](int i, const int *code) {
    int *out = H.row(static_cast<std::uint64_t>(i));
    for (int j = 0; j < N; ++j)
      out[j] = 1 - 2 * code[j];
  });
  return 1;
}

int hadamardcheck(int N, int ncol) {
  requireArrayOrder(N, "Hadamard arrays");
  requireColumns(ncol, N - 1, "Hadamard arrays", "N-1", N);
  return 1;
}

int hadamard(int N, matrix<int> &A, int ncol) {
  if (hadamardcheck(N, ncol) != 1)
    return 0;
  eachRow(N, [&](int r, const int *code) {
    std::memcpy(A.row(static_cast<std::uint64_t>(r)), code + 1, sizeof(int) * static_cast<std::size_t>(ncol));
  });
  return 1;
}

int foldovercheck(int N, int ncol) {
  requireArrayOrder(N, "Foldover arrays");
  if (N > INT_MAX / 2) {
    std::ostringstream msg;
    msg << "Foldover arrays have 2N rows; N=" << N << " gives more than the largest int (2147483647) can count.\n";
    throw std::runtime_error(msg.str());
  }
  requireColumns(ncol, N, "Foldover arrays", "N", N);
  return 1;
}

int foldover(int N, matrix<int> &A, int ncol) {
  if (foldovercheck(N, ncol) != 1)
    return 0;
  eachRow(N, [&](int r, const int *code) {
    int *plus = A.row(static_cast<std::uint64_t>(r));
    int *minus = A.row(static_cast<std::uint64_t>(N) + static_cast<std::uint64_t>(r));
    for (int c = 0; c < ncol; ++c) {
      plus[c] = code[c];
      minus[c] = code[c] ^ 1;
    }
  });
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
