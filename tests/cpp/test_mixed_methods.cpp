// The methods that reach a level list: each, on several inputs, keeps the
// strength its contract claims by the independent counter of the tests, and
// each refuses what would break it with a clear text.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mixed/blockcolumn.h"
#include "mixed/collapse.h"
#include "construct/diffscheme.h"
#include "mixed/expand.h"
#include "mixed/merge.h"
#include "mixed/product.h"
#include "mixed/replace.h"
#include "test_mixed_support.h"

using namespace oalib;
using namespace oalib::mixed;

namespace {

std::vector<int> concat(std::vector<int> a, const std::vector<int> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The runs 0 ... count-1 of m's first column after the block column: the
// block symbol of each run.
std::vector<int> firstColumn(const MixedArray &m) {
  std::vector<int> column;
  for (std::uint64_t i = 0; i < m.A.getRows(); ++i)
    column.push_back(m.A(i, 0));
  return column;
}

} // namespace

// Addelman-Kempthorne halves are balanced in every column: OA(2q^akn, 2^1
// q^k) keeps strength 2.  So are the s-run blocks of a developed field
// scheme and of the Bose-Bush arrays.  The block column counts blocks of
// consecutive runs.
TEST(MixedBlockColumn, HalvesAndBlocksGiveStrengthTwo) {
  struct Case {
    MixedArray in;
    int blocks;
    std::vector<int> levels; // sorted
  };
  auto developed = [](int Q, int s) {
    return symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(field(Q), s), field(s)), s);
  };
  COrthogonalArray bb;
  int n = 0;
  bb.bosebushl(2, 4, 0, &n);
  const std::vector<Case> cases = {
      {addelkempArray(2, 2), 2, concat({2}, repeated(2, 5))},
      {addelkempArray(3, 2), 2, concat({2}, repeated(3, 7))},   // L18 = 2^1 3^7
      {addelkempArray(5, 2), 2, concat({2}, repeated(5, 11))},  // 2^1 5^11
      {addelkempArray(7, 2), 2, concat({2}, repeated(7, 15))},  // 2^1 7^15
      {addelkempArray(3, 3), 2, concat({2}, repeated(3, 25))},  // OA(54, 2^1 3^25)
      {addelkempArray(2, 4), 2, repeated(2, 30)},               // OA(32, 2^30)
      {developed(8, 2), 8, concat(repeated(2, 8), {8})},        // 8^1 2^8 in 16
      {developed(9, 3), 9, concat(repeated(3, 9), {9})},        // 9^1 3^9 in 27
      {developed(4, 2), 4, concat(repeated(2, 4), {4})},        // 4^1 2^4 in 8
      {symmetric(bb.getA(), 4), 8, concat(repeated(4, 8), {8})} // Bose-Bush OA(32, 8^1 4^8)
  };
  for (const Case &c : cases) {
    const MixedArray out = addBlockColumn(c.in, c.blocks, 2);
    EXPECT_EQ(sortedLevels(out), c.levels);
    EXPECT_EQ(out.levels[0], c.blocks);
    EXPECT_TRUE(mixedStrength(out, 2)) << levelText(out.levels);
    const std::vector<int> block = firstColumn(out);
    EXPECT_EQ(block.front(), 0);
    EXPECT_EQ(block.back(), c.blocks - 1);
  }
}

// Bush's OA(q^3, q+1, q, 3) without its leading-coefficient column falls into
// q blocks of strength 2; the block column gives back strength 3.  With that
// column the blocks are constant in it and the method refuses.
TEST(MixedBlockColumn, StrengthThreeAndRefusals) {
  for (int q : {3, 4, 5}) {
    std::vector<int> values;
    for (int j = 1; j <= q; ++j)
      values.push_back(j);
    const MixedArray bush = bushArray(q, 3, q + 1);
    const MixedArray out = addBlockColumn(selectColumns(bush, values), q, 3);
    EXPECT_TRUE(mixedStrength(out, 3)) << q;
    EXPECT_THROW(addBlockColumn(bush, q, 3), std::invalid_argument);
  }
  const MixedArray bose = boseArray(3, 4);
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { addBlockColumn(bose, 3, 2); },
      "Block 0 (runs 0 ... 2) is not balanced in columns (0), so the block column would lose strength 2."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { addBlockColumn(bose, 4, 2); },
      "A block column needs at least 2 blocks that divide the 9 runs; 4 blocks were asked for."));
  EXPECT_THROW(addBlockColumn(bose, 1, 2), std::invalid_argument);
  EXPECT_THROW(addBlockColumn(bose, 3, 0), std::invalid_argument);
}

