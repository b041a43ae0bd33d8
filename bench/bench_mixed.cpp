// Building a design for a level list, its verification included, against
// the budget of 5 ms per design: the reference is a spin of exactly 5 ms,
// so the ratio is the share of the budget used.
#include <chrono>
#include <string>
#include <vector>

#include "base/console.h"
#include "bench_ratio.h"
#include "facade/COrthogonalArray.h"
#include "select/levels.h"

namespace {

struct Request {
  const char *name;
  std::vector<int> levels;
};

std::vector<int> powers(std::initializer_list<std::pair<int, int>> list) {
  std::vector<int> levels;
  for (const auto &entry : list)
    levels.insert(levels.end(), entry.second, entry.first);
  return levels;
}

// The largest requests of the practitioners' list: most runs and cells.
const std::vector<Request> requests = {
    {"2^11_3^12", powers({{2, 11}, {3, 12}})},        // 36 runs, 23 columns, deepest plan
    {"3^3_4^3", powers({{3, 3}, {4, 3}})},            // 144 runs
    {"12^3", powers({{12, 3}})},                      // 144 runs, level product
    {"2^5_3^3_4^1", powers({{2, 5}, {3, 3}, {4, 1}})}, // 144 runs, expansion and product
    {"3^7_6^3", powers({{3, 7}, {6, 3}})},              // 36 runs, tabulated array
    {"2^1_3^3_6^3", powers({{2, 1}, {3, 3}, {6, 3}})},  // 36 runs, tabulated array
    {"2^1_3^8_6^2", powers({{2, 1}, {3, 8}, {6, 2}})},  // 36 runs, a 6-level column expanded
    {"4^25", powers({{4, 25}})},                        // 96 runs, D(24, 24, 4) developed
    {"4^20_2^10_3^1", powers({{4, 20}, {2, 10}, {3, 1}})}, // 96 runs, its block column expanded
    {"2^27_3^1", powers({{2, 27}, {3, 1}})},            // 36 runs, tabulated array
    {"2^20_3^2", powers({{2, 20}, {3, 2}})},            // 36 runs, tabulated array
    {"2^8_6^3", powers({{2, 8}, {6, 3}})},              // 36 runs, tabulated array
    {"2^16_3^4", powers({{2, 16}, {3, 4}})},            // 36 runs, tabulated array
    {"2^18_3^1_6^1", powers({{2, 18}, {3, 1}, {6, 1}})}, // 36 runs, tabulated array
    {"2^21_3^10_6^2", powers({{2, 21}, {3, 10}, {6, 2}})}, // 72 runs, tabulated array
};

void budget(benchmark::State &state) {
  for (auto _ : state) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    while (std::chrono::steady_clock::now() < end) {
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  oalib::setConsoleSink(nullptr);
  benchmark::RegisterBenchmark("BM_budget_5ms", budget)->Unit(benchmark::kMillisecond)->UseRealTime();
  std::vector<oabench::RatioRow> rows;
  for (const Request &r : requests) {
    const std::string name = std::string("BM_levels/") + r.name;
    const std::vector<int> levels = r.levels;
    benchmark::RegisterBenchmark(name.c_str(), [levels](benchmark::State &state) {
      for (auto _ : state)
        benchmark::DoNotOptimize(oalib::select::designLevels(levels, 2));
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    rows.push_back({name + "/real_time", "BM_budget_5ms/real_time", "ratio < 1 (under 5 ms)"});
  }
  // The Latin-square arrays of index one: a tabulated base alone (12, 21
  // over Z3 x Z7, 24 over Z3 x GF(8), 28 over Z2 x Z2 x Z7, 48 over
  // GF(16) x Z3, the class difference matrix at 14, and developed
  // quasi-difference matrices at 20, 34 and 42 over Z3 x Z11, and 50), the
  // product of a plane with one (60 = 5 x 12, 3600 runs) and Wilson's
  // construction (58 = 7 x 8 + 1 + 1).
  for (int q : {10, 12, 14, 20, 21, 24, 28, 34, 42, 48, 50, 58, 60}) {
    const std::string name = "BM_mols/" + std::to_string(q);
    benchmark::RegisterBenchmark(name.c_str(), [q](benchmark::State &state) {
      for (auto _ : state) {
        oalib::COrthogonalArray oa;
        int n = 0;
        oa.build("mols", 0, q, 0, &n);
        benchmark::DoNotOptimize(oa.getA().data());
      }
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    rows.push_back({name + "/real_time", "BM_budget_5ms/real_time", "ratio < 1 (under 5 ms)"});
  }
  return oabench::runWithRatios(argc, argv, rows);
}
