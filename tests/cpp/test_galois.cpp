// Prime utilities, the catalogue and the tabulated fields GF(q).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "base/saturate.h"
#include "console_capture.h"
#include "oalib.h"
#include "test_support.h"

using namespace oalib;
using namespace oalib::galoisfield;
using namespace polyfield;

namespace {

// Checks integer prime helpers and the arithmetic tables of finite fields against values computed
// independently. Elements are integer codes whose base-p digits, lowest power first, are
// polynomial coefficients, and products are reduced by replacing x^n with the defining polynomial.
// One helper rebuilds a field's tables from such polynomials, while this one raises a polynomial
// to a power by repeated squaring and, with the factoring helper, measures the order of x without
// using tables. The catalogue of defining polynomials is global state shared by the tests: a field
// request fills it, so tests that read its coefficients make one first, and the test that empties
// it refills it.
Poly powmod(Poly base, std::uint64_t e, const std::vector<int> &xtn, int p) {
  Poly result(xtn.size(), 0);
  result[0] = 1;
  while (e > 0) {
    if (e & 1)
      result = mulmod(result, base, xtn, p);
    base = mulmod(base, base, xtn, p);
    e >>= 1;
  }
  return result;
}

// Every table of a ready field against products and sums of polynomials and
// against scans of those tables.
void expectTablesFromPolynomials(const GF &gf) {
  const int p = gf.p, n = gf.n, q = gf.q;
  for (int i = 0; i < q; ++i) {
    const Poly a = digits(i, p, n);
    EXPECT_EQ(gf.coefficients.getrow(i), std::vector<int>(a.begin(), a.end()));
    for (int j = 0; j < q; ++j) {
      const Poly b = digits(j, p, n);
      // Addition works digit by digit modulo p with no carry between digits. In GF(9), 5 is 2 + x
      // and 7 is 1 + 2x, so their sum is 0 and not 12 modulo 9.
      Poly sum(n);
      for (int k = 0; k < n; ++k)
        sum[k] = (a[k] + b[k]) % p;
      // ASSERT leaves the helper at the first mismatch, so one wrong table does not report up to q
      // * q failures.
      ASSERT_EQ(gf.addition(i, j), codeOf(sum, p)) << "q=" << q << " i=" << i << " j=" << j;
      ASSERT_EQ(gf.multiplication(i, j), codeOf(mulmod(a, b, gf.xtn, p), p)) << "q=" << q << " i=" << i << " j=" << j;
    }
  }
  for (int i = 0; i < q; ++i) {
    // -1 marks an element for which the scan finds no partner, as for the reciprocal of 0. The
    // scan does not stop at a match, so the largest matching code wins. That matters for square
    // roots: in GF(3) both 1 and 2 square to 1, and the table must hold 2.
    int reciprocal = -1, negative = -1, root = -1;
    for (int j = 0; j < q; ++j) {
      if (gf.multiplication(i, j) == 1)
        reciprocal = j;
      if (gf.addition(i, j) == 0)
        negative = j;
      if (gf.multiplication(j, j) == i)
        root = j;
    }
    EXPECT_EQ(gf.reciprocals[i], reciprocal);
    EXPECT_EQ(gf.negatives[i], negative);
    EXPECT_EQ(gf.squareRoots[i], root);
  }
}

// Distinct prime factors by trial division. Dividing each factor out completely keeps composite d
// from matching and shrinks the loop bound. For 80, d = 2 leaves 5, the loop ends because 3 * 3 >
// 5, and the remaining 5 is added after it.
std::vector<int> primeFactors(std::uint64_t m) {
  std::vector<int> factors;
  for (std::uint64_t d = 2; d * d <= m; ++d)
    if (m % d == 0) {
      factors.push_back(static_cast<int>(d));
      while (m % d == 0)
        m /= d;
    }
  if (m > 1)
    factors.push_back(static_cast<int>(m));
  return factors;
}

} // namespace

