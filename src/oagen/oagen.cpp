// oagen: builds, randomizes and verifies orthogonal arrays from the command
// line.  The design goes to standard output as CSV, one run per line; every
// console message of the library (warnings, reports) goes to standard error.
// Exit status: 0 success, 1 a runtime failure, 2 an argument error, 130 SIGINT.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>
#include <vector>

#include "oagen/args.h"
#include "oagen/csv.h"
#include "oagen/output.h"
#include "oalib.h"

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

void reports(oalib::COrthogonalArray &oa, const Options &options, int *str) {
  if (options.strengthReport || str) {
    int found = -1;
    oalib::oastrength::OA_strength(oa.getq(), oa.getA(), &found, 2);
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
void emit(oalib::COrthogonalArray &oa, const Options &options) {
  const std::vector<std::string> names = headerNames(options, oa.getA().getCols());
  if (options.seeded)
    oa.oarand(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]);
  oagen::writeTable(oa.getA(), options.sep, names);
  reports(oa, options, nullptr);
}

const std::initializer_list<const char *> designOptions = {"--seed",  "--strength", "--agree", "--triple",
                                                           "--header", "--names",   "--sep"};

int verify(const Options &options) {
  oagen::allowOnly(options, {"--strength", "--sep", "--agree", "--triple"});
  if (options.positional.size() != 2)
    throw UsageError("verify needs Q and FILE.");
  const int q = oagen::parseInt(options.positional[0], "Q");
  if (q < 1)
    throw UsageError("Q must be at least 1; had " + std::to_string(q) + ".");
  const oalib::matrix<int> A = oagen::parseTable(oagen::readInput(options.positional[1]), options.sep);
  oalib::COrthogonalArray oa;
  oa.setDesign(A, q);
  int str = -1;
  reports(oa, options, &str);
  oagen::writeOut("strength " + std::to_string(str) + "\n");
  if (str >= options.strength)
    return 0;
  std::fprintf(stderr, "oagen: the array has strength %d, less than %d.\n", str, options.strength);
  return 1;
}

int construct(const Options &options) {
  oagen::allowOnly(options, designOptions);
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
  oa.build(*family, int1, q, ncol, &n);
  emit(oa, options);
  return 0;
}

struct Selection {
  int k, q, t;
};

Selection parseSelection(const Options &options) {
  const std::vector<std::string> &args = options.positional;
  if (args.size() < 2 || args.size() > 3)
    throw UsageError(options.command + " needs K Q [T].");
  return {oagen::parseInt(args[0], "K"), oagen::parseInt(args[1], "Q"),
          args.size() > 2 ? oagen::parseInt(args[2], "T") : 2};
}

int choose(const Options &options) {
  oagen::allowOnly(options, {"--max-runs"});
  const Selection s = parseSelection(options);
  std::string reason;
  const std::vector<oalib::select::Candidate> list =
      oalib::select::candidates(s.k, s.q, s.t, &reason, options.maxRuns);
  if (list.empty())
    throw std::runtime_error(reason);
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
  oagen::allowOnly(options, designOptions);
  const Selection s = parseSelection(options);
  oalib::COrthogonalArray oa;
  oalib::select::buildDesign(oa, s.k, s.q, s.t);
  emit(oa, options);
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