// Replacement in Rao-Hamming arrays: one line of PG(3, 2) gives 4^1 2^12,
// three disjoint lines 4^3 2^6, a spread of five lines 4^5, a plane 8^1 2^8;
// a line of PG(2, 3) gives 9^1 3^9 in 27 runs.
TEST(MixedReplace, SubspacesBecomeOneColumn) {
  // PG(3, 2) as the codes 1 ... 15 of GF(2)^4; the spread {1,2,3}, {4,8,12},
  // {5,10,15}, {6,11,13}, {7,9,14} put first, line after line.
  const std::vector<int> order = {1, 2, 3, 4, 8, 12, 5, 10, 15, 6, 11, 13, 7, 9, 14};
  std::vector<std::vector<int>> points;
  for (int v : order)
    points.push_back({(v >> 3) & 1, (v >> 2) & 1, (v >> 1) & 1, v & 1});
  const MixedArray rh = raoHamming(2, 4, points);
  ASSERT_TRUE(mixedStrength(rh, 2));
  MixedArray m = rh;
  for (int line = 0; line < 5; ++line) {
    // after `line` replacements line j's first two points stand at line, line+1
    m = replaceColumns(m, {line, line + 1}, 2);
    EXPECT_EQ(m.levels.size(), 15u - 2u * (line + 1u));
    EXPECT_TRUE(mixedStrength(m, 2)) << levelText(m.levels);
    if (line == 0) {
      EXPECT_EQ(sortedLevels(m), concat(repeated(2, 12), {4}));
    } else if (line == 2) {
      EXPECT_EQ(sortedLevels(m), concat(repeated(2, 6), repeated(4, 3)));
    }
  }
  EXPECT_EQ(m.levels, repeated(4, 5));

  // The plane x_0 = 0 is spanned by the points 1, 2 and 4 (codes of order).
  const MixedArray plane = replaceColumns(rh, {0, 1, 3}, 2);
  EXPECT_EQ(sortedLevels(plane), concat(repeated(2, 8), {8}));
  EXPECT_TRUE(mixedStrength(plane, 2));

  std::vector<std::vector<int>> pg2;
  const MixedArray rh3 = raoHamming(3, 3, pg2);
  ASSERT_EQ(pg2.size(), 13u);
  const MixedArray nine = replaceColumns(rh3, {0, 1}, 2);
  EXPECT_EQ(sortedLevels(nine), concat(repeated(3, 9), {9}));
  EXPECT_TRUE(mixedStrength(nine, 2));

  // The library's Rao-Hamming arrays: any two columns span a line, whose
  // q+1 points become one q^2-level column.
  struct Library {
    int q, n;
  };
  for (const Library &c : std::vector<Library>{{2, 4}, {3, 3}, {4, 3}, {5, 3}}) {
    COrthogonalArray oa;
    int rows = 0;
    oa.raohamming(c.n, c.q, 0, &rows);
    const MixedArray out = replaceColumns(symmetric(oa.getA(), c.q), {0, 1}, 2);
    const int columns = static_cast<int>(oa.getA().getCols());
    EXPECT_EQ(sortedLevels(out), concat(repeated(c.q, columns - c.q - 1), {c.q * c.q})) << c.q << "^" << c.n;
    EXPECT_TRUE(mixedStrength(out, 2)) << c.q << "^" << c.n;
  }

  // Points 1, 2, 3 are dependent: no 8-level column from them.
  EXPECT_THROW(replaceColumns(rh, {0, 1, 2}, 2), std::invalid_argument);
  EXPECT_THROW(replaceColumns(rh, {0, 15}, 2), std::invalid_argument);
}

