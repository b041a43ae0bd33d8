// The Addelman-Kempthorne constants and the OA(2q^2), OA(2q^3) and OA(2q^n)
// constructions.  The fast row writers are compared with literal
// implementations of the three constructions written here, on many fields
// and column counts, and the strength is checked by the independent counter.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_capture.h"
#include "oalib.h"
#include "test_support.h"

using namespace oalib;
using Rows = std::vector<std::vector<int>>;

namespace {

// The tests compare the whole captured console text with this string, so a change of wording or of
// a line break fails them. For q = 3 the facade must print it at 7 columns and print nothing at 6.
const std::string fullColumnWarning = "\nWarning: The Addelman-Kempthorne construction with ncol = 2q+1\n"
                                      "has a defect.  While it is still an OA(2q^2,2q+1,q,2),\n"
                                      "there exist some pairs of rows that agree in three columns.\n"
                                      "The final column in the array is involved in all of these\n"
                                      "triple coincidences.\n";

// The three tables are indexed by a field element's code, 0 to q-1. Their values are element codes
// too, so they may only be combined through the field's tables.
struct Constants {
  int kappa = 0;
  std::vector<int> linearOffsets, quadraticOffsets, linearMultipliers;
};

// The characteristic picks the routine: p = 2 goes to akeven, any other p to akodd. The literal
// constructions below take their constants from here, so a wrong constant would appear on both
// sides of the oracle comparison. Only the AddelKempConstants tests and the written-out tables can
// catch it.
Constants constantsOf(GF &gf) {
  Constants k;
  // The tables need their q entries before the call, because the routines fill them in place and
  // akodd refuses a table that is too short, as the Failures test shows.
  k.linearOffsets.assign(gf.q, 0);
  k.quadraticOffsets.assign(gf.q, 0);
  k.linearMultipliers.assign(gf.q, 0);
  if (gf.p == 2)
    oaaddelkemp::akeven(gf, &k.kappa, k.linearOffsets, k.quadraticOffsets, k.linearMultipliers);
  else
    oaaddelkemp::akodd(gf, &k.kappa, k.linearOffsets, k.quadraticOffsets, k.linearMultipliers);
  return k;
}

// Arithmetic of GF(q) through its tables, for the literal constructions.
struct Arith {
  // A reference, so the field must outlive this object. Elements are codes and not integers: in
  // GF(3) add(2, 2) is 1, and for a prime power even reduction modulo q would give wrong sums.
  const GF &gf;
  int add(int a, int b) const { return gf.addition(a, b); }
  int mul(int a, int b) const { return gf.multiplication(a, b); }
};

// A literal implementation of OA(2q^2) from its definition, cell by cell and
// column by column.
Rows literalAddelkemp(GF &gf, int ncol) {
  const int q = gf.q;
  const Arith f{gf};
  const Constants k = constantsOf(gf);
  Rows rows;
  // The loop order fixes the row order that the comparisons rely on: row number = half*q^2 + i*q +
  // j. For q = 3, row 16 is half 1, i = 2, j = 1.
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j) {
        std::vector<int> row(ncol);
        for (int col = 0; col < ncol; ++col) {
          // Each branch sets v. Row 16 for q = 3 (kappa = 2, i = 2, j = 1) shows the second half:
          // column 1 is 2 + 1*1 + 2 = 2, column 3 is 2*4 + 1 = 0, column 4 is 2*4 + 2*2 + 1 + 1 =
          // 2, and column 6 is i = 2, all modulo 3.
          int v;
          if (col == 0)
            v = j;
          else if (col < q)
            v = half == 0 ? f.add(i, f.mul(col, j)) : f.add(f.add(i, f.mul(col, j)), k.linearOffsets[col]);
          else if (col < 2 * q) {
            // t runs from 0 to q-1 and selects the linear coefficient of the quadratic column. At
            // t = 0 the second half has neither a linear term nor an offset, which agrees with the
            // zeros at index 0 of the tables for small fields.
            const int t = col - q;
            if (half == 0)
              v = f.add(f.add(f.mul(i, i), f.mul(t, i)), j);
            else if (t == 0)
              v = f.add(f.mul(k.kappa, f.mul(i, i)), j);
            else
              v = f.add(f.add(f.add(f.mul(k.kappa, f.mul(i, i)), f.mul(k.linearMultipliers[t], i)), j),
                        k.quadraticOffsets[t]);
          } else
            v = i;
          row[col] = v;
        }
        rows.push_back(row);
      }
  return rows;
}

