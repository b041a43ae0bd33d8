// The generalized word-length pattern of two arrays with 4096 runs: Bose over
// GF(64) (65 columns of 64 levels, the pairs compared as bytes) and
// OA(4096, 4095, 2, 2) by Sylvester's parities (column j of row i the parity
// of i & (j + 1), the pairs compared as 64 words of bits), with 1 and 8
// threads.  The references are the memory-bound floors of the pair loop:
// reading, for every one of the N(N-1)/2 row pairs, both rows' codes once
// (65 bytes, 512 bytes), done here as the bare sum of all those bytes over
// the same 64 x 64 tiles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "construct/bose.h"
#include "galois/galoisfield.h"
#include "strength/gwlp.h"
#include "strength/oastrength.h"

namespace {

using oalib::matrix;

const matrix<int> &bose64() {
  static const matrix<int> A = [] {
    oalib::GF gf;
    oalib::galoisfield::GF_getfield(64, gf);
    matrix<int> B(4096, 65);
    oalib::oaconstruct::bose(gf, B, 65);
    return B;
  }();
  return A;
}

const matrix<int> &sylvester4096() {
  static const matrix<int> A = [] {
    matrix<int> B(4096, 4095);
    for (std::uint64_t i = 0; i < 4096; ++i)
      for (std::uint64_t j = 0; j < 4095; ++j)
        B(i, j) = __builtin_popcountll(i & (j + 1)) & 1;
    return B;
  }();
  return A;
}

// The floor: every pair of rows reads both rows' bytes, 8 at a time.
std::uint64_t touchPairs(const std::vector<std::uint64_t> &rows, std::uint64_t N, std::uint64_t words) {
  std::uint64_t sum = 0;
  constexpr std::uint64_t tile = 64;
  for (std::uint64_t a0 = 0; a0 < N; a0 += tile)
    for (std::uint64_t b0 = a0; b0 < N; b0 += tile)
      for (std::uint64_t a = a0; a < a0 + tile; ++a)
        for (std::uint64_t b = std::max(b0, a + 1); b < b0 + tile; ++b) {
          const std::uint64_t *x = rows.data() + a * words, *y = rows.data() + b * words;
          for (std::uint64_t w = 0; w < words; ++w)
            sum += x[w] ^ y[w];
        }
  return sum;
}

void registerPattern(const std::string &name, const matrix<int> &(*array)(), int q, std::uint64_t rowBytes) {
  for (int threads : {1, 8})
    benchmark::RegisterBenchmark(("BM_gwlp" + std::to_string(threads) + "/" + name).c_str(),
                                 [=](benchmark::State &state) {
                                   const matrix<int> &A = array();
                                   const std::vector<int> levels(A.getCols(), q);
                                   const int previous = oalib::oastrength::setThreads(threads);
                                   for (auto _ : state)
                                     benchmark::DoNotOptimize(oalib::oastrength::gwlp(levels, A));
                                   oalib::oastrength::setThreads(previous);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  benchmark::RegisterBenchmark(("BM_floor/" + name).c_str(), [=](benchmark::State &state) {
    const std::uint64_t words = (rowBytes + 7) / 8;
    std::vector<std::uint64_t> rows(4096 * words, 0x0123456789abcdefull);
    for (auto _ : state)
      benchmark::DoNotOptimize(touchPairs(rows, 4096, words));
  })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv) {
  registerPattern("bose64", bose64, 64, 65);
  registerPattern("sylvester4096", sylvester4096, 2, 512);
  std::vector<oabench::RatioRow> rows;
  for (const char *name : {"bose64", "sylvester4096"}) {
    rows.push_back({std::string("BM_gwlp1/") + name + "/real_time", std::string("BM_floor/") + name,
                    "report (floor: read both rows of every pair, 1 thread)"});
    rows.push_back({std::string("BM_gwlp8/") + name + "/real_time", std::string("BM_gwlp1/") + name + "/real_time",
                    "report (8 threads against 1)"});
  }
  return oabench::runWithRatios(argc, argv, rows);
}
