// Bush and Bose-Bush through the facade, each next to the floor of
// allocating and writing an N x k int array of the same size once.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench_ratio.h"
#include "facade/COrthogonalArray.h"

namespace {

// The sizes come in as size_t, so rows * cols is computed at that width; the largest call here is
// 1048576 * 33 = 34603008 ints. The floor has to be given the shape of its design, or the ratio
// compares different amounts of writing.
void writeFloor(benchmark::State &state, std::size_t rows, std::size_t cols) {
  for (auto _ : state)
    oabench::writeInts(rows * cols);
}

// bush, q = 64: 262144 x 65
void BM_bush(benchmark::State &state) {
  for (auto _ : state) {
    // The facade lives for one iteration only, so allocation, construction and release are all
    // timed.
    oalib::COrthogonalArray oa;
    int n = 0;
    // The shape follows from q: 64^3 = 262144 runs and 64 + 1 = 65 columns. The floor below
    // repeats these as literals, so a change of q must be made in both places.
    oa.bush(64, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}
void BM_floor_bush(benchmark::State &state) { writeFloor(state, 262144, 65); }

// busht, str = 4, q = 32: 1048576 x 33
void BM_busht(benchmark::State &state) {
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    // Strength comes first, then q: 32^4 = 1048576 runs and 32 + 1 = 33 columns.
    oa.busht(4, 32, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}
void BM_floor_busht(benchmark::State &state) { writeFloor(state, 1048576, 33); }

// bosebush, q = 64 over GF(128): 8192 x 128
void BM_bosebush(benchmark::State &state) {
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    // 2 * 64^2 = 8192 runs and 2 * 64 = 128 columns.
    oa.bosebush(64, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}
void BM_floor_bosebush(benchmark::State &state) { writeFloor(state, 8192, 128); }

// bosebushl, lambda = 3, q = 27 over GF(81): 2187 x 81
void BM_bosebushl(benchmark::State &state) {
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    // Lambda comes first, then q: 3 * 27^2 = 2187 runs and 3 * 27 = 81 columns.
    oa.bosebushl(3, 27, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}
void BM_floor_bosebushl(benchmark::State &state) { writeFloor(state, 2187, 81); }

} // namespace

BENCHMARK(BM_bush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_bush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_busht)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_busht)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bosebush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_bosebush)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_bosebushl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_bosebushl)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
  // These benchmarks take no arguments, so the recorded names are just the function name plus
  // /real_time. Renaming a function or dropping its UseRealTime makes its row disappear from the
  // table.
  return oabench::runWithRatios(
      argc, argv,
      {{"BM_bush/real_time", "BM_floor_bush/real_time", "bush q=64 within 2x of floor"},
       {"BM_busht/real_time", "BM_floor_busht/real_time", "busht str=4 q=32 within 2x of floor"},
       {"BM_bosebush/real_time", "BM_floor_bosebush/real_time", "bosebush q=64 within 2x of floor"},
       {"BM_bosebushl/real_time", "BM_floor_bosebushl/real_time",
        "bosebushl lambda=3 q=27 within 2x of floor"}});
}