// Expansion by the saturated arrays: a q^m-level column becomes
// (q^m-1)/(q-1) q-level columns.  The saturated arrays themselves are
// OA(q^m, (q^m-1)/(q-1), q, 2).
TEST(MixedExpand, SaturatedArraysAndExpansions) {
  struct Case {
    int q, m, columns;
  };
  for (const Case &c : std::vector<Case>{{2, 2, 3}, {2, 3, 7}, {2, 4, 15}, {3, 2, 4}, {3, 3, 13}, {4, 2, 5}, {5, 2, 6}}) {
    const MixedArray s = saturatedArray(field(c.q), c.m);
    EXPECT_EQ(s.levels, repeated(c.q, c.columns));
    EXPECT_TRUE(mixedStrength(s, 2)) << c.q << "^" << c.m;
  }
  // 4^5 in 16 runs to 4^4 2^3, 4^3 2^6, ... 2^15.
  MixedArray m = boseArray(4, 5);
  const MixedArray by = saturatedArray(field(2), 2);
  for (int e = 1; e <= 5; ++e) {
    m = expandColumn(m, 3 * (e - 1), by); // the first 4-level column
    EXPECT_EQ(sortedLevels(m), concat(repeated(2, 3 * e), repeated(4, 5 - e)));
    EXPECT_TRUE(mixedStrength(m, 2)) << e;
  }
  // 12-level block column of D(12, 12, 3) by 2^3 3^1 in 12 runs: 2^3 3^13 in 36.
  const MixedArray d12 = addBlockColumn(symmetric(oaconstruct::developScheme(oaconstruct::searchedScheme(12, 3), field(3)), 3), 12, 2);
  const MixedArray twelve = directProduct(boseArray(2, 3), fullFactorial({3}));
  const MixedArray out = expandColumn(d12, 0, twelve);
  EXPECT_EQ(sortedLevels(out), concat(repeated(2, 3), repeated(3, 13)));
  EXPECT_TRUE(mixedStrength(out, 2));
  // Strength 3 kept by a strength-3 array: Bush OA(512, 9, 8, 3) with a
  // column expanded by the 2^3 full factorial.
  const MixedArray bush = expandColumn(bushArray(8, 3, 9), 4, fullFactorial({2, 2, 2}));
  EXPECT_EQ(sortedLevels(bush), concat(repeated(2, 3), repeated(8, 8)));
  EXPECT_TRUE(mixedStrength(bush, 3));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { expandColumn(boseArray(3, 4), 1, by); },
      "A column of 3 levels expands only by an array of 3 runs; the array given has 4."));
  EXPECT_THROW(expandColumn(boseArray(3, 4), 4, fullFactorial({3})), std::invalid_argument);
  // A symbol outside its column's levels names no row of the expanding array.
  for (int symbol : {-1, 3}) {
    MixedArray stray = boseArray(3, 4);
    stray.A(5, 2) = symbol;
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { expandColumn(stray, 2, fullFactorial({3})); },
        "Symbol " + std::to_string(symbol) + " in run 5 of column 2 lies outside its 3 levels."));
  }
  EXPECT_THROW(saturatedArray(field(2), 0), std::invalid_argument);
}

// Several columns expanded in one pass: the array of expanding them one by
// one from the last, cell for cell; the columns must be increasing.
TEST(MixedExpand, SeveralColumnsAsOneByOne) {
  const MixedArray by = saturatedArray(field(2), 2);
  const MixedArray bose = boseArray(4, 5);
  for (const std::vector<int> &cols : std::vector<std::vector<int>>{{4}, {1, 3}, {0, 2, 4}, {0, 1, 2, 3, 4}}) {
    MixedArray oneByOne = bose;
    for (std::size_t i = cols.size(); i-- > 0;)
      oneByOne = expandColumn(oneByOne, cols[i], by);
    const MixedArray together = expandColumns(bose, cols, by);
    EXPECT_EQ(together.levels, oneByOne.levels) << columnText(cols);
    ASSERT_EQ(together.A.getCols(), oneByOne.A.getCols()) << columnText(cols);
    for (std::uint64_t i = 0; i < together.A.getRows(); ++i)
      for (std::uint64_t j = 0; j < together.A.getCols(); ++j)
        ASSERT_EQ(together.A(i, j), oneByOne.A(i, j)) << columnText(cols) << " run " << i << " column " << j;
  }
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { expandColumns(bose, {3, 1}, by); },
                                                "The columns to expand (3, 1) must be distinct and increasing."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { expandColumns(bose, {2, 2}, by); },
                                                "The columns to expand (2, 2) must be distinct and increasing."));
}

