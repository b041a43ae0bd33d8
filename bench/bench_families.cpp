// Rao-Hamming, Plackett-Burman (Sylvester and Paley I) and foldover arrays,
// each allocated and written as the facade does, next to the floor of
// allocating and writing an N x k int array of the same size once.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "base/matrix.h"
#include "bench_ratio.h"
#include "construct/hadamard.h"
#include "construct/raohamming.h"
#include "galois/galoisfield.h"

namespace {

// Must be called with the same rows and cols as the matching buildArray call, since the two times
// are divided by each other.
void writeFloor(benchmark::State &state, std::size_t rows, std::size_t cols) {
  for (auto _ : state)
    oabench::writeInts(rows * cols);
}

// Times one allocation plus one call of construction per iteration. The callable receives the
// matrix by reference and fills it in place; anything it captured was prepared before the loop and
// is not timed.
template <class Construction> void buildArray(benchmark::State &state, int rows, int cols, Construction construction) {
  for (auto _ : state) {
    // The storage is not cleared, which keeps a zeroing pass out of the measurement. In return,
    // the construction has to write every cell before anything reads it.
    oalib::matrix<int> A(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(cols), oalib::uninitialized);
    construction(A);
    benchmark::DoNotOptimize(A.data());
    // Together with the escaped pointer this forces the cells to be written, although the matrix
    // is destroyed without being read.
    benchmark::ClobberMemory();
  }
}

// The field is built once, before the timed loop, so the figure covers filling the array and not
// the field tables. The shape is passed by hand and has to agree with q and n: q^n rows and (q^n -
// 1) / (q - 1) columns, for example 4^6 = 4096 and 4095 / 3 = 1365.
void raoHamming(benchmark::State &state, int q, int n, int rows, int cols) {
  oalib::GF gf;
  oalib::galoisfield::GF_getfield(q, gf);
  // Capturing by reference is sound because buildArray runs the lambda only before it returns,
  // while gf, n and cols still exist.
  buildArray(state, rows, cols, [&](oalib::matrix<int> &A) { oalib::oaconstruct::raohamming(gf, n, A, cols); });
}

// Rao-Hamming q = 2, n = 12: 4096 x 4095
void BM_raohamming_q2(benchmark::State &state) { raoHamming(state, 2, 12, 4096, 4095); }
void BM_floor_raohamming_q2(benchmark::State &state) { writeFloor(state, 4096, 4095); }

// Rao-Hamming q = 4, n = 6: 4096 x 1365
void BM_raohamming_q4(benchmark::State &state) { raoHamming(state, 4, 6, 4096, 1365); }
void BM_floor_raohamming_q4(benchmark::State &state) { writeFloor(state, 4096, 1365); }

// Plackett-Burman from Sylvester's H(4096): 4096 x 4095
void BM_hadamard_sylvester(benchmark::State &state) {
  // The first argument is the order of the Hadamard matrix and the last the number of columns, one
  // fewer than the order.
  buildArray(state, 4096, 4095, [](oalib::matrix<int> &A) { oalib::oaconstruct::hadamard(4096, A, 4095); });
}
void BM_floor_hadamard_sylvester(benchmark::State &state) { writeFloor(state, 4096, 4095); }

// Plackett-Burman from Paley's H(4092), q = 4091: 4092 x 4091
void BM_hadamard_paley(benchmark::State &state) {
  // The order 4092 is not a power of two, but it is 4091 + 1 with 4091 a prime that leaves 3
  // modulo 4, as Paley's first construction requires.
  buildArray(state, 4092, 4091, [](oalib::matrix<int> &A) { oalib::oaconstruct::hadamard(4092, A, 4091); });
}
void BM_floor_hadamard_paley(benchmark::State &state) { writeFloor(state, 4092, 4091); }

// Foldover of H(2048): 4096 x 2048
void BM_foldover(benchmark::State &state) {
  // Here the first argument is the Hadamard order and not the number of runs: folding over doubles
  // 2048 to the 4096 rows allocated.
  buildArray(state, 4096, 2048, [](oalib::matrix<int> &A) { oalib::oaconstruct::foldover(2048, A, 2048); });
}
void BM_floor_foldover(benchmark::State &state) { writeFloor(state, 4096, 2048); }

} // namespace

BENCHMARK(BM_raohamming_q2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_raohamming_q2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_raohamming_q4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_raohamming_q4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_hadamard_sylvester)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_hadamard_sylvester)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_hadamard_paley)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_hadamard_paley)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_foldover)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_floor_foldover)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
  // Each goal text is only printed beside the ratio; missing a goal does not change the exit code.
  return oabench::runWithRatios(
      argc, argv,
      {{"BM_raohamming_q2/real_time", "BM_floor_raohamming_q2/real_time", "raohamming q=2 n=12 within 2x of floor"},
       {"BM_raohamming_q4/real_time", "BM_floor_raohamming_q4/real_time", "raohamming q=4 n=6 within 2x of floor"},
       {"BM_hadamard_sylvester/real_time", "BM_floor_hadamard_sylvester/real_time",
        "hadamard Sylvester N=4096 within 2x of floor"},
       {"BM_hadamard_paley/real_time", "BM_floor_hadamard_paley/real_time",
        "hadamard Paley I N=4092 within 2x of floor"},
       {"BM_foldover/real_time", "BM_floor_foldover/real_time", "foldover N=2048 within 2x of floor"}});
}
