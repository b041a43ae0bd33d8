// The four-seed generator, its permutations and the facade's randomizer.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_capture.h"
#include "facade/COrthogonalArray.h"
#include "random/runif.h"
#include "random/unifperm.h"
#include "test_support.h"

namespace {

using oalib::RUnif;

// The values of consecutive calls of ranums (or runif) of the given sizes.
std::vector<double> drawInCalls(RUnif &g, const std::vector<int> &sizes, bool viaRunif = false) {
  std::vector<double> all;
  // Each size is one separate call on the same generator, so the state left by one call carries
  // into the next. A size of 0 still makes its call, with an empty buffer.
  for (int n : sizes) {
    std::vector<double> x(static_cast<std::size_t>(n));
    if (viaRunif)
      g.runif(x, n);
    else
      g.ranums(x, n);
    all.insert(all.end(), x.begin(), x.end());
  }
  return all;
}

// A fresh generator and a single call, so no call boundary falls inside the stream. That makes it
// the reference against which split draws are compared.
std::vector<double> firstValues(int s1, int s2, int s3, int s4, int n) {
  RUnif g(s1, s2, s3, s4);
  return drawInCalls(g, {n});
}

// The stored seeds change with drawing: after the first draw they are the working values, for
// example 142, 2, 161, 40 in place of 12, 34, 56, 78.
std::vector<int> seedsOf(const RUnif &g) {
  const oalib::SeedSet s = g.getSeedSet();
  return {s.seed1, s.seed2, s.seed3, s.seed4};
}

int storedSeedsOk(const RUnif &g) {
  const oalib::SeedSet s = g.getSeedSet();
  return RUnif::seedok(s.seed1, s.seed2, s.seed3, s.seed4);
}

// The seeds must be joined by single blanks, since the result is compared with the captured text
// character by character.
std::string rejection(const std::string &seeds) {
  return "Error: Invalid seed " + seeds +
         "\nMust be four integers between 1 and 168, and\nmust not all be 1.  Seed not changed.\n";
}

// Marsaglia and Zaman's check: with seeds 12, 34, 56, 78, the values 20001
// to 20006 times 2^24.
const double publishedCheck[6] = {6533892.0, 14220222.0, 7275067.0, 6172232.0, 8354498.0, 10633180.0};

// A fatal assertion returns from the enclosing function only, which must be void. Here it keeps
// the loop below from reading past a vector that is too short.
void expectPublishedCheck(const std::vector<double> &values) {
  ASSERT_EQ(values.size(), 20006u);
  // Index 20000 holds value 20001. Scaling by 4096 * 4096 = 2^24 is exact in a double, so plain
  // equality is enough.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(values[20000 + i] * 4096.0 * 4096.0, publishedCheck[i]) << "value " << 20000 + i;
}

} // namespace

TEST(RUnifStream, PublishedCheckValuesInOneCallAndInSeveral) {
  ConsoleCapture cap;
  for (bool viaRunif : {false, true}) {
    RUnif one(12, 34, 56, 78);
    expectPublishedCheck(drawInCalls(one, {20006}, viaRunif));
    // The working values 142, 2, 161, 40 pass validation, so any split of
    // the draws continues the one stream.
    RUnif split(12, 34, 56, 78);
    // The sizes add up to 20006, with 1 + 96 = 97 reaching the length of the generator's lag
    // table, a call of 0 in between, and a last call that returns just the six checked values.
    expectPublishedCheck(drawInCalls(split, {1, 96, 97, 3, 0, 9803, 10000, 6}, viaRunif));
    // 10003 calls of two values each, again 20006 in all.
    std::vector<int> small(20006 / 2, 2);
    RUnif pairs(12, 34, 56, 78);
    expectPublishedCheck(drawInCalls(pairs, small, viaRunif));
  }
  EXPECT_EQ(cap.text(), "");
}

