// The level-list planner against its recorded output: for a sweep of level
// lists (every strategy of the search, lists out of order, strengths 1 to 4,
// a few hundred factors) the plan text and a hash of the built design, rows
// in order, as recorded in levels_golden.inc; and the plans of lists of
// thousands of factors (levels_golden_plans.inc).  A change of the planner
// that changes any plan, any design or any row order fails here.
//
// The record is rewritten (only when a change of plans is intended) by
//   LEVELS_GOLDEN_OUT=tests/cpp/levels_golden.inc build/oalib_tests
//     --gtest_also_run_disabled_tests --gtest_filter='LevelsGolden.DISABLED_Record'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "select/levels.h"

using namespace oalib;
using namespace oalib::select;

namespace {

struct Recorded {
  const char *levels; // "2,3^7": factors in the order asked for
  int t;
  const char *plan;   // planText
  std::uint64_t hash; // designHash of designLevels
};

const std::vector<Recorded> recorded = {
#include "levels_golden.inc"
};

// Plans alone for lists of thousands of factors, as the planner that
// searched factor by factor made them (its `oagen choose L T`), the
// designs too large to build here.
struct RecordedPlan {
  const char *levels;
  int t;
  const char *plan;
};

const std::vector<RecordedPlan> recordedPlans = {
#include "levels_golden_plans.inc"
};

// The sweep: lists of each strategy, the same levels in several orders, and
// lists of many factors.
const std::vector<std::pair<const char *, int>> sweep = {
    // full factorials and single factors
    {"2", 1}, {"7", 1}, {"2,3", 2}, {"5,7", 2}, {"3,4,5", 3}, {"2^4", 4}, {"6^2", 1}, {"2^5,3", 1},
    // symmetric arrays, collapsed and expanded
    {"2^3", 2}, {"2^7", 2}, {"2^15", 2}, {"2^16", 2}, {"2^31", 2}, {"3^4", 2}, {"3^13", 2}, {"3^14", 2},
    {"4^5", 2}, {"4^6", 2}, {"5^6", 2}, {"7^8", 2}, {"8^9", 2}, {"9^10", 2}, {"8^17", 2}, {"2^8,4^3", 2},
    {"4,2^12", 2}, {"2^6,4,2^6", 2}, {"8,2^8", 2}, {"4^5,2^2", 2}, {"3,9^3", 2}, {"9,3^9", 2}, {"5^3,4^2", 2},
    {"3^5,2", 2}, {"16,2^15", 2}, {"16^3,4^4", 2}, {"7^3", 2}, {"11^4,3", 2},
    // Addelman-Kempthorne halves
    {"2,3^7", 2}, {"3^4,2,3^3", 2}, {"6,3^6", 2}, {"2,5^11", 2}, {"10,5^10", 2}, {"2,3^25", 2}, {"6,3^3", 2},
    {"2^2,7^14", 2}, {"14,7^5", 2}, {"2,3^12", 2},
    // difference schemes
    {"2^10,3", 2}, {"3,2^10", 2}, {"2^11,3^12", 2}, {"3^12,2^11", 2}, {"4^13,3", 2}, {"5^21,4", 2}, {"12,2^4", 2},
    {"12,3^12", 2}, {"6,3^6,2", 2}, {"2^20,5", 2}, {"2^24,3", 2}, {"4,2^30", 2}, {"18,3^18", 2}, {"36,3^36", 2},
    {"2^40,5", 2}, {"9^9,3", 2},
    // grouped Plackett-Burman
    {"2^4,3", 2}, {"3,2^4", 2}, {"2^3,5,2^3", 2}, {"5,2^5", 2}, {"2^2,3,2^2", 2},
    // products and split products
    {"2,6,2", 2}, {"6^2,2^2", 2}, {"6^3", 2}, {"10^3", 2}, {"12^3", 2}, {"15^2", 2}, {"4,3,2", 2},
    {"3^3,4^3", 2}, {"2^5,3^3,4", 2}, {"3^5,2^5", 2}, {"3^3,6^2", 2}, {"6,3^5,6", 2}, {"2,3^3,6^3", 2},
    {"3^13,2^3", 2}, {"6^4,2", 2}, {"10,2^3,5^2", 2}, {"20,5^3", 2}, {"6,10,15", 2}, {"12,2^4,3^2", 2},
    {"2^3,3^3,5^2", 2}, {"6^3,10", 2},
    // strength 3 and more
    {"2^8", 3}, {"2^6", 3}, {"3^4", 3}, {"3^5", 3}, {"6^3", 3}, {"2,3^3", 3}, {"6^2,2^2", 3}, {"4^5", 3},
    {"2^3,3^3", 3}, {"5^6", 3}, {"2^5", 4}, {"3^5", 4}, {"2^6", 5}, {"4^4", 3}, {"8^4", 3}, {"6^4", 4},
    // many factors
    {"2^100", 2}, {"2^255", 2}, {"2^256", 2}, {"3^40", 2}, {"3^121", 2}, {"2^30,3^30", 2}, {"4^20,2^40", 2},
    {"5^50", 2}, {"2^20,3^10,5^3", 2}, {"2^300", 2}, {"6^10,2^10", 2}, {"2^60", 3}, {"3^10", 3}, {"2^120", 1},
};

std::vector<int> parseLevels(const std::string &text) {
  std::vector<int> levels;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(',', at);
    if (end == std::string::npos)
      end = text.size();
    const std::string item = text.substr(at, end - at);
    const std::size_t hat = item.find('^');
    const int s = std::stoi(item.substr(0, hat));
    const int count = hat == std::string::npos ? 1 : std::stoi(item.substr(hat + 1));
    levels.insert(levels.end(), static_cast<std::size_t>(count), s);
    at = end + 1;
  }
  return levels;
}

