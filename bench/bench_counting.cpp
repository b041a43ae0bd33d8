// The counting engine of the strength checks at scale: the t = 2 pair checks
// on Bose arrays (q = 31, 64, 128, also with their last cell changed) against
// a plain 32-bit histogram check kept here as the reference (every column
// transposed into uint32 codes first, each pair counted into q^2 uint32
// counters); the threaded checks of Bose q = 256 (t = 2) and Bush q = 32
// (t = 3) with 8 threads against 1; and the mixed-level check against the
// symmetric one on the same array.  Reports go to a sink that drops them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "base/console.h"
#include "construct/bose.h"
#include "construct/bush.h"
#include "galois/galoisfield.h"
#include "strength/mixed.h"
#include "strength/oastrength.h"

namespace {

using oalib::matrix;

// "bose<q>", "bose<q>x" (last cell changed to the next symbol), "bush<q>".
const matrix<int> &array(const std::string &name) {
  static std::map<std::string, matrix<int>> built;
  auto found = built.find(name);
  if (found != built.end())
    return found->second;
  const bool changed = name.back() == 'x';
  const bool bush = name.compare(0, 4, "bush") == 0;
  const int q = std::stoi(name.substr(4));
  oalib::GF gf;
  oalib::galoisfield::GF_getfield(q, gf);
  matrix<int> A(static_cast<std::uint64_t>(q) * q * (bush ? q : 1), static_cast<std::uint64_t>(q) + 1);
  if (bush)
    oalib::oaconstruct::bush(gf, A, 3, q + 1);
  else
    oalib::oaconstruct::bose(gf, A, q + 1);
  if (changed) {
    int &last = A(A.getRows() - 1, A.getCols() - 1);
    last = (last + 1) % q;
  }
  return built[name] = std::move(A);
}

// The reference: 1 if every pair of columns shows every pair of symbols
// N / q^2 times, by uint32 codes of the whole array and uint32 counters.
int histogramPairs(int q, const matrix<int> &A) {
  const std::uint64_t N = A.getRows(), k = A.getCols();
  const std::uint32_t Q = static_cast<std::uint32_t>(q) * q, lambda = static_cast<std::uint32_t>(N / Q);
  std::vector<std::uint32_t> codes(N * k);
  for (std::uint64_t r = 0; r < N; ++r)
    for (std::uint64_t c = 0; c < k; ++c) {
      const int v = A(r, c);
      if (v < 0 || v >= q)
        return 0;
      codes[c * N + r] = static_cast<std::uint32_t>(v);
    }
  std::vector<std::uint32_t> counts(Q);
  for (std::uint64_t c1 = 0; c1 < k; ++c1)
    for (std::uint64_t c2 = c1 + 1; c2 < k; ++c2) {
      const std::uint32_t *a = codes.data() + c1 * N, *b = codes.data() + c2 * N;
      std::fill(counts.begin(), counts.end(), 0u);
      for (std::uint64_t r = 0; r < N; ++r)
        ++counts[a[r] * static_cast<std::uint32_t>(q) + b[r]];
      for (std::uint32_t x = 0; x < Q; ++x)
        if (counts[x] != lambda)
          return 0;
    }
  return 1;
}

int qOf(const std::string &name) { return std::stoi(name.substr(4)); }

void registerPairs(const std::string &name) {
  benchmark::RegisterBenchmark(("BM_pairs/" + name).c_str(), [name](benchmark::State &state) {
    const matrix<int> &A = array(name);
    oalib::oastrength::setThreads(1);
    for (auto _ : state)
      benchmark::DoNotOptimize(oalib::oastrength::OA_str2(qOf(name), A, 0));
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_pairs_ref/" + name).c_str(), [name](benchmark::State &state) {
    const matrix<int> &A = array(name);
    for (auto _ : state)
      benchmark::DoNotOptimize(histogramPairs(qOf(name), A));
  })->Unit(benchmark::kMillisecond);
}

void registerThreads(const std::string &name, int t) {
  for (int threads : {1, 8})
    benchmark::RegisterBenchmark(("BM_threads" + std::to_string(threads) + "/" + name).c_str(),
                                 [name, t, threads](benchmark::State &state) {
                                   const matrix<int> &A = array(name);
                                   const int previous = oalib::oastrength::setThreads(threads);
                                   for (auto _ : state)
                                     benchmark::DoNotOptimize(oalib::oastrength::OA_strt(qOf(name), A, t, 0));
                                   oalib::oastrength::setThreads(previous);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void registerMixed(const std::string &name) {
  benchmark::RegisterBenchmark(("BM_mixed/" + name).c_str(), [name](benchmark::State &state) {
    const matrix<int> &A = array(name);
    const std::vector<int> levels(A.getCols(), qOf(name));
    oalib::oastrength::setThreads(1);
    for (auto _ : state)
      benchmark::DoNotOptimize(oalib::oastrength::OA_strt_mixed(levels, A, 2, 0));
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("BM_symmetric/" + name).c_str(), [name](benchmark::State &state) {
    const matrix<int> &A = array(name);
    oalib::oastrength::setThreads(1);
    for (auto _ : state)
      benchmark::DoNotOptimize(oalib::oastrength::OA_strt(qOf(name), A, 2, 0));
  })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv) {
  oalib::setConsoleSink(nullptr);
  std::vector<oabench::RatioRow> rows;
  for (const char *name : {"bose31", "bose31x", "bose64", "bose64x", "bose128", "bose128x"}) {
    registerPairs(name);
    rows.push_back({std::string("BM_pairs/") + name, std::string("BM_pairs_ref/") + name, "ratio <= 0.8"});
  }
  registerThreads("bose256", 2);
  registerThreads("bush32", 3);
  for (const char *name : {"bose256", "bush32"})
    rows.push_back({std::string("BM_threads8/") + name + "/real_time",
                    std::string("BM_threads1/") + name + "/real_time", "ratio <= 1/6 (8 threads)"});
  for (const char *name : {"bose64", "bose64x"}) {
    registerMixed(name);
    rows.push_back({std::string("BM_mixed/") + name, std::string("BM_symmetric/") + name, "ratio <= 1.5"});
  }
  return oabench::runWithRatios(argc, argv, rows);
}