TEST(RUnifStream, DefaultSeedsFirstValuesAndState) {
  RUnif g(12, 34, 56, 78);
  EXPECT_EQ(seedsOf(g), (std::vector<int>{12, 34, 56, 78}));
  const std::vector<double> v = drawInCalls(g, {5});
  const double near[5] = {0.12, 0.96, 0.88, 0.42, 0.50};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(v[i], near[i], 0.01) << i;
  // The working values depend on the seeds and not on how many values were drawn: the same four
  // appear after a call for three.
  EXPECT_EQ(seedsOf(g), (std::vector<int>{142, 2, 161, 40}));
  // The lags moved on by five: the next 200 values (past both lags' wrap)
  // are those of one uninterrupted stream.
  const std::vector<double> more = drawInCalls(g, {200});
  // 205 is the five values already drawn plus the 200 that follow, so the comparison starts at
  // index 5.
  const std::vector<double> whole = firstValues(12, 34, 56, 78, 205);
  EXPECT_EQ(more, std::vector<double>(whole.begin() + 5, whole.end()));
}

TEST(RUnifStream, ValuesAreMultiplesOfTwoToTheMinus24InUnitInterval) {
  RUnif g(1, 2, 3, 4);
  const std::vector<double> v = drawInCalls(g, {200000});
  for (double value : v) {
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    // 16777216 is 2^24. The product is exact, so a value with finer digits would show a fractional
    // part here.
    const double scaled = value * 16777216.0;
    ASSERT_EQ(scaled, std::floor(scaled)) << value;
  }
}

TEST(RUnifStream, SplitCallsFollowTheWorkingSeedRule) {
  // 1, 2, 3, 4 leave the valid working values 22, 120, 155, 5: the stream
  // continues across calls.
  RUnif keeps(1, 2, 3, 4);
  const std::vector<double> firstThree = drawInCalls(keeps, {3});
  EXPECT_EQ(seedsOf(keeps), (std::vector<int>{22, 120, 155, 5}));
  std::vector<double> joined = firstThree;
  // Three and three values must equal six from one call, which fails if the second call rebuilds
  // the table.
  const std::vector<double> nextThree = drawInCalls(keeps, {3});
  joined.insert(joined.end(), nextThree.begin(), nextThree.end());
  EXPECT_EQ(joined, firstValues(1, 2, 3, 4, 6));

  // 10, 20, 30, 40 leave 62, 108, 175, 54, which fail validation (175):
  // every further call starts over from the default seeds' stream.
  for (bool viaRunif : {false, true}) {
    RUnif restarts(10, 20, 30, 40);
    const std::vector<double> own = drawInCalls(restarts, {3}, viaRunif);
    EXPECT_EQ(seedsOf(restarts), (std::vector<int>{62, 108, 175, 54}));
    // Without this the next check would prove little: the generator's own first values have to
    // differ from the default stream for the restart to be visible.
    EXPECT_NE(own, firstValues(12, 34, 56, 78, 3));
    EXPECT_EQ(drawInCalls(restarts, {3}, viaRunif), firstValues(12, 34, 56, 78, 3));
    // The restart also replaces the failing working values by those of the default seeds, which
    // are valid, so calls after this one can continue the stream.
    EXPECT_EQ(seedsOf(restarts), (std::vector<int>{142, 2, 161, 40}));
    // A single call keeps its own stream throughout.
    const std::vector<double> single = firstValues(10, 20, 30, 40, 6);
    EXPECT_EQ(std::vector<double>(single.begin(), single.begin() + 3), own);
    EXPECT_NE(std::vector<double>(single.begin() + 3, single.end()), firstValues(12, 34, 56, 78, 3));
  }
}

TEST(RUnifStream, DrawingNothingStillBuildsTheTable) {
  RUnif g(1, 2, 3, 4);
  // The -1.0 entries lie outside the generator's range [0, 1), so a single written value would
  // show.
  std::vector<double> x(2, -1.0);
  g.ranums(x, 0);
  EXPECT_EQ(seedsOf(g), (std::vector<int>{22, 120, 155, 5}));
  // A negative count draws nothing and is not an error, unlike a count larger than the buffer.
  g.ranums(x, -4);
  EXPECT_EQ(x, (std::vector<double>{-1.0, -1.0}));
  // The table was built by the call for 0 values but no position was used up, so the stream still
  // starts at its first value.
  EXPECT_EQ(drawInCalls(g, {3}), firstValues(1, 2, 3, 4, 3));
}

