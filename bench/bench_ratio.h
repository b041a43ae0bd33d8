// Runs the registered benchmarks and then prints, for each pair (measured,
// reference), the ratio of their real times: the figure a goal is stated in.
// Also the floor that such a reference usually is: allocating and writing
// the same number of ints.
#ifndef OALIB_BENCH_RATIO_H
#define OALIB_BENCH_RATIO_H

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace oabench {

// Allocates blocks of count ints, all alive together (as a field's two
// tables are), and writes each int once.
inline void writeInts(std::size_t count, int blocks = 1) {
  std::vector<std::unique_ptr<int[]>> live;
  for (int b = 0; b < blocks; ++b) {
    live.emplace_back(new int[count]);
    int *block = live.back().get();
    for (std::size_t i = 0; i < count; ++i)
      block[i] = static_cast<int>(i);
    benchmark::DoNotOptimize(block);
  }
  benchmark::ClobberMemory();
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    // With repetitions the median stands for the benchmark under its own name.
    for (const Run &run : runs)
      if (run.run_type == Run::RT_Iteration)
        seconds.emplace(run.run_name.str(), run.GetAdjustedRealTime() * timeUnit(run.time_unit));
      else if (run.aggregate_name == "median")
        seconds[run.run_name.str()] = run.GetAdjustedRealTime() * timeUnit(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;

private:
  static double timeUnit(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond: return 1e-9;
    case benchmark::kMicrosecond: return 1e-6;
    case benchmark::kMillisecond: return 1e-3;
    default: return 1.0;
    }
  }
};

// pairs: (benchmark name, reference benchmark name, goal text).  A pair whose
// benchmarks did not run (filtered out) is skipped.
struct RatioRow {
  std::string measured;
  std::string reference;
  std::string goal;
};

inline int runWithRatios(int argc, char **argv, const std::vector<RatioRow> &rows) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-44s %-34s %12s %12s %10s %10s  %s\n", "benchmark", "reference", "time (ms)", "ref (ms)",
              "ratio", "speedup", "goal");
  for (const RatioRow &row : rows) {
    const auto m = reporter.seconds.find(row.measured);
    const auto r = reporter.seconds.find(row.reference);
    if (m == reporter.seconds.end() || r == reporter.seconds.end())
      continue;
    std::printf("%-44s %-34s %12.4f %12.4f %10.4g %10.4g  %s\n", row.measured.c_str(), row.reference.c_str(),
                m->second * 1e3, r->second * 1e3, m->second / r->second, r->second / m->second, row.goal.c_str());
  }
  benchmark::Shutdown();
  return 0;
}

} // namespace oabench

#endif