// FNV-1a over the run and column counts, the levels and every cell, row by row.
std::uint64_t designHash(const mixed::MixedArray &m) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    for (int b = 0; b < 8; ++b) {
      h ^= (v >> (8 * b)) & 0xff;
      h *= 1099511628211ULL;
    }
  };
  mix(m.A.getRows());
  mix(m.A.getCols());
  for (int s : m.levels)
    mix(static_cast<std::uint64_t>(s));
  for (std::uint64_t i = 0; i < m.A.getRows(); ++i)
    for (std::uint64_t j = 0; j < m.A.getCols(); ++j)
      mix(static_cast<std::uint64_t>(m.A(i, j)));
  return h;
}

std::string quoted(const std::string &text) {
  std::string out = "\"";
  for (char c : text)
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  return out + "\"";
}

} // namespace

TEST(LevelsGolden, PlansAndDesignsAsRecorded) {
  ASSERT_EQ(recorded.size(), sweep.size()) << "levels_golden.inc does not hold the sweep";
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    const Recorded &r = recorded[i];
    ASSERT_EQ(std::string(r.levels), sweep[i].first);
    ASSERT_EQ(r.t, sweep[i].second);
    const std::vector<int> levels = parseLevels(r.levels);
    const std::string name = std::string(r.levels) + " t=" + std::to_string(r.t);
    EXPECT_EQ(planText(planLevels(levels, r.t)), r.plan) << name;
    const LevelDesign d = designLevels(levels, r.t);
    EXPECT_EQ(planText(d.plan), r.plan) << name;
    EXPECT_EQ(designHash(d.design), r.hash) << name;
  }
}

TEST(LevelsGolden, LargePlansAsRecorded) {
  for (const RecordedPlan &r : recordedPlans)
    EXPECT_EQ(planText(planLevels(parseLevels(r.levels), r.t)), r.plan) << r.levels << " t=" << r.t;
}

TEST(LevelsGolden, DISABLED_Record) {
  const char *path = std::getenv("LEVELS_GOLDEN_OUT");
  ASSERT_NE(path, nullptr) << "LEVELS_GOLDEN_OUT names the file to write";
  std::FILE *out = std::fopen(path, "w");
  ASSERT_NE(out, nullptr) << path;
  for (const auto &entry : sweep) {
    const LevelDesign d = designLevels(parseLevels(entry.first), entry.second);
    std::fprintf(out, "    {\"%s\", %d,\n     %s,\n     0x%016llxULL},\n", entry.first, entry.second,
                quoted(planText(d.plan)).c_str(), static_cast<unsigned long long>(designHash(d.design)));
  }
  std::fclose(out);
}