// OA(2q^3) group by group, truncated to ncol columns.
Rows literalAddelkemp3(GF &gf, int ncol) {
  const int q = gf.q;
  const Arith f{gf};
  const Constants c = constantsOf(gf);
  Rows rows;
  // Row number = half*q^3 + i*q^2 + j*q + k. The groups pushed below add up to 2q^2+2q+1 columns,
  // which is 13 for q = 2 and 25 for q = 3, and their order is part of what is compared.
  for (int half = 0; half < 2; ++half) {
    const bool second = half == 1;
    // Zero in the first half, so adding beta changes nothing there and one set of loops serves
    // both halves.
    const auto beta = [&](int u) { return second ? c.linearOffsets[u] : 0; };
    // kappa*i^2 + mu[u]*i + gamma[u] in the second half, i^2 + u*i in the first.
    const auto quadratic = [&](int i, int u) {
      return second ? f.add(f.add(f.mul(c.kappa, f.mul(i, i)), f.mul(c.linearMultipliers[u], i)), c.quadraticOffsets[u])
                    : f.add(f.mul(i, i), f.mul(u, i));
    };
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j)
        for (int k = 0; k < q; ++k) {
          std::vector<int> row;
          row.push_back(j);
          for (int u = 1; u < q; ++u)
            row.push_back(f.add(f.add(i, f.mul(u, j)), beta(u)));
          row.push_back(k);
          for (int t = 1; t < q; ++t)
            row.push_back(f.add(f.add(i, f.mul(t, k)), beta(t)));
          // These forms do not contain i and take no offset, so the two halves hold the same
          // values in this group.
          for (int t = 1; t < q; ++t)
            row.push_back(f.add(j, f.mul(t, k)));
          // The offset follows s, the coefficient of j, and not t. In literalAddelkempn the same
          // rule reads as the offset of the first coefficient, form.c[0].
          for (int s = 1; s < q; ++s)
            for (int t = 1; t < q; ++t)
              row.push_back(f.add(f.add(f.add(i, f.mul(s, j)), f.mul(t, k)), beta(s)));
          for (int u = 0; u < q; ++u)
            row.push_back(f.add(quadratic(i, u), j));
          for (int u = 0; u < q; ++u)
            row.push_back(f.add(quadratic(i, u), k));
          // t starts at 1 because t = 0 would repeat the quadratic + j columns pushed two groups
          // earlier.
          for (int s = 0; s < q; ++s)
            for (int t = 1; t < q; ++t)
              row.push_back(f.add(f.add(quadratic(i, s), j), f.mul(t, k)));
          // i comes last here, while OA(2q^n) puts the same variable, x0, first. That is the whole
          // difference lastColumnFirst removes.
          row.push_back(i);
          // The full row is built first and then cut. An ncol above 2q^2+2q+1 would be padded with
          // zeros instead of refused, so callers must stay within that bound.
          row.resize(ncol);
          rows.push_back(row);
        }
  }
  return rows;
}

// One column of OA(2q^n): the form x_f + c1 x_w1 + ... + cm x_wm, with
// x0^2 + a x0 in front when quadratic.
struct Form {
  // For a quadratic form, a is the code of the linear coefficient of x0 in the first half and the
  // index into linearMultipliers and quadraticOffsets in the second. Linear forms carry a = 0 and
  // ignore it.
  bool quadratic;
  int a;
  int f;
  // w holds the variables after the leading one in ascending order, and c their coefficients, from
  // 1 to q-1. The leading variable x_f has coefficient 1, so no two linear forms are multiples of
  // each other.
  std::vector<int> w, c;
};

// The column sequence, enumerated from the subsets and coefficient odometers.
std::vector<Form> formsOf(int q, int akn) {
  // Linear forms come first, then the quadratic ones, 2(q^n-1)/(q-1) - 1 in all. For q = 3, n = 2
  // the order is x0, x1, x0+x1, x0+2x1, then x0^2 + a x0 + x1 for a = 0, 1, 2, which makes 7
  // columns.
  std::vector<Form> forms;
  const auto subsetForms = [&](bool quadratic, const std::vector<int> &S) {
    const std::vector<int> w(S.begin() + 1, S.end());
    const int m = static_cast<int>(w.size());
    for (int a = 0; a < (quadratic ? q : 1); ++a) {
      // The coefficients count like an odometer with the last one fastest and digits from 1 to
      // q-1. For q = 3 and two coefficients the sequence is (1,1), (1,2), (2,1), (2,2).
      std::vector<int> c(m, 1);
      for (;;) {
        forms.push_back(Form{quadratic, a, S[0], w, c});
        // With a single variable m is 0 and l starts at -1, so the one form just pushed is the
        // only one and the loop ends. The test l >= 0 must come before c[l] for the same reason.
        int l = m - 1;
        while (l >= 0 && c[l] == q - 1)
          c[l--] = 1;
        if (l < 0)
          break;
        ++c[l];
      }
    }
  };
  // Bit u of v stands for x_u, and v = 0, the empty subset, is left out because S[0] must exist.
  // Collecting u upwards makes S[0] the lowest variable, and x0 whenever it is present. The shift
  // needs akn below 31.
  for (int v = 1; v < (1 << akn); ++v) {
    std::vector<int> S;
    for (int u = 0; u < akn; ++u)
      if (v >> u & 1)
        S.push_back(u);
    subsetForms(false, S);
  }
  // x0 already stands in the quadratic part, so these subsets are drawn from x1 onwards and bit
  // u-1 stands for x_u.
  for (int v = 1; v < (1 << (akn - 1)); ++v) {
    std::vector<int> S;
    for (int u = 1; u < akn; ++u)
      if (v >> (u - 1) & 1)
        S.push_back(u);
    subsetForms(true, S);
  }
  return forms;
}

