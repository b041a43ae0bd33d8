// Field tables and Bose designs next to the cost of merely allocating and
// writing the same number of ints.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_ratio.h"
#include "oalib.h"

namespace {

// Both primes and prime powers are covered: 2^8, 2^10, 3^7, 7^4, 5^5, the prime 4093 and 2^12.
// Main registers a field benchmark and a floor for each.
const std::vector<int> fieldOrders = {256, 1024, 2187, 2401, 3125, 4093, 4096};

void BM_GF_getfield(benchmark::State &state) {
  const int q = static_cast<int>(state.range(0));
  for (auto _ : state) {
    oalib::GF gf;
    oalib::galoisfield::GF_getfield(q, gf);
    benchmark::DoNotOptimize(gf.multiplication.data());
  }
}

// Two blocks of q * q ints stand for the two tables of a field; for q = 4096 that is 2 * 16777216
// ints.
void BM_floor_tables(benchmark::State &state) {
  const std::size_t q = static_cast<std::size_t>(state.range(0));
  for (auto _ : state)
    oabench::writeInts(q * q, 2);
}

void BM_bose(benchmark::State &state) {
  const int q = static_cast<int>(state.range(0));
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    oa.bose(q, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}

// A Bose design has q^2 runs and q + 1 columns, so q = 256 means 65536 * 257 = 16842752 ints.
void BM_floor_design(benchmark::State &state) {
  const std::size_t q = static_cast<std::size_t>(state.range(0));
  for (auto _ : state)
    oabench::writeInts(q * q * (q + 1));
}

} // namespace

int main(int argc, char **argv) {
  std::vector<oabench::RatioRow> rows;
  for (int q : fieldOrders) {
    // The same name is registered once per order; the argument keeps the entries apart, as in
    // BM_GF_getfield/1024/real_time. Registration has to be finished before runWithRatios, which
    // runs whatever is registered by then.
    benchmark::RegisterBenchmark("BM_GF_getfield", BM_GF_getfield)->Arg(q)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_floor_tables", BM_floor_tables)->Arg(q)->Unit(benchmark::kMillisecond)->UseRealTime();
    // The goal applies from q = 1024 upwards; 256 is reported with a dash only.
    rows.push_back({"BM_GF_getfield/" + std::to_string(q) + "/real_time",
                    "BM_floor_tables/" + std::to_string(q) + "/real_time", q >= 1024 ? "<= 1.5" : "-"});
  }
  benchmark::RegisterBenchmark("BM_bose", BM_bose)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("BM_floor_design", BM_floor_design)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();
  rows.push_back({"BM_bose/256/real_time", "BM_floor_design/256/real_time", "<= 2"});
  return oabench::runWithRatios(argc, argv, rows);
}