TEST(GaloisPrimes, PrimalityAndPowers) {
  // 91 = 7 * 13 has no very small factor, and 4294967295 is the largest 32-bit unsigned value, a
  // multiple of 3, so a trial divisor whose square wraps around would show up here.
  for (unsigned x : {0u, 1u, 4u, 9u, 25u, 49u, 91u, 4294967295u})
    EXPECT_EQ(primes::isprime(x), 0) << x;
  for (unsigned x : {2u, 3u, 5u, 53u, 4093u, 2147483647u})
    EXPECT_EQ(primes::isprime(x), 1) << x;
  for (int x = 0; x <= 49; ++x)
    EXPECT_EQ(primes::isprime_old(x), primes::isprime(static_cast<unsigned>(x))) << x;
  for (int x : {-1, -2, -7, INT_MIN})
    EXPECT_EQ(primes::isprime_old(x), 0) << x;

  struct Case { int q, p, n, flag; };
  // For a q that is no prime power, p and flag are 0 but n still holds the exponent of the
  // smallest prime factor: 12 = 2^2 * 3 gives 2 and 18 = 2 * 3^2 gives 1. Values of q below 2
  // leave n at 0.
  for (const Case c : {Case{1, 0, 0, 0}, Case{7, 7, 1, 1}, Case{8, 2, 3, 1}, Case{12, 0, 2, 0}, Case{18, 0, 1, 0},
                       Case{-4, 0, 0, 0}, Case{3125, 5, 5, 1}, Case{536870912, 2, 29, 1}}) {
    // No expected result is -9, so an output that primepow leaves unwritten fails the comparison.
    int p = -9, n = -9, flag = -9;
    primes::primepow(c.q, &p, &n, &flag);
    EXPECT_EQ(p, c.p) << c.q;
    EXPECT_EQ(n, c.n) << c.q;
    EXPECT_EQ(flag, c.flag) << c.q;
    EXPECT_EQ(primes::isprimepow(c.q), c.flag);
  }

  EXPECT_EQ(primes::ipow(2, 29), 536870912);
  EXPECT_EQ(primes::ipow(7, 0), 1);
  EXPECT_EQ(primes::ipow(-3, 3), -27);
  EXPECT_EQ(primes::ipow(2, 30), 1 << 30);
  // Negative exponents follow integer division: 1/2 truncates to 0, a base of -1 keeps its sign
  // for odd exponents, and 0 has no inverse, so it throws below.
  EXPECT_EQ(primes::ipow(2, -1), 0);
  EXPECT_EQ(primes::ipow(-1, -3), -1);
  EXPECT_THROW(primes::ipow(2, 31), std::overflow_error);
  EXPECT_THROW(primes::ipow(11, 10), std::overflow_error);
  EXPECT_THROW(primes::ipow(0, -1), std::overflow_error);
  EXPECT_EQ(ipowSaturated(10, 30), INT64_MAX);
  // Found by fuzzing: a base of magnitude at most 1 with a huge exponent
  // must not loop over the exponent.
  EXPECT_EQ(primes::ipow(1, INT_MAX), 1);
  EXPECT_EQ(primes::ipow(-1, INT_MAX), -1);
  EXPECT_EQ(primes::ipow(0, INT_MAX), 0);
  EXPECT_EQ(primes::ipow(0, 0), 1);
  // The negative limit is -INT64_MAX, not INT64_MIN, so the two saturation values are symmetric
  // around 0.
  EXPECT_EQ(ipowSaturated(-10, 31), -INT64_MAX);
}

TEST(GaloisLookup, FailuresAndCatalogueFilledFirst) {
  // The rejected request comes first on purpose: the checks after it expect the catalogue to be
  // filled although the call threw.
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(0); }, "Field must have positive number of elements.\n"));
  EXPECT_EQ(GF_fields_are_set, 1);
  EXPECT_EQ(xtnpt1, std::vector<int>{0});
  EXPECT_EQ(xtn2t2, (std::vector<int>{1, 1}));
  // Coefficients run from the constant term upwards, so this reads x^5 = 5 + 46x over GF(47),
  // where 46 is -1.
  EXPECT_EQ(xtn47t5, (std::vector<int>{5, 46, 0, 0, 0}));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(-5); }, "Field must have positive number of elements.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(1); }, "Field with 1 element was requested. \n"));
  for (int q : {6, 12, 100})
    EXPECT_TRUE(throwsWith<std::runtime_error>([q] { field(q); }, "q=" + std::to_string(q) + " is not a prime power.\n"));
  const std::string missing = "\nincluded in this program. To add it, consider modifying gfields.\n";
  // These sizes are true prime powers that fit in an int but have no catalogue entry, so they get
  // a different message from 6, 12 and 100. A prime such as 53 needs no entry of its own.
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(53 * 53); }, "GF(2809) = GF(53^2) is not" + missing));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(1 << 30); }, "GF(1073741824) = GF(2^30) is not" + missing));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { field(1162261467); }, "GF(1162261467) = GF(3^19) is not" + missing));
  EXPECT_EQ(field(53).n, 1);
}