// Evaluates each form at each point of the field's n-dimensional space, once per half. ncol must
// not exceed the number of forms, since forms[col] is not checked.
Rows literalAddelkempn(GF &gf, int akn, int ncol) {
  const int q = gf.q;
  const Arith f{gf};
  const Constants k = constantsOf(gf);
  const std::vector<Form> forms = formsOf(q, akn);
  int runs = 1;
  for (int u = 0; u < akn; ++u)
    runs *= q;
  Rows rows;
  for (int half = 0; half < 2; ++half)
    for (int r = 0; r < runs; ++r) {
      // The digits of r in base q, with x0 the most significant, so x0 changes slowest just as i
      // does in the smaller arrays. For q = 3, akn = 2, r = 5 gives x0 = 1, x1 = 2, and the
      // first-half row is 1, 2, 0, 2, 0, 1, 2.
      std::vector<int> x(akn);
      for (int u = akn - 1, rest = r; u >= 0; --u, rest /= q)
        x[u] = rest % q;
      std::vector<int> row;
      for (int col = 0; col < ncol; ++col) {
        const Form &form = forms[col];
        int v = x[form.f];
        for (std::size_t l = 0; l < form.w.size(); ++l)
          v = f.add(v, f.mul(form.c[l], x[form.w[l]]));
        // The second half changes the quadratic forms through kappa, the multiplier and the
        // quadratic offset of a. Among the linear forms it changes only those with x0 and at least
        // one more variable. The column x0 alone and the forms without x0 stay as in the first
        // half.
        if (form.quadratic) {
          const int x0 = x[0];
          v = half == 0 ? f.add(v, f.add(f.mul(x0, x0), f.mul(form.a, x0)))
                        : f.add(v, f.add(f.add(f.mul(k.kappa, f.mul(x0, x0)), f.mul(k.linearMultipliers[form.a], x0)),
                                         k.quadraticOffsets[form.a]));
        } else if (half == 1 && form.f == 0 && !form.w.empty())
          v = f.add(v, k.linearOffsets[form.c[0]]);
        row.push_back(v);
      }
      rows.push_back(row);
    }
  return rows;
}

// Runs a construction into a matrix two columns wider than ncol, filled with
// a marker, and returns the first ncol columns; the two spare columns must
// keep the marker.
template <class Build> Rows writtenColumns(std::uint64_t nrow, int ncol, Build build) {
  // Negative, so it can't be an element code. A cell the writer skips keeps it and then differs
  // from the literal row, just as a write past ncol destroys it in a spare column.
  const int marker = -7;
  matrix<int> A(nrow, static_cast<std::uint64_t>(ncol) + 2);
  for (std::size_t e = 0; e < A.size(); ++e)
    A.data()[e] = marker;
  EXPECT_EQ(build(A), 1);
  Rows rows;
  for (std::uint64_t r = 0; r < nrow; ++r) {
    std::vector<int> row = A.getrow(r);
    EXPECT_EQ(row[ncol], marker);
    EXPECT_EQ(row[ncol + 1], marker);
    row.resize(ncol);
    rows.push_back(row);
  }
  return rows;
}

// Works on its own copy of the rows, each of which must be non-empty: {j, ..., i} becomes {i, j,
// ...}.
Rows lastColumnFirst(Rows rows) {
  for (auto &row : rows) {
    const int last = row.back();
    row.pop_back();
    row.insert(row.begin(), last);
  }
  return rows;
}

matrix<int> facadeAddelkemp(int q, int ncol) {
  COrthogonalArray oa;
  int n = 0;
  oa.addelkemp(q, ncol, &n);
  EXPECT_EQ(n, 2 * q * q);
  return oa.getA();
}

