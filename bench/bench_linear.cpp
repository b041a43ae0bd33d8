// Linear arrays through the facade, each next to the floor of allocating
// and writing an N x k int array of the same size once.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench_ratio.h"
#include "facade/COrthogonalArray.h"

namespace {

void writeFloor(benchmark::State &state, std::size_t rows, std::size_t cols) {
  for (auto _ : state)
    oabench::writeInts(rows * cols);
}

void buildLinear(benchmark::State &state, int tm, int q) {
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    oa.build("linear", tm, q, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}

// The elliptic quadric of PG(3, 9): OA(6561, 82, 9, 3)
void BM_linear_quadric9(benchmark::State &state) { buildLinear(state, 304, 9); }
void BM_floor_quadric9(benchmark::State &state) { writeFloor(state, 6561, 82); }

// The extended binary Golay code: OA(4096, 24, 2, 7)
void BM_linear_golay24(benchmark::State &state) { buildLinear(state, 712, 2); }
void BM_floor_golay24(benchmark::State &state) { writeFloor(state, 4096, 24); }

} // namespace

BENCHMARK(BM_linear_quadric9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_quadric9)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_linear_golay24)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_golay24)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
  return oabench::runWithRatios(
      argc, argv,
      {{"BM_linear_quadric9/real_time", "BM_floor_quadric9/real_time", "OA(6561, 82, 9, 3) within 2x of floor"},
       {"BM_linear_golay24/real_time", "BM_floor_golay24/real_time", "OA(4096, 24, 2, 7) within 2x of floor"}});
}