TEST(GaloisLookup, ReinitializationWarnsAndKeepsEntries) {
  // Makes sure the catalogue is already filled, so that the explicit GF_set_fields call below
  // counts as a repeat and warns.
  field(2);
  std::vector<std::vector<int>> before;
  for (const GFCatalogueEntry &entry : GF_catalogue)
    before.push_back(*entry.xtn);
  ConsoleCapture capture;
  GF_set_fields();
  EXPECT_EQ(capture.text(), "Warning: Fields being re-initialized.  Possible memory waste.\n");
  for (int i = 0; i < GF_CATALOGUE_SIZE; ++i)
    EXPECT_EQ(*GF_catalogue[i].xtn, before[i]);
}

TEST(GaloisLookup, OnlyPrimeFieldsWithoutCatalogueEntries) {
  field(2);
  // The entries point to shared vectors, so clearing them affects every later lookup in the
  // process. The GF_set_fields call at the end of this test restores them and must stay; the
  // capture there takes up its warning.
  for (const GFCatalogueEntry &entry : GF_catalogue)
    entry.xtn->clear();
  EXPECT_EQ(field(7).q, 7);
  EXPECT_EQ(field(53).q, 53);
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { field(4); }, "GF(4) = GF(2^2) is not\nincluded in this program. To add it, consider modifying gfields.\n"));
  ConsoleCapture capture;
  GF_set_fields();
  EXPECT_EQ(field(4).q, 4);
}

// All 122 entries: n values in 0 ... p-1 with a0 != 0, entries in fill order,
// and x of multiplicative order q - 1 (x^((q-1)/r) != 1 for each prime r of
// q - 1), by polynomial exponentiation without any table.
TEST(GaloisCatalogue, ListsExactlyItsEntries) {
  for (const GFCatalogueEntry &entry : GF_catalogue)
    EXPECT_TRUE(GF_catalogue_lists(entry.p, entry.n)) << entry.p << "^" << entry.n;
  struct Absent { int p, n; };
  for (const Absent a : {Absent{2, 1}, Absent{2, 30}, Absent{3, 19}, Absent{53, 2}, Absent{4, 2}, Absent{0, 0}})
    EXPECT_FALSE(GF_catalogue_lists(a.p, a.n)) << a.p << "^" << a.n;
}

TEST(GaloisCatalogue, EveryEntryIsPrimitive) {
  field(2);
  ASSERT_EQ(GF_CATALOGUE_SIZE, 122);
  int previousP = 0, previousN = 0;
  for (const GFCatalogueEntry &entry : GF_catalogue) {
    const int p = entry.p, n = entry.n;
    // Entries are sorted by p, and within one p the exponent rises by exactly 1, which rules out
    // duplicates and gaps between exponents.
    EXPECT_TRUE(p > previousP || (p == previousP && n == previousN + 1)) << p << "^" << n;
    previousP = p;
    previousN = n;
    const std::vector<int> &xtn = *entry.xtn;
    // The size is asserted before the vector is indexed, and powmod takes the length of its
    // polynomials from it.
    ASSERT_EQ(static_cast<int>(xtn.size()), n);
    EXPECT_NE(xtn[0], 0);
    for (int a : xtn) {
      EXPECT_GE(a, 0);
      EXPECT_LT(a, p);
    }
    std::uint64_t q = 1;
    for (int k = 0; k < n; ++k)
      q *= static_cast<std::uint64_t>(p);
    EXPECT_LT(q, std::uint64_t{1} << 30);
    Poly x(n, 0);
    // The element x needs a coefficient slot of its own, so this relies on n being at least 2.
    x[1] = 1;
    Poly one(n, 0);
    one[0] = 1;
    EXPECT_EQ(powmod(x, q - 1, xtn, p), one) << p << "^" << n;
    // Excluding the exponents (q - 1) / r is enough, because any smaller order would divide one of
    // them. For q = 16 these are 15/3 = 5 and 15/5 = 3. With order q - 1 the powers of x run
    // through all nonzero residues, so each has an inverse and the ring is a field.
    for (int r : primeFactors(q - 1))
      EXPECT_NE(powmod(x, (q - 1) / r, xtn, p), one) << p << "^" << n << " r=" << r;
  }
}