TEST(RUnifSeeds, AcceptedSeedsAreStoredSilently) {
  // The edges of the rule: 168 is still allowed, and one seed other than 1 is enough, whether it
  // comes first or last.
  const std::vector<std::vector<int>> accepted = {
      {1, 1, 1, 2}, {168, 168, 168, 168}, {12, 34, 56, 78}, {2, 1, 1, 1}};
  for (const auto &s : accepted) {
    ConsoleCapture cap;
    EXPECT_EQ(RUnif::seedok(s[0], s[1], s[2], s[3]), 1);
    RUnif g;
    g.seed(s[0], s[1], s[2], s[3]);
    EXPECT_EQ(seedsOf(g), s);
    RUnif fromSet(oalib::SeedSet{s[0], s[1], s[2], s[3]});
    EXPECT_EQ(seedsOf(fromSet), s);
    EXPECT_EQ(cap.text(), "");
  }
}

TEST(RUnifSeeds, RejectedSeedsPrintThreeLinesAndKeepTheOldSeeds) {
  // All ones, a value just below and just above the range, negatives and the int extremes, in
  // different positions.
  const std::vector<std::vector<int>> rejected = {{1, 1, 1, 1},  {0, 5, 5, 5},   {5, 5, 5, 0},
                                                  {-3, 5, 5, 5}, {5, 5, 169, 5}, {5, INT_MIN, 5, INT_MAX}};
  for (const auto &s : rejected) {
    const std::string text = std::to_string(s[0]) + " " + std::to_string(s[1]) + " " + std::to_string(s[2]) +
                             " " + std::to_string(s[3]);
    EXPECT_EQ(RUnif::seedok(s[0], s[1], s[2], s[3]), 0) << text;
    RUnif g(1, 2, 3, 4);
    // The capture starts after the valid construction, so the text holds only what the reseeding
    // prints.
    ConsoleCapture cap;
    g.seed(oalib::SeedSet{s[0], s[1], s[2], s[3]});
    EXPECT_EQ(cap.take(), rejection(text));
    EXPECT_EQ(seedsOf(g), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(drawInCalls(g, {4}), firstValues(1, 2, 3, 4, 4));
  }
}

TEST(RUnifSeeds, RejectedReseedRebuildsFromTheWorkingValues) {
  RUnif g(12, 34, 56, 78);
  drawInCalls(g, {5});
  ConsoleCapture cap;
  g.seed(0, 0, 0, 0);
  EXPECT_EQ(cap.text(), rejection("0 0 0 0"));
  // A rejected seed still discards the table. The next values are not the sixth and later ones of
  // the old stream but the first ones of a generator seeded with 142, 2, 161, 40, the values
  // stored when the reseeding was refused.
  EXPECT_EQ(drawInCalls(g, {4}), firstValues(142, 2, 161, 40, 4));
}

TEST(RUnifSeeds, GeneratorsWithoutValidSeedUseTheDefaultStream) {
  const std::vector<double> expected = firstValues(12, 34, 56, 78, 10);
  {
    ConsoleCapture cap;
    RUnif g;
    EXPECT_EQ(cap.text(), "");
    // A generator built without seeds holds values that fail validation, yet says nothing about
    // it; only explicitly given seeds are reported.
    EXPECT_EQ(storedSeedsOk(g), 0);
    EXPECT_EQ(drawInCalls(g, {10}), expected);
  }
  for (bool viaRunif : {false, true}) {
    ConsoleCapture cap;
    RUnif g(169, 1, 1, 1);
    RUnif h(oalib::SeedSet{1, 1, 1, 1});
    EXPECT_EQ(cap.text(), rejection("169 1 1 1") + rejection("1 1 1 1"));
    for (RUnif *r : {&g, &h}) {
      // This has to come before the draw, which replaces the stored seeds with the valid working
      // values of the default stream. For the same reason the call for 6 continues the call for 4
      // instead of starting over.
      EXPECT_EQ(storedSeedsOk(*r), 0);
      EXPECT_EQ(drawInCalls(*r, {4, 6}, viaRunif), expected);
    }
  }
}

TEST(RUnifSeeds, ShortBufferIsRefusedBeforeAnyDraw) {
  for (bool viaRunif : {false, true}) {
    RUnif g(1, 2, 3, 4);
    std::vector<double> x(3, -1.0);
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { viaRunif ? g.runif(x, 5) : g.ranums(x, 5); },
        "RUnif: the buffer holds 3 values, fewer than the 5 values requested."));
    // The size check precedes every side effect: buffer, stored seeds and position in the stream
    // are all as before, so a correct call afterwards gets the first values.
    EXPECT_EQ(x, (std::vector<double>(3, -1.0)));
    EXPECT_EQ(seedsOf(g), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(drawInCalls(g, {5}), firstValues(1, 2, 3, 4, 5));
  }
}

