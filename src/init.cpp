// Registration of the .Call routines and the console sink, run by R when it
// loads the package's shared library.  It stands at the top of src/, where R
// looks for the sources of a package.
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

#include "base/console.h"
#include "rinterface/entrypoints.h"
#include "rinterface/practical.h"
#include "rinterface/select.h"
#include "rinterface/verify.h"

namespace {

// Every text the library prints reaches R's console verbatim.
void toRConsole(const char *text) { Rprintf("%s", text); }

// Turns an entry point of any signature into the DL_FUNC the table stores. The step through void
// (*)() uses a generic function pointer type, which avoids compiler warnings about mismatched
// function casts. The real signature is lost here, so the compiler cannot check the argument count
// written beside each entry.
template <class Routine> DL_FUNC routine(Routine function) {
  return reinterpret_cast<DL_FUNC>(reinterpret_cast<void (*)()>(function));
}

} // namespace

// R finds this function by its name, R_init_ followed by the library's name, so extern "C" must
// keep that name unmangled.
extern "C" void R_init_oalib(DllInfo *dll) {
  // Each row holds a name, a pointer and the number of arguments. R refuses a .Call with a
  // different count, so a changed parameter list needs its number changed here too. The null row
  // marks the end of the table.
  static const R_CallMethodDef callMethods[] = {{"oa_type1", routine(&oa_type1), 4},
                                                {"oa_type2", routine(&oa_type2), 5},
                                                {"oa_randomize_levels", routine(&oa_randomize_levels), 2},
                                                {"oa_build", routine(&oa_build), 5},
                                                {"oa_families_table", routine(&oa_families_table), 0},
                                                {"oa_linear_generators", routine(&oa_linear_generators), 3},
                                                {"oa_family_size", routine(&oa_family_size), 3},
                                                {"oa_admit_memory", routine(&oa_admit_memory), 2},
                                                {"oa_candidates", routine(&oa_candidates), 3},
                                                {"oa_candidates_within", routine(&oa_candidates_within), 4},
                                                {"oa_design_build", routine(&oa_design_build), 4},
                                                {"oa_levels_plan", routine(&oa_levels_plan), 2},
                                                {"oa_levels_design", routine(&oa_levels_design), 2},
                                                {"oa_practical_plan", routine(&oa_practical_plan), 4},
                                                {"oa_practical_levels", routine(&oa_practical_levels), 4},
                                                {"oa_practical_design", routine(&oa_practical_design), 6},
                                                {"oa_candidates_at", routine(&oa_candidates_at), 4},
                                                {"oa_verify_strength", routine(&oa_verify_strength), 4},
                                                {"oa_verify_gwlp", routine(&oa_verify_gwlp), 2},
                                                {"oa_verify_agree", routine(&oa_verify_agree), 1},
                                                {"oa_verify_triples", routine(&oa_verify_triples), 1},
                                                {nullptr, nullptr, 0}};
  // The null arguments are the .C, .Fortran and .External tables; only .Call routines are
  // registered.
  R_registerRoutines(dll, nullptr, callMethods, nullptr, nullptr);
  // With dynamic lookup off, R finds only registered names in this library, so a routine left out
  // of the table cannot be called by name.
  R_useDynamicSymbols(dll, FALSE);
  // Set during loading, so the sink is in place before R code can call a routine.
  oalib::setConsoleSink(&toRConsole);
}