// Small tables worked out by hand from the defining polynomials: in GF(4),
// x^2 = 1 + x (code 3); in GF(9), x^2 = 1 + 2x (code 7); in GF(25),
// x^2 = 3 + 4x (code 23); in GF(8), x^3 = 1 + x^2, so the powers of x are
// x, x^2, 1 + x^2, 1 + x + x^2, 1 + x, x + x^2, 1 (codes 2, 4, 5, 7, 3, 6, 1).
TEST(GaloisTables, SmallFieldsWorkedByHand) {
  const GF gf2 = field(2);
  EXPECT_EQ(rowsOf(gf2.addition), (std::vector<std::vector<int>>{{0, 1}, {1, 0}}));
  EXPECT_EQ(rowsOf(gf2.multiplication), (std::vector<std::vector<int>>{{0, 0}, {0, 1}}));
  EXPECT_EQ(gf2.reciprocals, (std::vector<int>{-1, 1}));
  EXPECT_EQ(gf2.negatives, (std::vector<int>{0, 1}));
  EXPECT_EQ(gf2.squareRoots, (std::vector<int>{0, 1}));
  EXPECT_EQ(gf2.xtn, std::vector<int>{0});

  const GF gf3 = field(3);
  EXPECT_EQ(gf3.reciprocals, (std::vector<int>{-1, 1, 2}));
  EXPECT_EQ(gf3.negatives, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(gf3.squareRoots, (std::vector<int>{0, 2, -1}));

  const GF gf4 = field(4);
  // With p = 2 the code's binary digits are the coefficients, and adding them without carry is
  // exclusive or.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(gf4.addition(i, j), i ^ j);
  EXPECT_EQ(rowsOf(gf4.multiplication),
            (std::vector<std::vector<int>>{{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}}));
  EXPECT_EQ(gf4.reciprocals, (std::vector<int>{-1, 1, 3, 2}));
  EXPECT_EQ(gf4.negatives, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(gf4.squareRoots, (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(rowsOf(gf4.coefficients), (std::vector<std::vector<int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

  const GF gf9 = field(9);
  EXPECT_EQ(gf9.multiplication(3, 3), 7);
  // Code 2 has the roots 5 and 7, and the larger is stored: (1 + 2x)^2 = 1 + x + x^2 = 2 + 3x = 2.
  // The four codes with -1 are the non-squares.
  EXPECT_EQ(gf9.squareRoots, (std::vector<int>{0, 2, 7, -1, -1, 8, -1, 6, -1}));
  EXPECT_EQ(gf9.reciprocals, (std::vector<int>{-1, 1, 2, 4, 3, 7, 8, 5, 6}));

  EXPECT_EQ(field(25).multiplication(5, 5), 23);

  const GF gf8 = field(8);
  std::vector<int> powers;
  int power = 1;
  for (int k = 0; k < 7; ++k) {
    power = gf8.multiplication(power, 2);
    powers.push_back(power);
  }
  EXPECT_EQ(powers, (std::vector<int>{2, 4, 5, 7, 3, 6, 1}));
}

// The tables built through powers of a generator equal those of polynomial
// products, for prime fields and catalogue prime powers.
TEST(GaloisTables, EqualPolynomialArithmetic) {
  for (int q : {2, 3, 4, 5, 7, 8, 9, 11, 16, 25, 27, 32, 49, 64, 81, 121, 125, 128, 169, 243, 256})
    expectTablesFromPolynomials(field(q));
}

// Defining coefficients whose x is no generator: reducible polynomials fail
// with the reciprocal message, irreducible non-primitive ones give fields.
TEST(GaloisReady, OtherDefiningPolynomials) {
  GF gf;
  // Here (1 + x)(2 + x) = 2 + 3x + x^2 = 0, so 1 + x, code 4, is a zero divisor. Codes 1, 2 and 3
  // do have inverses, which makes 4 the first element reported.
  std::vector<int> reducible{1, 0}; // x^2 = 1 over GF(3)
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { GF_ready(gf, 3, 2, reducible); },
      "There is something wrong with the Galois field\nused for q=9.  Element 4has no reciprocal.\n"));
  std::vector<int> notPrimitive{2, 0}; // x^2 = 2 over GF(3): x^2 + 1, x of order 4
  ASSERT_EQ(GF_ready(gf, 3, 2, notPrimitive), 1);
  expectTablesFromPolynomials(gf);
  // Modulo 6 the multiples of 2 stay even and never reach 1, so element 2 is the first without a
  // reciprocal.
  std::vector<int> composite{0};
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { GF_ready(gf, 6, 1, composite); },
      "There is something wrong with the Galois field\nused for q=6.  Element 2has no reciprocal.\n"));

  // Random defining coefficients: either a field whose tables match the
  // polynomial arithmetic, or the reciprocal failure of a ring with zero divisors.
  std::mt19937 random(7);
  for (int trial = 0; trial < 40; ++trial) {
    // The alternating p and the cycle of n over 2, 3 and 4 cover all six pairs, with q at most 81.
    const int p = trial % 2 == 0 ? 2 : 3, n = 2 + trial % 3;
    std::vector<int> xtn(n);
    for (int &a : xtn)
      a = static_cast<int>(random() % p);
    try {
      GF_ready(gf, p, n, xtn);
      expectTablesFromPolynomials(gf);
    } catch (const std::runtime_error &e) {
      EXPECT_NE(std::string(e.what()).find("has no reciprocal."), std::string::npos) << e.what();
    }
  }

  std::vector<int> outOfRange{3, 1};
  EXPECT_THROW(GF_ready(gf, 3, 2, outOfRange), std::runtime_error);
  std::vector<int> tooShort{1};
  EXPECT_THROW(GF_ready(gf, 3, 2, tooShort), std::runtime_error);
  EXPECT_THROW(GF_ready(gf, 1, 1, tooShort), std::runtime_error);
  // The 31 coefficients have the right count and range, so what remains to reject is the size:
  // 2^31 does not fit in an int.
  std::vector<int> many(31, 0);
  many[0] = 1;
  EXPECT_THROW(GF_ready(gf, 2, 31, many), std::runtime_error);
}

TEST(GaloisPolynomials, SumProductAndCode) {
  std::vector<int> xtn{1, 1}, sum(2), product(2);
  // (2 + x) + (2 + 2x) = 4 + 3x, which is 1 modulo 3.
  GF_poly_sum(3, 2, {2, 1}, {2, 2}, sum);
  EXPECT_EQ(sum, (std::vector<int>{1, 0}));
  GF_poly_prod(2, 2, xtn, {0, 1}, {0, 1}, product); // x * x = 1 + x
  EXPECT_EQ(product, (std::vector<int>{1, 1}));
  std::vector<int> code{2, 0, 1};
  // The lowest coefficient comes first: 2 + 0 * 3 + 1 * 9 = 11.
  EXPECT_EQ(GF_poly2int(3, 3, code), 11);
  std::vector<int> single(1);
  for (int a : {7, 99}) { // with n = 1 the defining coefficient plays no part
    std::vector<int> one{a};
    GF_poly_prod(11, 1, one, {4}, {5}, single);
    EXPECT_EQ(single[0], 9);
  }
}

TEST(GaloisPrint, DumpTexts) {
  ConsoleCapture capture;
  GF gf2 = field(2);
  GF_print(gf2);
  EXPECT_EQ(capture.take(), "\nFor GF(2) p=2 n=1\n"
                            "x**n = (0)\n"
                            "\n\nGF(2) Polynomial coefficients:\n"
                            "    0    0 \n"
                            "    1    1 \n"
                            "\n\nGF(2) Addition Table\n"
                            "     0   1\n"
                            "     1   0\n"
                            "\n\nGF(2) Multiplication table\n"
                            "     0   0\n"
                            "     0   1\n"
                            "\n\nGF(2) Reciprocals\n"
                            "   1   1\n"
                            "\n\nGF(2) Negatives\n"
                            "   0   0\n"
                            "   1   1\n"
                            "\n\nGF(2) Square roots\n"
                            "   0   0\n"
                            "   1   1\n");
  GF gf4 = field(4);
  GF_print(gf4);
  // rfind with position 0 can match only at the start, so this is a prefix test. It also relies on
  // take returning just the text printed since the previous take.
  EXPECT_EQ(capture.take().rfind("\nFor GF(4) p=2 n=2\nx**n = (1,1)\n\n\nGF(4) Polynomial coefficients:\n", 0), 0u);
  GF gf5 = field(5);
  GF_print(gf5);
  const std::string dump5 = capture.take();
  const std::size_t at = dump5.find("\n\nGF(5) Reciprocals\n");
  // The cut ends at the next heading, so the comparison covers the whole section and shows that 0,
  // having no reciprocal, gets no row.
  EXPECT_EQ(dump5.substr(at, dump5.find("\n\nGF(5) Negatives") - at),
            "\n\nGF(5) Reciprocals\n   1   1\n   2   3\n   3   2\n   4   4\n");
  GF gf1024 = field(1024);
  GF_print(gf1024);
  const std::string dump1024 = capture.take();
  EXPECT_EQ(dump1024.rfind("Warning q=1024 will overflow print field.\n\nFor GF(1024) p=2 n=10\n", 0), 0u);
  // In characteristic 2 each element is its own negative, so 1023 is paired with itself, and the
  // four-digit numbers must still be separated by a space.
  EXPECT_NE(dump1024.find(" 1023 1023\n"), std::string::npos);
}