// Collapsing keeps every strength; only divisors are accepted.
TEST(MixedCollapse, KeepsStrength) {
  const MixedArray bose = collapseColumn(collapseColumn(boseArray(4, 5), 0, 2), 3, 2);
  EXPECT_EQ(bose.levels, (std::vector<int>{2, 4, 4, 2, 4}));
  EXPECT_TRUE(mixedStrength(bose, 2));
  const MixedArray bush = collapseColumn(bushArray(9, 3, 10), 2, 3);
  EXPECT_TRUE(mixedStrength(bush, 3));
  const MixedArray six = collapseColumn(collapseColumn(levelProduct(boseArray(2, 3), boseArray(3, 3)), 0, 2), 1, 3);
  EXPECT_EQ(six.levels, (std::vector<int>{2, 3, 6}));
  EXPECT_TRUE(mixedStrength(six, 2));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { collapseColumn(boseArray(4, 5), 1, 3); },
      "A column of 4 levels collapses only to a divisor of 4 of at least 2; 3 levels were asked for."));
  EXPECT_THROW(collapseColumn(boseArray(4, 5), 5, 2), std::invalid_argument);
  EXPECT_THROW(collapseColumn(boseArray(4, 5), 0, 1), std::invalid_argument);
}

// Level products give 6^3, 10^3, 12^3 and, from strength-3 arrays, 6^3 of
// strength 3; direct products keep the smaller strength.
TEST(MixedProduct, LevelAndDirectProducts) {
  struct Case {
    MixedArray a, b;
    int t, runs, levels;
  };
  const std::vector<Case> level = {{boseArray(2, 3), boseArray(3, 3), 2, 36, 6},
                                   {boseArray(2, 3), boseArray(5, 3), 2, 100, 10},
                                   {boseArray(4, 3), boseArray(3, 3), 2, 144, 12},
                                   {boseArray(3, 4), boseArray(5, 4), 2, 225, 15},
                                   {bushArray(2, 3, 3), bushArray(3, 3, 3), 3, 216, 6}};
  for (const Case &c : level) {
    const MixedArray out = levelProduct(c.a, c.b);
    EXPECT_EQ(static_cast<int>(out.A.getRows()), c.runs);
    EXPECT_EQ(out.levels, repeated(c.levels, static_cast<int>(c.a.levels.size())));
    EXPECT_TRUE(mixedStrength(out, c.t)) << c.levels;
  }
  const MixedArray d = directProduct(boseArray(3, 3), boseArray(4, 3));
  EXPECT_EQ(d.levels, concat(repeated(3, 3), repeated(4, 3)));
  EXPECT_EQ(d.A.getRows(), 144u);
  EXPECT_TRUE(mixedStrength(d, 2));
  const MixedArray d3 = directProduct(bushArray(3, 3, 4), fullFactorial({2, 5}));
  EXPECT_TRUE(mixedStrength(d3, 3));
  EXPECT_FALSE(mixedStrength(directProduct(boseArray(3, 4), fullFactorial({2, 2, 2})), 3));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { levelProduct(boseArray(2, 3), boseArray(3, 4)); },
      "A level product needs arrays with equal column counts; they have 3 and 4."));
}

// Merging: a column of each factor of a direct product (6^1 2^2 in 12,
// 12^1 2^4 in 24), the block column and x0 of Addelman-Kempthorne
// (6^1 3^6 in 18, 10^1 5^10 in 50), and strength 3 from strength-3 factors.
TEST(MixedMerge, BalancedColumnsBecomeOne) {
  const MixedArray six = mergeColumns(directProduct(boseArray(2, 3), fullFactorial({3})), {0, 3}, 2);
  EXPECT_EQ(six.levels, (std::vector<int>{6, 2, 2}));
  EXPECT_TRUE(mixedStrength(six, 2));
  const MixedArray eight = addBlockColumn(symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(field(4), 2), field(2)), 2), 4, 2);
  const MixedArray twelve = mergeColumns(directProduct(eight, fullFactorial({3})), {0, 5}, 2);
  EXPECT_EQ(sortedLevels(twelve), concat(repeated(2, 4), {12}));
  EXPECT_TRUE(mixedStrength(twelve, 2));
  for (int q : {3, 5}) {
    const MixedArray ak = addBlockColumn(addelkempArray(q, 2), 2, 2);
    const MixedArray merged = mergeColumns(ak, {0, 2 * q + 1}, 2); // block, x0
    EXPECT_EQ(sortedLevels(merged), concat(repeated(q, 2 * q), {2 * q}));
    EXPECT_TRUE(mixedStrength(merged, 2));
    EXPECT_THROW(mergeColumns(ak, {0, 1}, 2), std::invalid_argument); // block and j
  }
  const MixedArray strong = mergeColumns(directProduct(bushArray(2, 3, 3), bushArray(3, 3, 4)), {2, 3}, 3);
  EXPECT_EQ(strong.levels, (std::vector<int>{2, 2, 6, 3, 3, 3}));
  EXPECT_TRUE(mixedStrength(strong, 3));
  const MixedArray bose = boseArray(3, 4);
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { mergeColumns(bose, {0, 1}, 2); },
      "Columns (0, 1) cannot be merged with strength 2: columns (0, 1, 2) do not show every combination of "
      "their levels equally often."));
  EXPECT_THROW(mergeColumns(bose, {0}, 2), std::invalid_argument);
  EXPECT_THROW(mergeColumns(bose, {1, 1}, 2), std::invalid_argument);
  EXPECT_THROW(mergeColumns(bose, {0, 4}, 2), std::invalid_argument);
}