matrix<int> facadeAddelkemp3(int q, int ncol) {
  COrthogonalArray oa;
  int n = 0;
  oa.addelkemp3(q, ncol, &n);
  EXPECT_EQ(n, 2 * q * q * q);
  return oa.getA();
}

// The exponent comes before q here, as in the facade's own call. The reported run count is
// compared with the matrix, whose actual size is pinned by the tests that compare rows.
matrix<int> facadeAddelkempn(int akn, int q, int ncol) {
  COrthogonalArray oa;
  int n = 0;
  oa.addelkempn(akn, q, ncol, &n);
  EXPECT_EQ(static_cast<std::uint64_t>(n), oa.getA().getRows());
  return oa.getA();
}

} // namespace

TEST(AddelKempConstants, TablesOfSmallFields) {
  struct Case {
    int q, kappa;
    std::vector<int> linearOffsets, quadraticOffsets, linearMultipliers;
  };
  // The entries can be checked by hand. For q = 5 and kappa = 3, u = 1 gives the linear offset
  // 2/(4*3) = 2/2 = 1 and the quadratic offset 2/4 = 2*4 = 3, and the multiplier for u = 2 is 3*2
  // = 1, all modulo 5.
  const Case cases[] = {
      {2, 1, {0, 1}, {0, 1}, {0, 1}},
      {4, 1, {0, 2, 1, 3}, {0, 2, 1, 3}, {0, 1, 2, 3}},
      {3, 2, {0, 2, 1}, {0, 1, 1}, {0, 2, 1}},
      {5, 3, {0, 1, 3, 2, 4}, {0, 3, 2, 2, 3}, {0, 3, 1, 4, 2}},
      {7, 6, {0, 4, 2, 6, 1, 5, 3}, {0, 3, 5, 6, 6, 5, 3}, {0, 6, 5, 4, 3, 2, 1}},
  };
  for (const Case &c : cases) {
    GF gf = field(c.q);
    const Constants k = constantsOf(gf);
    EXPECT_EQ(k.kappa, c.kappa) << "q = " << c.q;
    EXPECT_EQ(k.linearOffsets, c.linearOffsets) << "q = " << c.q;
    EXPECT_EQ(k.quadraticOffsets, c.quadraticOffsets) << "q = " << c.q;
    EXPECT_EQ(k.linearMultipliers, c.linearMultipliers) << "q = " << c.q;
  }
}

// kappa is a non-square, and the offsets are (kappa-1)/(4 kappa u) and
// u^2 (kappa-1)/4, checked by multiplying back.
TEST(AddelKempConstants, OddFieldsSatisfyTheirDefinitions) {
  for (int q : {9, 11, 25, 27, 49}) {
    GF gf = field(q);
    const Arith f{gf};
    const Constants k = constantsOf(gf);
    // A root of -1 marks an element without a square root. This is an ASSERT because the checks
    // that follow mean nothing if kappa is a square.
    ASSERT_EQ(gf.squareRoots[k.kappa], -1) << "q = " << q;
    // Pins which non-square is taken, the one with the largest code. In GF(5) the non-squares are
    // 2 and 3, and kappa is 3. Another non-square would change the arrays.
    for (int e = k.kappa + 1; e < q; ++e)
      EXPECT_NE(gf.squareRoots[e], -1) << "a non-square of larger code than kappa in GF(" << q << ")";
    // Four is summed in the field because the integer 4 is only a code. In GF(9), of
    // characteristic 3, 1+1+1+1 is 1.
    const int four = f.add(f.add(1, 1), f.add(1, 1));
    const int kappaMinusOne = f.add(k.kappa, gf.negatives[1]);
    // Starts at 1 because the linear offset divides by u. Multiplying back tests the quotients
    // without using the reciprocal table.
    for (int u = 1; u < q; ++u) {
      EXPECT_EQ(f.mul(k.linearOffsets[u], f.mul(f.mul(four, k.kappa), u)), kappaMinusOne);
      EXPECT_EQ(f.mul(k.quadraticOffsets[u], four), f.mul(f.mul(u, u), kappaMinusOne));
      EXPECT_EQ(k.linearMultipliers[u], f.mul(k.kappa, u));
    }
  }
}

