// Strength checks and design diagnostics against their literal versions
// (every tuple scans all rows, every pair of rows compared), on the Bose and
// Bush arrays.  The reports are printed into a console sink that drops them.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

#include "../tests/cpp/reference_strength.h"
#include "bench_ratio.h"
#include "facade/COrthogonalArray.h"
#include "base/console.h"
#include "strength/oastrength.h"

namespace {

using oalib::COrthogonalArray;
using oalib::matrix;

// The facade holding the named design, built once.
COrthogonalArray &design(const std::string &name) {
  // The map outlives every benchmark, so the fast and literal versions work on the same object.
  // References into a std::map stay valid when other designs are inserted later.
  static std::map<std::string, COrthogonalArray> built;
  auto found = built.find(name);
  if (found != built.end())
    return found->second;
  // The facade is created inside the map and filled there, so it is never copied.
  COrthogonalArray &oa = built[name];
  int n = 0;
  // Names are matched one by one, and the final else stands for bush16. A new name needs its own
  // branch ahead of it, or it would be given the 16-level Bush array.
  if (name == "bose16")
    oa.bose(16, 0, &n);
  else if (name == "bose31")
    oa.bose(31, 0, &n);
  else if (name == "bose32")
    oa.bose(32, 0, &n);
  else if (name == "bose64")
    oa.bose(64, 0, &n);
  else if (name == "bush8")
    oa.busht(3, 8, 0, &n);
  else if (name == "bush11")
    oa.busht(3, 11, 0, &n);
  else
    oa.busht(3, 16, 0, &n);
  return oa;
}

// Registers a fast version and its literal counterpart on one array, under BM_name/array and
// BM_name_ref/array. The lambdas capture by value because they run later, from runWithRatios, when
// the parameters of this call are gone.
void registerPair(const std::string &name, const std::function<int(COrthogonalArray &)> &fast,
                  const std::function<int(COrthogonalArray &)> &literal, const std::string &array, bool slowReference) {
  benchmark::RegisterBenchmark(("BM_" + name + "/" + array).c_str(),
                               [=](benchmark::State &state) {
                                 // Fetched before the loop, so building the design on first use is
                                 // not timed.
                                 COrthogonalArray &oa = design(array);
                                 for (auto _ : state)
                                   benchmark::DoNotOptimize(fast(oa));
                               })
      ->Unit(benchmark::kMillisecond);
  // The pointer is kept so that the iteration count can still be set after the registration.
  auto *reference = benchmark::RegisterBenchmark(("BM_" + name + "_ref/" + array).c_str(),
                                                 [=](benchmark::State &state) {
                                                   COrthogonalArray &oa = design(array);
                                                   for (auto _ : state)
                                                     benchmark::DoNotOptimize(literal(oa));
                                                 })
                        ->Unit(benchmark::kMillisecond);
  // A literal scan can take so long that repeating it is impractical, so it runs once. Fixing the
  // count also adds /iterations:1 to the recorded name, which main has to include when it looks
  // the reference up.
  if (slowReference)
    reference->Iterations(1);
}

// OA_strength reports its result through the pointer; this wrapper returns it, which gives the
// signature registerPair expects and a value for DoNotOptimize to keep.
int strength(COrthogonalArray &oa) {
  int str;
  oalib::oastrength::OA_strength(oa.getq(), oa.getA(), &str, 2);
  return str;
}
int referenceStrength(COrthogonalArray &oa) {
  int str;
  oareference::OA_strength(oa.getq(), oa.getA(), &str, 2);
  return str;
}

} // namespace

int main(int argc, char **argv) {
  // Set before any benchmark runs, so that printing the reports neither fills the console nor adds
  // to the times.
  oalib::setConsoleSink(nullptr);
  registerPair("strength", strength, referenceStrength, "bose32", true);
  registerPair("strength", strength, referenceStrength, "bush16", true);
  registerPair(
      "str2", [](COrthogonalArray &oa) { return oalib::oastrength::OA_str2(oa.getq(), oa.getA(), 2); },
      [](COrthogonalArray &oa) { return oareference::OA_str2(oa.getq(), oa.getA(), 2); }, "bose31", true);
  registerPair(
      "strt3", [](COrthogonalArray &oa) { return oalib::oastrength::OA_strt(oa.getq(), oa.getA(), 3, 2); },
      [](COrthogonalArray &oa) { return oareference::OA_strt(oa.getq(), oa.getA(), 3, 2); }, "bush11", true);
  registerPair(
      "str2", [](COrthogonalArray &oa) { return oalib::oastrength::OA_str2(oa.getq(), oa.getA(), 2); },
      [](COrthogonalArray &oa) { return oareference::OA_str2(oa.getq(), oa.getA(), 2); }, "bose64", true);
  const auto triple = [](COrthogonalArray &oa) { return oa.oatriple(true); };
  // The literal version takes the matrix and its dimensions instead of the facade, so the lambda
  // unpacks them.
  const auto referenceTriple = [](COrthogonalArray &oa) {
    return oareference::oatriple(oa.getA(), oa.getnrow(), oa.getncol(), true);
  };
  registerPair("oatriple", triple, referenceTriple, "bose16", true);
  registerPair("oatriple", triple, referenceTriple, "bose32", true);
  registerPair("oatriple", triple, referenceTriple, "bush8", true);
  registerPair(
      "oaagree", [](COrthogonalArray &oa) { return oa.oaagree(true); },
      [](COrthogonalArray &oa) { return oareference::oaagree(oa.getA(), oa.getnrow(), oa.getncol(), true); },
      "bose64", true);

  // The suffix is needed on the reference names only, since the fast versions choose their own
  // iteration count. Neither side has /real_time, because UseRealTime is not set here.
  const std::string once = "/iterations:1";
  // The ratio goals come from the sizes. For the strength, bose32 gives 32^2 / 4 = 256 and bush16
  // gives 16^3 / 6, about 683. For oatriple, N / 8 is 256 / 8 = 32 for bose16, 1024 / 8 = 128 for
  // bose32 and 512 / 8 = 64 for bush8. For oaagree, q / 4 is 64 / 4 = 16. The rows with a time
  // goal are to be read from the time column, not from the ratio.
  return oabench::runWithRatios(
      argc, argv,
      {{"BM_strength/bose32", "BM_strength_ref/bose32" + once, "ratio <= 1/256 (q^t/(2t), t = 2)"},
       {"BM_strength/bush16", "BM_strength_ref/bush16" + once, "ratio <= 1/683 (q^t/(2t), t = 3)"},
       {"BM_str2/bose31", "BM_str2_ref/bose31" + once, "time <= 0.7 ms"},
       {"BM_strt3/bush11", "BM_strt3_ref/bush11" + once, "time <= 0.8 ms"},
       {"BM_str2/bose64", "BM_str2_ref/bose64" + once, "time <= 9 ms"},
       {"BM_oatriple/bose16", "BM_oatriple_ref/bose16" + once, "ratio <= 1/32 (N/8)"},
       {"BM_oatriple/bose32", "BM_oatriple_ref/bose32" + once, "ratio <= 1/128 (N/8)"},
       {"BM_oatriple/bush8", "BM_oatriple_ref/bush8" + once, "ratio <= 1/64 (N/8)"},
       {"BM_oaagree/bose64", "BM_oaagree_ref/bose64" + once, "ratio <= 1/16 (q/4)"}});
}
