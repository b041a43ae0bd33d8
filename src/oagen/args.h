// oagen's command line: the options of every command, their values checked
// when read, and the usage texts built from the construction registry.
#ifndef OALIB_OAGEN_ARGS_H
#define OALIB_OAGEN_ARGS_H

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "construct/registry.h"

namespace oagen {

// An argument error: the program shows what() with the usage lines and exits 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string command;                 // argv[1]: choose, design, verify or a construction
  std::vector<std::string> positional; // the other arguments that are no option, in order
  std::vector<std::string> given;      // the options given, once each
  bool strengthReport = false;         // --strength of a construction or design
  int strength = 2;                    // --strength T of verify and choose
  int threads = 0;                     // --threads N for the checks; 0: one per core
  std::vector<int> levels;             // --levels L of verify
  bool gwlp = false;                   // --gwlp of verify
  bool agree = false;                  // --agree
  bool triple = false;                 // --triple
  bool seeded = false;                 // --seed
  int seeds[4] = {0, 0, 0, 0};         // four seeds the generator accepts
  int maxRuns = INT_MAX;               // --max-runs
  int runs = 0;                        // --runs N of choose and design (0: the fewest)
  bool leastAberration = true;         // --aberration least (true) or none
  bool header = false;                 // --header or --names
  std::vector<std::string> names;      // --names, distinct and not empty
  char sep = ',';                      // --sep: ',', ';', '\t' or ' '
};

// The value of text as an int; throws UsageError "<what> must be an
// integer within the int range; had '<text>'." (text shown printable).
int parseInt(const std::string &text, const std::string &what);

// The options of argv[2] ... argv[argc-1] for the command argv[1] (argc >=
// 2), read by one table of every option: its value, the commands that take
// it, its help line and what it sets.  "--name value" and "--name=value" both give a value; --strength takes
// one (T) only for verify and choose.  Throws UsageError for an unknown option, an
// option given twice, a missing or malformed value, and a seed set the
// four-seed generator would refuse (each seed 1 ... 168, not all 1).
Options parseOptions(int argc, char **argv);

// Throws UsageError "<command> takes no <option>." for the first option
// given that the command does not take.
void checkCommandOptions(const Options &options);

// Whether a positional argument is a level list (it holds ',' or '^').
bool isLevelList(const std::string &text);
// The factor levels of a list such as "2,3,3,3" or "2^1,3^7" (s^e: e
// factors at s levels), in order.  Throws UsageError for a malformed list,
// a level below 2 or above the int range, an exponent below 1, or more than
// 16777216 factors.
std::vector<int> parseLevels(const std::string &text);

// The name of a construction's extra integer in capitals (LAMBDA, STR, AKN,
// N); empty for a family without one.
std::string int1Name(const oalib::registry::Family &family);
// The arguments of a construction's command: its int1 in capitals, then Q
// unless its levels are fixed, then [NCOL].
std::string familyArguments(const oalib::registry::Family &family);

// The usage lines, one per command, shown with every argument error.
std::string usageLines();
// The full help: the usage lines, every construction of the registry with
// its arguments, shape and reference, and every option.
std::string helpText();

} // namespace oagen

#endif