TEST(AddelKempConstants, Failures) {
  GF gf8 = field(8);
  int kappa = 0;
  // Eight entries are enough for each field used here, so in the first two calls the field is the
  // cause of the failure, and in the last one only the short table is.
  std::vector<int> a(8), b(8), c(8);
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaaddelkemp::akeven(gf8, &kappa, a, b, c); },
                                             "Addelman Kempthorne designs not yet available for \n even q >4."));
  // A field of characteristic 2 has no non-square.
  GF gf4 = field(4);
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaaddelkemp::akodd(gf4, &kappa, a, b, c); },
                                             "Problem: no rootless element in GF(4).\n"));
  GF gf3 = field(3);
  std::vector<int> tooShort(2);
  EXPECT_THROW(oaaddelkemp::akodd(gf3, &kappa, a, tooShort, c), std::invalid_argument);
}

// The tables below are the rows of the literal implementations above,
// written out so that the facade's path (ncol = 0 for every column, the
// warning at 2q+1) is pinned by data as well.  For q = 2 the first half,
// over (x0, x1) = (i, j), is (x1, x0 + x1, x0^2 + x1, x0^2 + x0 + x1, x0),
// which can be checked by hand.
TEST(AddelKempTables, TwoQSquaredRows) {
  {
    ConsoleCapture cap;
    EXPECT_EQ(rowsOf(facadeAddelkemp(2, 0)), (Rows{{0, 0, 0, 0, 0},
                                                   {1, 1, 1, 1, 0},
                                                   {0, 1, 1, 0, 1},
                                                   {1, 0, 0, 1, 1},
                                                   {0, 1, 0, 1, 0},
                                                   {1, 0, 1, 0, 0},
                                                   {0, 0, 1, 1, 1},
                                                   {1, 1, 0, 0, 1}}));
    EXPECT_EQ(cap.text(), fullColumnWarning);
  }
  const Rows q3 = {{0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 1, 1, 1, 0}, {2, 2, 1, 2, 2, 2, 0}, {0, 1, 1, 1, 2, 0, 1},
                   {1, 2, 0, 2, 0, 1, 1}, {2, 0, 2, 0, 1, 2, 1}, {0, 2, 2, 1, 0, 2, 2}, {1, 0, 1, 2, 1, 0, 2},
                   {2, 1, 0, 0, 2, 1, 2}, {0, 2, 1, 0, 1, 1, 0}, {1, 0, 0, 1, 2, 2, 0}, {2, 1, 2, 2, 0, 0, 0},
                   {0, 0, 2, 2, 2, 1, 1}, {1, 1, 1, 0, 0, 2, 1}, {2, 2, 0, 1, 1, 0, 1}, {0, 1, 0, 2, 1, 2, 2},
                   {1, 2, 2, 0, 2, 0, 2}, {2, 0, 1, 1, 0, 1, 2}};
  {
    ConsoleCapture cap;
    EXPECT_EQ(rowsOf(facadeAddelkemp(3, 7)), q3);
    EXPECT_EQ(cap.text(), fullColumnWarning);
  }
  ConsoleCapture cap;
  // Six columns must be the seven-column array without its last one, and without the warning,
  // which belongs to 2q+1 columns only.
  Rows six = q3;
  for (auto &row : six)
    row.pop_back();
  EXPECT_EQ(rowsOf(facadeAddelkemp(3, 6)), six);
  EXPECT_EQ(cap.text(), "");
}

TEST(AddelKempTables, TwoQCubedRows) {
  ConsoleCapture cap;
  const Rows q2 = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0},
                   {1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0}, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0},
                   {0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1},
                   {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1},
                   {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0},
                   {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0}, {1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0},
                   {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1},
                   {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}};
  EXPECT_EQ(rowsOf(facadeAddelkemp3(2, 13)), q2);
  // The facade is expected to return all 13 columns for ncol = 1 as well, not a single column.
  EXPECT_EQ(rowsOf(facadeAddelkemp3(2, 1)), q2);
  const matrix<int> A = facadeAddelkemp3(3, 0);
  ASSERT_EQ(A.getCols(), 25u);
  // ncol = 0 asks for every column: the literal construction's 25.
  GF gf3 = field(3);
  EXPECT_EQ(rowsOf(A), literalAddelkemp3(gf3, 25));
  EXPECT_EQ(cap.text(), "");
}

