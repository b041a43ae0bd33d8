// The Addelman-Kempthorne designs with all their columns next to the cost of
// merely allocating and writing the same N x k ints.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench_ratio.h"
#include "oalib.h"

namespace {

// The arguments are N and k, in that order, and they become part of the name, as in
// BM_floor/31250/251/real_time, which main looks up. Both are widened to size_t before the
// multiplication, so the product is not formed in a narrower type.
void BM_floor(benchmark::State &state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0)) * static_cast<std::size_t>(state.range(1));
  for (auto _ : state)
    oabench::writeInts(count);
}

// The same writes into a design matrix: its storage comes zero-filled from
// calloc, which clears memory that the allocator hands out again.
void BM_floor_matrix(benchmark::State &state) {
  for (auto _ : state) {
    // The matrix is created inside the loop so that its zero-filled allocation and its release
    // count towards the time, as they do for a design.
    oalib::matrix<int> design(static_cast<std::uint64_t>(state.range(0)), static_cast<std::uint64_t>(state.range(1)));
    int *cell = design.data();
    for (std::size_t e = 0; e < design.size(); ++e)
      cell[e] = static_cast<int>(e);
    // The matrix dies unread at the end of the iteration. Letting its pointer escape and then
    // clobbering memory keeps the compiler from dropping the writes.
    benchmark::DoNotOptimize(cell);
    benchmark::ClobberMemory();
  }
}

void BM_addelkemp(benchmark::State &state) {
  const int q = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new facade for each iteration makes every pass pay for its own storage, which is what the
    // floors pay for too.
    oalib::COrthogonalArray oa;
    int n = 0;
    oa.addelkemp(q, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}

void BM_addelkemp3(benchmark::State &state) {
  const int q = static_cast<int>(state.range(0));
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    oa.addelkemp3(q, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}

void BM_addelkempn(benchmark::State &state) {
  const int akn = static_cast<int>(state.range(0));
  const int q = static_cast<int>(state.range(1));
  for (auto _ : state) {
    oalib::COrthogonalArray oa;
    int n = 0;
    oa.addelkempn(akn, q, 0, &n);
    benchmark::DoNotOptimize(oa.getA().data());
  }
}

// OA(2*125^2) with 251 columns, OA(2*25^3) with 1301, OA(2*9^4) with 1639.
BENCHMARK(BM_addelkemp)->Arg(125)->Unit(benchmark::kMillisecond)->UseRealTime();
// With q = 25 there are 2 * 25^3 = 31250 runs and 2 * (1 + 25 + 625) - 1 = 1301 columns.
BENCHMARK(BM_addelkemp3)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();
// The first value is akn and the second q, giving 2 * 9^4 = 13122 runs and 2 * (1 + 9 + 81 + 729)
// - 1 = 1639 columns.
BENCHMARK(BM_addelkempn)->Args({4, 9})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor)
    ->Args({31250, 251})
    ->Args({31250, 1301})
    ->Args({13122, 1639})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_floor_matrix)
    ->Args({31250, 251})
    ->Args({31250, 1301})
    ->Args({13122, 1639})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  // The names must match the registered ones exactly, with the arguments joined by slashes and the
  // /real_time suffix that UseRealTime adds. A row whose name is not found is left out of the
  // table without a message.
  return oabench::runWithRatios(argc, argv,
                                {{"BM_addelkemp/125/real_time", "BM_floor/31250/251/real_time", "within 2x"},
                                 {"BM_addelkemp3/25/real_time", "BM_floor/31250/1301/real_time", "within 2x"},
                                 {"BM_addelkempn/4/9/real_time", "BM_floor/13122/1639/real_time", "within 2x"},
                                 {"BM_addelkemp/125/real_time", "BM_floor_matrix/31250/251/real_time", "(zeroed)"},
                                 {"BM_addelkemp3/25/real_time", "BM_floor_matrix/31250/1301/real_time", "(zeroed)"},
                                 {"BM_addelkempn/4/9/real_time", "BM_floor_matrix/13122/1639/real_time", "(zeroed)"}});
}