// Full factorials have strength k; column selection keeps the order asked.
TEST(MixedArrays, FullFactorialAndSelection) {
  const MixedArray ff = fullFactorial({2, 3, 4});
  EXPECT_EQ(ff.A.getRows(), 24u);
  EXPECT_TRUE(mixedStrength(ff, 3));
  EXPECT_EQ(ff.A.getrow(1), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(ff.A.getrow(23), (std::vector<int>{1, 2, 3}));
  const MixedArray picked = selectColumns(ff, {2, 0});
  EXPECT_EQ(picked.levels, (std::vector<int>{4, 2}));
  EXPECT_EQ(picked.A.getrow(23), (std::vector<int>{3, 1}));
  EXPECT_EQ(levelText({2, 3, 3, 3, 2}), "2^1 3^3 2^1");
  EXPECT_THROW(fullFactorial({2, 1}), std::invalid_argument);
  EXPECT_THROW(fullFactorial(repeated(2, 31)), std::invalid_argument);
  EXPECT_THROW(selectColumns(ff, {3}), std::invalid_argument);
}

// Every method refuses a malformed array before reading it: a level list of
// the wrong length, a level below 1, a symbol outside its levels.
TEST(MixedMethods, EveryMethodRefusesAMalformedArray) {
  using namespace oalib::mixed;
  const MixedArray good = fullFactorial({2, 3, 3});
  MixedArray shortLevels = good;
  shortLevels.levels.pop_back();
  MixedArray zeroLevel = good;
  zeroLevel.levels[1] = 0;
  MixedArray outside = good;
  outside.A(4, 2) = 7;
  const std::vector<std::pair<MixedArray, std::string>> bad = {
      {shortLevels, "The design has 3 columns but 2 level counts."},
      {zeroLevel, "Column 1 has 0 levels; a column needs at least 1."},
      {outside, "Symbol 7 in run 4 of column 2 lies outside its 3 levels."}};
  const std::vector<std::pair<std::string, std::function<void(const MixedArray &)>>> methods = {
      {"addBlockColumn", [](const MixedArray &m) { addBlockColumn(m, 2, 2); }},
      {"collapseColumn", [](const MixedArray &m) { collapseColumn(m, 0, 1); }},
      {"mergeColumns", [](const MixedArray &m) { mergeColumns(m, {0, 1}, 2); }},
      {"replaceColumns", [](const MixedArray &m) { replaceColumns(m, {0}, 2); }},
      {"levelProduct", [&good](const MixedArray &m) { levelProduct(m, good); }},
      {"directProduct", [&good](const MixedArray &m) { directProduct(good, m); }},
      {"expandColumn", [](const MixedArray &m) { expandColumn(m, 0, fullFactorial({2})); }},
      {"selectColumns", [](const MixedArray &m) { selectColumns(m, {0}); }}};
  for (const auto &method : methods)
    for (const auto &[array, message] : bad) {
      try {
        method.second(array);
        ADD_FAILURE() << method.first << " accepted a malformed array";
      } catch (const std::invalid_argument &e) {
        EXPECT_EQ(std::string(e.what()), message) << method.first;
      }
    }
}