TEST(AddelKempTables, TwoQToTheNRows) {
  ConsoleCapture cap;
  EXPECT_EQ(rowsOf(facadeAddelkempn(2, 3, 7)),
            (Rows{{0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 2, 1, 1, 1}, {0, 2, 2, 1, 2, 2, 2}, {1, 0, 1, 1, 1, 2, 0},
                  {1, 1, 2, 0, 2, 0, 1}, {1, 2, 0, 2, 0, 1, 2}, {2, 0, 2, 2, 1, 0, 2}, {2, 1, 0, 1, 2, 1, 0},
                  {2, 2, 1, 0, 0, 2, 1}, {0, 0, 2, 1, 0, 1, 1}, {0, 1, 0, 0, 1, 2, 2}, {0, 2, 1, 2, 2, 0, 0},
                  {1, 0, 0, 2, 2, 2, 1}, {1, 1, 1, 1, 0, 0, 2}, {1, 2, 2, 0, 1, 1, 0}, {2, 0, 1, 0, 2, 1, 2},
                  {2, 1, 2, 2, 0, 2, 0}, {2, 2, 0, 1, 1, 0, 1}}));
  // Four variables over GF(2) give 2*2^4 = 32 rows and 2*15/1 - 1 = 29 columns.
  const matrix<int> A = facadeAddelkempn(4, 2, 0);
  EXPECT_EQ(A.getRows(), 32u);
  EXPECT_EQ(A.getCols(), 29u);
  EXPECT_EQ(cap.text(), "");
}

// The fast writers against the literal constructions, for every column
// count that changes which group a row stops in, in a matrix wider than
// ncol.
TEST(AddelKempOracle, FastWritersEqualTheLiteralConstructions) {
  const auto columnCounts = [](int full) {
    std::vector<int> counts;
    // Each count up to 12, then steps of full/7 + 1. For full = 25 that is 1 to 12, 16, 20, 24,
    // and then the full count, which is appended in any case and may occur twice.
    for (int ncol = 1; ncol <= full; ncol += ncol < 12 ? 1 : full / 7 + 1)
      counts.push_back(ncol);
    counts.push_back(full);
    return counts;
  };
  ConsoleCapture quiet;
  // Four base-3 digits (81) and a prime above 127 (131), all columns only.
  for (int q : {81, 131}) {
    GF gf = field(q);
    EXPECT_EQ(writtenColumns(2 * q * q, 2 * q + 1,
                             [&](matrix<int> &A) { return oaconstruct::addelkemp(gf, A, 2 * q + 1); }),
              literalAddelkemp(gf, 2 * q + 1))
        << "OA(2q^2), q = " << q;
  }
  for (int q : {2, 3, 4, 5, 7, 9, 11, 13, 25, 27}) {
    GF gf = field(q);
    for (int ncol : columnCounts(2 * q + 1))
      EXPECT_EQ(writtenColumns(2 * q * q, ncol, [&](matrix<int> &A) { return oaconstruct::addelkemp(gf, A, ncol); }),
                literalAddelkemp(gf, ncol))
          << "OA(2q^2), q = " << q << ", ncol = " << ncol;
    // The larger arrays grow too fast for the remaining fields: at q = 25, OA(2q^3) would have
    // 31250 rows and 1301 columns, rebuilt for each column count.
    if (q > 9)
      continue;
    for (int ncol : columnCounts(2 * q * q + 2 * q + 1))
      EXPECT_EQ(writtenColumns(2 * q * q * q, ncol,
                               [&](matrix<int> &A) { return oaaddelkemp::addelkemp3(gf, A, ncol); }),
                literalAddelkemp3(gf, ncol))
          << "OA(2q^3), q = " << q << ", ncol = " << ncol;
    // The exponent limit falls as q grows to keep the arrays small. The largest for q = 9 is n =
    // 3, with 1458 rows and 181 columns.
    for (int akn = 2; akn <= (q <= 3 ? 5 : q <= 5 ? 4 : 3); ++akn) {
      int runs = 1;
      for (int u = 0; u < akn; ++u)
        runs *= q;
      // For q = 3 and n = 3 this is 2*26/2 - 1 = 25, the same as 2q^2+2q+1. The division is exact
      // because q-1 divides q^n - 1.
      const int full = 2 * (runs - 1) / (q - 1) - 1;
      for (int ncol : columnCounts(full))
        EXPECT_EQ(writtenColumns(2 * runs, ncol,
                                 [&](matrix<int> &A) { return oaaddelkemp::addelkempn(gf, akn, A, ncol); }),
                  literalAddelkempn(gf, akn, ncol))
            << "OA(2q^n), q = " << q << ", n = " << akn << ", ncol = " << ncol;
    }
  }
}

TEST(AddelKempOracle, ExponentsTwoAndThreeAreTheSmallerArraysRotated) {
  ConsoleCapture quiet;
  for (int q : {2, 3, 4, 5, 7, 9, 25}) {
    // Rows are compared in order, so this needs the same row numbering in both writers and the
    // same column sequence apart from the place of x0.
    EXPECT_EQ(rowsOf(facadeAddelkempn(2, q, 0)), lastColumnFirst(rowsOf(facadeAddelkemp(q, 0)))) << "q = " << q;
    if (q <= 9) {
      EXPECT_EQ(rowsOf(facadeAddelkempn(3, q, 0)), lastColumnFirst(rowsOf(facadeAddelkemp3(q, 0)))) << "q = " << q;
    }
  }
}

