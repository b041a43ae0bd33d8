// oagen: builds, randomizes and verifies orthogonal arrays from the command
// line.  The design goes to standard output as CSV, one run per line; every
// console message of the library (warnings, reports) goes to standard error.
// Exit status: 0 success, 1 a runtime failure, 2 an argument error, 130 SIGINT.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "oagen/args.h"
#include "oagen/csv.h"
#include "oagen/output.h"
#include "oalib.h"
#include "select/levels.h"
#include "select/practical.h"
#include "strength/gwlp.h"
#include "strength/mixed.h"

#ifndef OALIB_VERSION
#error "OALIB_VERSION must name the version (CMake passes PROJECT_VERSION)"
#endif

namespace {

using oagen::Options;
using oagen::UsageError;

void toStandardError(const char *text) { std::fputs(text, stderr); }

// SIGINT ends the program at once with status 130: nothing it computes is
// worth keeping half done, and _exit is safe in a handler.  A SIGINT ignored
// at start (a background job of a shell without job control) stays ignored.
extern "C" void onInterrupt(int) { _exit(130); }

void installInterruptHandler() {
  struct sigaction previous;
  if (sigaction(SIGINT, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
    return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

// The reports asked for on the design oa holds, on standard error: its
// strength over q symbols (over levels, when not empty) when --strength asks
// or str wants it (*str receives it), the agreement and the triples.
void reports(oalib::COrthogonalArray &oa, const std::vector<int> &levels, const Options &options, int *str) {
  if (options.strengthReport || str) {
    int found = -1;
    if (levels.empty())
      oalib::oastrength::OA_strength(oa.getq(), oa.getA(), &found, 2);
    else
      oalib::oastrength::OA_strength_mixed(levels, oa.getA(), &found, 2);
    if (str)
      *str = found;
  }
  if (options.agree)
    oa.oaagree(true);
  if (options.triple)
    oa.oatriple(true);
}

// The header line asked for: --names, or V1 ... Vk for --header.
std::vector<std::string> headerNames(const Options &options, std::uint64_t cols) {
  if (!options.names.empty()) {
    if (options.names.size() != cols)
      throw UsageError("--names gives " + std::to_string(options.names.size()) + " names for " +
                       std::to_string(cols) + " columns.");
    return options.names;
  }
  std::vector<std::string> names;
  if (options.header)
    for (std::uint64_t j = 1; j <= cols; ++j)
      names.push_back("V" + std::to_string(j));
  return names;
}

// The design held, randomized when --seed asks, printed, then reported on.
void emit(oalib::COrthogonalArray &oa, const std::vector<int> &levels, const Options &options) {
  const std::vector<std::string> names = headerNames(options, oa.getA().getCols());
  if (options.seeded && levels.empty())
    oa.oarand(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]);
  else if (options.seeded)
    oa.oarand(levels, options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]);
  oagen::writeTable(oa.getA(), options.sep, names);
  reports(oa, levels, options, nullptr);
}

std::string levelWords(const std::vector<int> &levels) {
  std::string words;
  for (std::size_t j = 0; j < levels.size(); ++j)
    words += (j > 0 ? "," : "") + std::to_string(levels[j]);
  return words;
}

// "gwlp A0 A1 ... Ak" (15 significant digits; the pattern is exact within
// one unit in the last place of a double) and "resolution R".
void writePattern(const std::vector<int> &levels, const oalib::matrix<int> &A) {
  const std::vector<double> pattern = oalib::oastrength::gwlp(levels, A);
  std::string line = "gwlp";
  char number[32];
  for (double a : pattern) {
    std::snprintf(number, sizeof number, " %.15g", a);
    line += number;
  }
  oagen::writeOut(line + "\nresolution " + std::to_string(oalib::oastrength::resolution(pattern)) + "\n");
}

// verify Q FILE checks over Q symbols; verify FILE over the levels of
// --levels, or inferred from the array.
int verify(const Options &options) {
  const std::vector<std::string> &args = options.positional;
  if (args.empty() || args.size() > 2)
    throw UsageError("verify needs Q and FILE, or FILE alone.");
  const bool symmetric = args.size() == 2;
  if (symmetric && !options.levels.empty())
    throw UsageError("verify takes Q or --levels L, not both.");
  const int q = symmetric ? oagen::parseInt(args[0], "Q") : 0;
  if (symmetric && q < 1)
    throw UsageError("Q must be at least 1; had " + std::to_string(q) + ".");
  oalib::matrix<int> table = oagen::parseTable(oagen::readInput(args.back()), options.sep);
  std::vector<int> levels = options.levels;
  if (!symmetric && levels.empty())
    levels = oalib::oastrength::inferLevels(table);
  if (levels.size() != (symmetric ? 0 : table.getCols()))
    throw UsageError("--levels gives " + std::to_string(levels.size()) + " levels for the " +
                     std::to_string(table.getCols()) + " columns of the array.");
  oalib::COrthogonalArray oa;
  oa.setDesign(std::move(table), symmetric ? q : *std::max_element(levels.begin(), levels.end()));
  const oalib::matrix<int> &A = oa.getA();
  int str = -1;
  reports(oa, levels, options, &str);
  oagen::writeOut("strength " + std::to_string(str) + "\n");
  if (!symmetric)
    oagen::writeOut("levels " + levelWords(levels) + "\n");
  if (options.gwlp) {
    if (str < 0)
      std::fputs("oagen: no GWLP, since a symbol lies outside its levels.\n", stderr);
    else
      writePattern(symmetric ? std::vector<int>(A.getCols(), q) : levels, A);
  }
  if (str >= options.strength)
    return 0;
  std::fprintf(stderr, "oagen: the array has strength %d, less than %d.\n", str, options.strength);
  return 1;
}

int construct(const Options &options) {
  const std::vector<std::string> &args = options.positional;
  const oalib::registry::Family *family = oalib::registry::find(options.command);
  if (!family)
    throw UsageError("unknown command " + oagen::printable(options.command) + ".");
  const std::size_t needed = (family->int1 ? 1 : 0) + (family->fixedLevels == 0 ? 1 : 0);
  if (args.size() < needed || args.size() > needed + 1)
    throw UsageError(options.command + " needs " + oagen::familyArguments(*family) + ".");
  const int int1 = family->int1 ? oagen::parseInt(args[0], oagen::int1Name(*family)) : 0;
  const int q = family->fixedLevels != 0 ? family->fixedLevels : oagen::parseInt(args[needed - 1], "Q");
  const int ncol = args.size() > needed ? oagen::parseInt(args[needed], "NCOL") : 0;

  oalib::COrthogonalArray oa;
  int n = 0;
  try {
    oa.build(*family, int1, q, ncol, &n);
  } catch (const std::exception &e) {
    // Arguments that leave the family no column at all make the library
    // fail on the design matrix of no (or a negative number of) columns,
    // unless one of its checks speaks first: say which argument it is.
    const bool matrixFailed = dynamic_cast<const std::range_error *>(&e) || dynamic_cast<const std::bad_alloc *>(&e);
    if (family->int1 && matrixFailed && family->maxColumns(q, int1) < 1)
      throw std::runtime_error(oagen::int1Name(*family) + " = " + std::to_string(int1) + " leaves " + family->name +
                               " no columns: it needs " + family->admissible + ".");
    throw;
  }
  emit(oa, {}, options);
  return 0;
}

// What choose and design are asked for: K factors at Q levels, or a level
// list; and the strength.
struct Selection {
  int k = 0, q = 0;
  std::vector<int> levels; // empty for K Q
  int t = 2;
};

Selection parseSelection(const Options &options) {
  const std::vector<std::string> &args = options.positional;
  Selection s;
  if (!args.empty() && oagen::isLevelList(args[0])) {
    if (args.size() > 2)
      throw UsageError(options.command + " needs a level list L and at most T.");
    s.levels = oagen::parseLevels(args[0]);
    if (args.size() == 2 && std::find(options.given.begin(), options.given.end(), "--strength") != options.given.end())
      throw UsageError(options.command + " takes T or --strength T, not both.");
    s.t = args.size() == 2 ? oagen::parseInt(args[1], "T") : options.strength;
    return s;
  }
  if (args.size() < 2 || args.size() > 3)
    throw UsageError(options.command + " needs K Q [T], or a level list L [T].");
  if (std::find(options.given.begin(), options.given.end(), "--strength") != options.given.end() &&
      options.command == "choose")
    throw UsageError("choose K Q takes T, not --strength T.");
  s.k = oagen::parseInt(args[0], "K");
  s.q = oagen::parseInt(args[1], "Q");
  s.t = args.size() > 2 ? oagen::parseInt(args[2], "T") : 2;
  return s;
}

oalib::select::Aberration aberrationOf(const Options &options) {
  return options.leastAberration ? oalib::select::Aberration::least : oalib::select::Aberration::none;
}

int choose(const Options &options) {
  const Selection s = parseSelection(options);
  if (!s.levels.empty()) {
    const oalib::select::LevelPlan plan = oalib::select::planLevels(s.levels, s.t);
    if (plan.runs > options.maxRuns)
      throw std::runtime_error("No plan gives " + oalib::mixed::levelText(s.levels) + " with strength " +
                               std::to_string(s.t) + " in at most " + std::to_string(options.maxRuns) +
                               " runs: the fewest runs are " + std::to_string(plan.runs) + ".");
    if (options.runs == 0 && !options.leastAberration) {
      oagen::writeOut(oalib::select::planText(plan));
      return 0;
    }
    oagen::writeOut(oalib::select::practicalText(
        oalib::select::practicalPlan(s.levels, s.t, options.runs, aberrationOf(options))));
    return 0;
  }
  if (std::find(options.given.begin(), options.given.end(), "--aberration") != options.given.end())
    throw UsageError("choose K Q lists the constructions and takes no --aberration.");
  if (options.runs > 0) {
    if (oalib::select::choose(s.k, s.q, s.t).candidates.empty()) { // no construction: the plan of Q^K
      oagen::writeOut(oalib::select::practicalText(oalib::select::practicalPlan(
          std::vector<int>(static_cast<std::size_t>(s.k), s.q), s.t, options.runs, aberrationOf(options))));
      return 0;
    }
    const auto list = oalib::select::candidatesAt(s.k, s.q, s.t, options.runs);
    char line[128];
    std::snprintf(line, sizeof line, "%-12s %-16s %11s %11s %11s\n", "construction", "extra", "runs", "columns",
                  "copies");
    oagen::writeOut(line);
    for (const auto &entry : list) {
      const oalib::select::Candidate &c = entry.first;
      if (c.runs > options.maxRuns)
        continue;
      const std::string extra = oalib::registry::int1Text(*oalib::registry::find(c.construction), c.int1);
      std::snprintf(line, sizeof line, "%-12s %-16s %11d %11d %11d\n", c.construction.c_str(), extra.c_str(), c.runs,
                    c.maxColumns, entry.second);
      oagen::writeOut(line);
    }
    return 0;
  }
  const oalib::select::Choice choice = oalib::select::choose(s.k, s.q, s.t, options.maxRuns);
  if (choice.planned) { // fewer runs than any registered construction, or none reaches: as choose Q^K
    oagen::writeOut(oalib::select::practicalText(
        oalib::select::practicalPlan(choice.plan.levels, s.t, 0, oalib::select::Aberration::least)));
    return 0;
  }
  const std::vector<oalib::select::Candidate> &list = choice.candidates;
  char line[128];
  std::snprintf(line, sizeof line, "%-12s %-16s %11s %11s\n", "construction", "extra", "runs", "columns");
  oagen::writeOut(line);
  for (const oalib::select::Candidate &c : list) {
    const std::string extra = oalib::registry::int1Text(*oalib::registry::find(c.construction), c.int1);
    std::snprintf(line, sizeof line, "%-12s %-16s %11d %11d\n", c.construction.c_str(), extra.c_str(), c.runs,
                  c.maxColumns);
    oagen::writeOut(line);
  }
  return 0;
}

int design(const Options &options) {
  const Selection s = parseSelection(options);
  oalib::COrthogonalArray oa;
  const bool first = options.runs == 0 && !options.leastAberration;
  if (s.levels.empty()) {
    if (first) {
      oalib::select::buildDesign(oa, s.k, s.q, s.t);
    } else {
      oalib::select::PracticalSymmetric made =
          oalib::select::practicalSymmetric(s.k, s.q, s.t, options.runs, aberrationOf(options));
      oa.setDesign(std::move(made.A), s.q);
    }
    emit(oa, {}, options);
    return 0;
  }
  oalib::mixed::MixedArray design = first ? oalib::select::designLevels(s.levels, s.t).design
                                          : oalib::select::practicalLevels(s.levels, s.t, options.runs,
                                                                           aberrationOf(options)).design;
  oa.setDesign(std::move(design.A), *std::max_element(s.levels.begin(), s.levels.end()));
  emit(oa, s.levels, options);
  return 0;
}

int run(int argc, char **argv) {
  if (argc < 2)
    throw UsageError("a command is needed: a construction, choose, design or verify.");
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      oagen::writeOut(oagen::helpText());
      return 0;
    }
  if (std::strcmp(argv[1], "--version") == 0) {
    if (argc > 2)
      throw UsageError("--version takes no arguments.");
    oagen::writeOut(std::string("oagen ") + OALIB_VERSION + "\n");
    return 0;
  }
  if (argv[1][0] == '-')
    throw UsageError("the first argument is the command, not " + oagen::printable(argv[1]) + ".");
  const Options options = oagen::parseOptions(argc, argv);
  oalib::oastrength::setThreads(options.threads);
  oagen::checkCommandOptions(options);
  if (options.command == "verify")
    return verify(options);
  if (options.command == "choose")
    return choose(options);
  if (options.command == "design")
    return design(options);
  return construct(options);
}

void printError(const char *text) {
  std::fputs(text, stderr);
  const std::size_t length = std::strlen(text);
  if (length == 0 || text[length - 1] != '\n')
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char **argv) {
  installInterruptHandler();
  oalib::setConsoleSink(toStandardError);
  try {
    const int status = run(argc, argv);
    oagen::finishOut();
    return status;
  } catch (const UsageError &e) {
    std::fprintf(stderr, "oagen: %s\n%sRun 'oagen --help' for the constructions and every option.\n", e.what(),
                 oagen::usageLines().c_str());
    return 2;
  } catch (const oagen::OutputError &e) {
    std::fprintf(stderr, "oagen: %s\n", e.what());
    return 1;
  } catch (const std::exception &e) {
    printError(e.what());
    return 1;
  } catch (...) {
    printError("oagen: unknown failure");
    return 1;
  }
}