TEST(RUnifMod, NonNegativeRemainder) {
  struct Case {
    int a, b, expected;
  };
  // The built-in % gives -1 for -1 and 169, where 168 is wanted. For INT_MIN and 7 it gives -2,
  // and adding the modulus makes 5.
  const Case cases[] = {{7, 3, 1},       {-7, 3, 2},     {-6, 3, 0},          {0, 5, 0},
                        {178, 179, 178}, {-1, 169, 168}, {INT_MAX, 169, 140}, {INT_MIN, 7, 5}};
  for (const Case &c : cases)
    EXPECT_EQ(RUnif::mod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
  EXPECT_TRUE(throwsWith<std::invalid_argument>([] { RUnif::mod(5, 0); },
                                                "RUnif::mod needs a positive modulus, not 0."));
  // INT_MIN % -1 overflows in C++, so the modulus has to be refused before the remainder is taken.
  EXPECT_TRUE(throwsWith<std::invalid_argument>([] { RUnif::mod(INT_MIN, -1); },
                                                "RUnif::mod needs a positive modulus, not -1."));
}

TEST(UnifpermRanks, FourSymbolsFromTheDefaultStream) {
  RUnif g(12, 34, 56, 78);
  std::vector<int> pi;
  oalib::rutils::unifperm(pi, 4, g);
  // The stream begins 0.12, 0.96, 0.88, 0.42, whose ranks from the smallest are 0, 3, 2, 1.
  EXPECT_EQ(pi, (std::vector<int>{0, 3, 2, 1}));
}

TEST(UnifpermRanks, RanksOfTheNextValuesOfTheStream) {
  // Twin generators: one gives permutations, the other the raw values, which
  // are ranked here by counting the smaller ones.
  RUnif permuter(7, 77, 107, 160);
  RUnif twin(7, 77, 107, 160);
  // Starts with a wrong length and wrong entries, so unifperm has to resize the vector and
  // overwrite what it held. The sizes below both grow and shrink.
  std::vector<int> pi(3, 99);
  for (int q : {1, 2, 9, 31, 5}) {
    oalib::rutils::unifperm(pi, q, permuter);
    // One call of q values on each side keeps the twins in step, also under the working seed rule
    // between calls.
    const std::vector<double> x = drawInCalls(twin, {q});
    ASSERT_EQ(pi.size(), static_cast<std::size_t>(q));
    for (int s = 0; s < q; ++s) {
      int smaller = 0;
      for (double other : x)
        smaller += other < x[s];
      EXPECT_EQ(pi[s], smaller) << "q = " << q << ", s = " << s;
    }
  }
}

TEST(UnifpermRanks, EmptyAndNegativeSymbolCounts) {
  RUnif g(1, 2, 3, 4);
  std::vector<int> pi = {5, 6};
  oalib::rutils::unifperm(pi, 0, g);
  EXPECT_TRUE(pi.empty());
  // Zero symbols still make a call to the generator: the seeds have moved on to the working values
  // although no value was drawn.
  EXPECT_EQ(seedsOf(g), (std::vector<int>{22, 120, 155, 5}));

  pi = {5, 6};
  EXPECT_THROW(oalib::rutils::unifperm(pi, -1, g), std::bad_alloc);
  // The failure comes before the vector is changed, and the draw below shows that it used up no
  // value either.
  EXPECT_EQ(pi, (std::vector<int>{5, 6}));
  EXPECT_EQ(drawInCalls(g, {3}), firstValues(1, 2, 3, 4, 3));
}

namespace {

oalib::COrthogonalArray boseGF3() {
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.bose(3, 4, &n);
  return oa;
}

// The Bose rows (i, j, j + i, j + 2i) mod 3, each column relabelled by its
// permutation.
std::vector<std::vector<int>> relabelledBoseGF3(const std::vector<std::vector<int>> &perms) {
  std::vector<std::vector<int>> rows;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // For i = 1, j = 2 the row is 1, 2, 0, 1. The rows are compared in place, so i must stay the
      // outer loop to match the run order of the construction.
      const int symbols[4] = {i, j, (j + i) % 3, (j + 2 * i) % 3};
      std::vector<int> row;
      for (int c = 0; c < 4; ++c)
        row.push_back(perms[c][symbols[c]]);
      rows.push_back(row);
    }
  return rows;
}

// The ranks of x[from] ... x[from + q - 1] among themselves, by counting the
// smaller values.
std::vector<int> ranks(const std::vector<double> &x, std::size_t from, int q) {
  // Needs from + q values in x. Only strictly smaller values count, so distinct values give a
  // permutation of 0 ... q-1.
  std::vector<int> rank(static_cast<std::size_t>(q), 0);
  for (int s = 0; s < q; ++s)
    for (int t = 0; t < q; ++t)
      rank[s] += x[from + t] < x[from + s];
  return rank;
}

// True when every column of after is before's column under one bijection of
// 0 ... q-1.
bool columnsRelabelled(const oalib::matrix<int> &before, const oalib::matrix<int> &after, int q) {
  if (before.getRows() != after.getRows() || before.getCols() != after.getCols())
    return false;
  for (std::uint64_t c = 0; c < before.getCols(); ++c) {
    // image holds the new symbol of each old one, -1 while unseen, and used marks the new symbols
    // already taken. Both are indexed by the entries, which must therefore lie in 0 ... q-1.
    std::vector<int> image(q, -1);
    std::vector<bool> used(q, false);
    for (std::uint64_t r = 0; r < before.getRows(); ++r) {
      const int from = before(r, c), to = after(r, c);
      if (image[from] == -1) {
        // Two old symbols may not share a new one: 0, 1 becoming 2, 2 is consistent row by row but
        // is refused here.
        if (used[to])
          return false;
        image[from] = to;
        used[to] = true;
      } else if (image[from] != to) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

// Column c is relabelled by the ranks of the values 3c+1 ... 3c+3 of the
// stream (0.12, 0.96, 0.88 give 0, 2, 1 for the first column), compared with
// the Bose rows relabelled literally.
TEST(OarandBose, PermutationsForGF3AreRanksOfTheStream) {
  ConsoleCapture cap;
  oalib::COrthogonalArray oa = boseGF3();
  oa.oarand(12, 34, 56, 78);
  // Four columns of three symbols take twelve values.
  const std::vector<double> stream = firstValues(12, 34, 56, 78, 12);
  EXPECT_EQ(rowsOf(oa.getA()),
            relabelledBoseGF3({ranks(stream, 0, 3), ranks(stream, 3, 3), ranks(stream, 6, 3), ranks(stream, 9, 3)}));
  EXPECT_EQ(ranks(stream, 0, 3), (std::vector<int>{0, 2, 1}));
  // Relabelling within a column only permutes the pairs two columns show, so each of the nine
  // pairs still occurs once in nine runs.
  EXPECT_TRUE(everyTupleExactly(oa.getA(), 3, 2, 1));
  EXPECT_EQ(oa.getnrow(), 9);
  EXPECT_EQ(oa.getncol(), 4);
  EXPECT_EQ(oa.getq(), 3);

  // 10, 20, 30, 40: the working values fail validation after the first
  // column, so columns 1 to 3 take the default stream from its start.
  oalib::COrthogonalArray other = boseGF3();
  other.oarand(10, 20, 30, 40);
  // Each column's permutation is a separate call to the generator, so the seed rule applies
  // between columns and only three values come from these seeds.
  const std::vector<double> own = firstValues(10, 20, 30, 40, 3);
  EXPECT_EQ(rowsOf(other.getA()),
            relabelledBoseGF3({ranks(own, 0, 3), ranks(stream, 0, 3), ranks(stream, 3, 3), ranks(stream, 6, 3)}));
  EXPECT_TRUE(everyTupleExactly(other.getA(), 3, 2, 1));
  EXPECT_EQ(cap.text(), "");
}

TEST(OarandBose, ReseedingReproducesAndRejectedSeedStillRandomizes) {
  oalib::COrthogonalArray reference = boseGF3();
  reference.oarand(12, 34, 56, 78);

  oalib::COrthogonalArray fresh = boseGF3();
  ConsoleCapture cap;
  fresh.oarand(0, 0, 0, 0);
  EXPECT_EQ(cap.take(), rejection("0 0 0 0"));
  // The refused seeds leave a new generator without valid ones, so it falls back to the default
  // stream, which is that of 12, 34, 56, 78.
  EXPECT_EQ(rowsOf(fresh.getA()), rowsOf(reference.getA()));

  // The same valid seeds on equal designs, whatever the generator held.
  oalib::COrthogonalArray again = boseGF3();
  again.oarand(1, 2, 3, 4);
  // Held by value, because the temporary array ends with this statement.
  const oalib::matrix<int> design = boseGF3().getA();
  again.setDesign(design, 3);
  again.oarand(12, 34, 56, 78);
  EXPECT_EQ(rowsOf(again.getA()), rowsOf(reference.getA()));
  EXPECT_EQ(cap.text(), "");
}

TEST(OarandBose, LargerDesignKeepsStrengthAndColumnCounts) {
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.bose(7, 8, &n);
  // A copy taken first, since oarand relabels the design in place.
  const oalib::matrix<int> before = oa.getA();
  oa.oarand(3, 141, 59, 26);
  EXPECT_TRUE(columnsRelabelled(before, oa.getA(), 7));
  EXPECT_TRUE(everyTupleExactly(oa.getA(), 7, 2, 1));
  // 49 runs over 7 symbols: each symbol appears 7 times in a column.
  EXPECT_TRUE(everyTupleExactly(oa.getA(), 7, 1, 7));
  // Relabelling by the identity would pass the checks above, so this one makes sure that something
  // changed.
  EXPECT_NE(rowsOf(oa.getA()), rowsOf(before));
}

TEST(OarandDesign, SingleSymbolDesignIsUnchanged) {
  oalib::COrthogonalArray oa;
  const oalib::matrix<int> zeros(3, 2);
  oa.setDesign(zeros, 1);
  oa.oarand(12, 34, 56, 78);
  // With q = 1 the only permutation maps 0 to 0.
  EXPECT_EQ(rowsOf(oa.getA()), rowsOf(zeros));
}

TEST(OarandDesign, SymbolsOutsideTheRangeAreRefusedUntouched) {
  struct Case {
    std::vector<std::vector<int>> rows;
    int q;
    std::string where;
  };
  // The first case has its bad symbol in the last cell, so the whole design must be examined
  // before anything is relabelled. With q = 0 no symbol is in range and the very first cell is
  // named.
  const Case cases[] = {
      {{{0, 1}, {1, 3}}, 3, "symbol 3 in row 1, column 1"},
      {{{0, -1}, {1, 2}}, 3, "symbol -1 in row 0, column 1"},
      {{{0, 0}, {0, 0}}, 0, "symbol 0 in row 0, column 0"},
  };
  for (const Case &c : cases) {
    oalib::COrthogonalArray oa;
    oa.setDesign(matrixFromRows(c.rows), c.q);
    const std::string message = "oarand: the " + c.where +
                                " (counted from 0) is outside 0 ... q-1 for q = " + std::to_string(c.q) + ".";
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.oarand(12, 34, 56, 78); }, message));
    EXPECT_EQ(rowsOf(oa.getA()), c.rows);
  }
  oalib::COrthogonalArray negative;
  negative.setDesign(matrixFromRows({{0, 1}, {1, 0}}), -2);
  // A negative q ends in the failed allocation and not in the message about symbols, and the
  // design is left as it was here too.
  EXPECT_THROW(negative.oarand(12, 34, 56, 78), std::bad_alloc);
  EXPECT_EQ(rowsOf(negative.getA()), (std::vector<std::vector<int>>{{0, 1}, {1, 0}}));
}