TEST(AddelKempStrength, EveryPairOfColumnsIsBalanced) {
  ConsoleCapture quiet;
  for (int q : {2, 3, 4, 5, 7, 9, 25})
    EXPECT_TRUE(everyTupleExactly(facadeAddelkemp(q, 0), q, 2, 2)) << "OA(2q^2), q = " << q;
  for (int q : {2, 3, 4, 5})
    EXPECT_TRUE(everyTupleExactly(facadeAddelkemp3(q, 0), q, 2, 2 * q)) << "OA(2q^3), q = " << q;
  // lambda is the number of rows divided by the q^2 possible pairs, 2q^(n-2). Four variables over
  // GF(3) give 162/9 = 18.
  struct Case { int akn, q, lambda; };
  for (const Case c : {Case{4, 2, 8}, Case{5, 2, 16}, Case{4, 3, 18}, Case{3, 4, 8}, Case{3, 5, 10}})
    EXPECT_TRUE(everyTupleExactly(facadeAddelkempn(c.akn, c.q, 0), c.q, 2, c.lambda))
        << "OA(2q^n), q = " << c.q << ", n = " << c.akn;
}

TEST(AddelKempChecks, MessagesInTheirOrder) {
  const std::string evenSquare = "This Addelman-Kempthorne OA(2q^2,ncol,q,2) is only\n"
                                 "available for odd prime powers q and for even prime\n"
                                 "powers q<=4.  q=8 is not available, but a\n"
                                 "Bose Bush construction exists for that design.\n";
  const std::string evenCube = "This Addelman-Kempthorne OA(2q^3,ncol,q,2) is only \n available for odd prime powers q "
                               "and for even prime \n powers q<=4.\n";
  const std::string evenPower = "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for odd prime powers q "
                                "and for even prime \n powers q<=4. \n";
  int n = 0;
  COrthogonalArray oa;
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  // Several calls break two rules at once and so pin which check comes first: q = 8 with 100
  // columns reports the even q, and q = 16 with n = 1 reports the exponent. The facade's own
  // column bound has a different text from the construction's check, so both routes are listed.
  const Case cases[] = {
      {[&] { oa.addelkemp(8, 0, &n); }, evenSquare},
      {[&] { oaconstruct::addelkempcheck(8, 2, 100); }, evenSquare},
      {[&] { oaconstruct::addelkempcheck(3, 3, 8); },
       "The Addelman-Kempthorne construction needs ncol <= 2q+1.\nCan't have ncol = 8 with q = 3.\n"},
      {[&] { oa.addelkemp(3, 8, &n); }, "At most 7columns are possible for the design."},
      {[&] { oa.addelkemp3(3, 26, &n); }, "At most 25columns are possible for the design."},
      {[&] { oaaddelkemp::addelkemp3check(3, 3, 26); },
       "The Addelman-Kempthorne (n=3) construction needs ncol <= 2q^2+2q+1. Can't have ncol = 26 with q = 3\n"},
      {[&] { oa.addelkemp3(8, 0, &n); }, evenCube},
      {[&] { oaaddelkemp::addelkemp3check(8, 3, 5); },
       "This Addelman-Kempthorne OA(2*8^3,ncol,8,2) is experimental and not yet working."},
      {[&] { oaaddelkemp::addelkempncheck(3, 3, 2, 8); },
       "The Addelman-Kempthorne construction needs ncol <= 2(q^n-1)(q-1) -1. Can't have ncol = 8 with n=2 and q = 3\n"},
      {[&] { oaaddelkemp::addelkempncheck(3, 3, 1, 2); },
       "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n = 1 was requested.\n"},
      {[&] { oaaddelkemp::addelkempncheck(16, 2, 1, 2); },
       "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n = 1 was requested.\n"},
      {[&] { oaaddelkemp::addelkempncheck(16, 2, 2, 2); }, evenPower},
      {[&] { oa.addelkempn(2, 5, 12, &n); }, "At most 11columns are possible for the design."},
      {[&] { oa.addelkempn(2, 8, 0, &n); }, evenPower},
      // Exponent 1: the bound is 1, the field and a 2q x 1 matrix are made and
      // the construction's check refuses the exponent.
      {[&] { oa.addelkempn(1, 3, 0, &n); },
       "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n = 1 was requested.\n"},
      // q = 1 has no field and would divide the bound by zero.
      {[&] { oaaddelkemp::addelkempncheck(1, 1, 3, 2); }, "Field with 1 element was requested. \n"},
      {[&] { oa.addelkempn(3, 1, 0, &n); }, "Field with 1 element was requested. \n"},
  };
  ConsoleCapture quiet;
  for (const Case &c : cases)
    EXPECT_TRUE(throwsWith<std::runtime_error>(c.call, c.text));
  EXPECT_EQ(quiet.text(), "");
  // No refused request may have touched the caller's run count.
  EXPECT_EQ(n, 0);
  // Counts within the bounds return 1. The first and third calls sit exactly on their limits, 7
  // and 25 columns.
  EXPECT_EQ(oaaddelkemp::addelkempncheck(3, 3, 2, 7), 1);
  EXPECT_EQ(oaconstruct::addelkempcheck(3, 3, 6), 1);
  EXPECT_EQ(oaaddelkemp::addelkemp3check(3, 3, 25), 1);
}

// Column bounds near and beyond the int range: 2(q^n - 1)/(q - 1) - 1 from
// exact mathematics, never a wrapped value.
TEST(AddelKempChecks, BoundsBeyondTheIntRange) {
  // 2(3^20 - 1)/2 = 3486784400 > INT_MAX; 2(2^31 - 1) and 2^64 likewise.
  EXPECT_EQ(oaaddelkemp::addelkempncheck(3, 3, 20, INT_MAX), 1);
  EXPECT_EQ(oaaddelkemp::addelkempncheck(2, 2, 31, INT_MAX), 1);
  // 3^500 fits no built-in integer type, so the check can't simply compute the power and compare.
  EXPECT_EQ(oaaddelkemp::addelkempncheck(3, 3, 500, INT_MAX), 1);
  EXPECT_EQ(oaaddelkemp::addelkempncheck(INT_MAX, INT_MAX, 3, INT_MAX), 1);
  // 2(2^30 - 1) - 1 = 2147483645 columns at most.
  EXPECT_EQ(oaaddelkemp::addelkempncheck(2, 2, 30, 2147483645), 1);
  // One column more than the bound accepted just above, so an error of one in either direction
  // shows up.
  EXPECT_THROW(oaaddelkemp::addelkempncheck(2, 2, 30, 2147483646), std::runtime_error);
  // 2q+1 and 2q^2+2q+1 don't fit an int for this q, and a wrapped bound would wrongly refuse the
  // request.
  EXPECT_EQ(oaconstruct::addelkempcheck(INT_MAX, INT_MAX, INT_MAX), 1);
  EXPECT_EQ(oaaddelkemp::addelkemp3check(INT_MAX, INT_MAX, INT_MAX), 1);

  // Row counts beyond the int range are refused before any allocation.
  COrthogonalArray oa;
  int n = 0;
  // 2*3^20 is 6973568802 rows. The three calls check only the exception type; in the last one
  // 1031^3 still fits an int and only the doubling goes beyond it.
  EXPECT_THROW(oa.addelkempn(20, 3, 0, &n), std::runtime_error);
  EXPECT_THROW(oa.addelkemp3(2000, 0, &n), std::runtime_error);
  EXPECT_THROW(oa.addelkemp3(1031, 2, &n), std::runtime_error); // 2 * 1031^3 > INT_MAX
  EXPECT_EQ(n, 0);
}

TEST(AddelKempChecks, DirectCallsRefuseTooSmallMatricesAndUnreadyFields) {
  GF gf = field(3);
  // An OA(2q^2) with 7 columns over GF(3) needs 18 rows and 7 columns, so one matrix is a row
  // short and the other a column short.
  matrix<int> shortRows(17, 7), narrow(18, 6);
  ConsoleCapture quiet;
  EXPECT_THROW(oaconstruct::addelkemp(gf, shortRows, 7), std::invalid_argument);
  EXPECT_THROW(oaconstruct::addelkemp(gf, narrow, 7), std::invalid_argument);
  // One row fewer than the 2*3^3 = 54 that both constructions need, with enough columns, so the
  // row count is what gets refused.
  matrix<int> cube(53, 25);
  EXPECT_THROW(oaaddelkemp::addelkemp3(gf, cube, 25), std::invalid_argument);
  EXPECT_THROW(oaaddelkemp::addelkempn(gf, 3, cube, 25), std::invalid_argument);
  // The size check has to come before the first write: the refused matrix still holds its initial
  // zeros.
  EXPECT_EQ(rowsOf(shortRows), Rows(17, std::vector<int>(7, 0)));
  // A field that was never built. The matrix has columns to spare for ncol = 1, so the field must
  // be the reason for the refusal.
  GF unready;
  EXPECT_THROW(oaconstruct::addelkemp(unready, narrow, 1), std::invalid_argument);
}
