#include "oagen/args.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "oagen/output.h"
#include "random/runif.h"

namespace oagen {

namespace {

// Whether text is an integer within the int range (then *value holds it).
bool asInt(const std::string &text, int *value) {
  errno = 0;
  char *end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
    return false;
  *value = static_cast<int>(parsed);
  return true;
}

std::vector<std::string> splitList(const std::string &text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ',')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

void readSeeds(const std::string &text, Options &options) {
  const std::string refusal = "--seed needs four integers S1,S2,S3,S4, each between 1 and 168, not all 1; had '" +
                              printable(text) + "'.";
  const std::vector<std::string> pieces = splitList(text);
  if (pieces.size() != 4)
    throw UsageError(refusal);
  for (int i = 0; i < 4; ++i)
    if (!asInt(pieces[i], &options.seeds[i]))
      throw UsageError(refusal);
  if (oalib::RUnif::seedok(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]) != 1)
    throw UsageError(refusal);
  options.seeded = true;
}

char readSeparator(const std::string &text) {
  if (text == "," || text == "comma")
    return ',';
  if (text == ";" || text == "semicolon")
    return ';';
  if (text == "\t" || text == "tab")
    return '\t';
  throw UsageError("--sep takes ',' (comma), ';' (semicolon) or a tab (tab); had '" + printable(text) + "'.");
}

void readNames(const std::string &text, Options &options) {
  options.names = splitList(text);
  for (std::size_t j = 0; j < options.names.size(); ++j) {
    if (options.names[j].empty())
      throw UsageError("--names: name " + std::to_string(j + 1) + " is empty.");
    if (std::find(options.names.begin(), options.names.begin() + j, options.names[j]) != options.names.begin() + j)
      throw UsageError("--names: '" + printable(options.names[j]) + "' is given twice.");
  }
  options.header = true;
}

int readThreads(const std::string &text) {
  int n = 0;
  if (!asInt(text, &n) || n < 1 || n > 1024)
    throw UsageError("--threads takes a number of threads from 1 to 1024; had '" + printable(text) + "'.");
  return n;
}

// The options: their names and the word for their value (nullptr: a flag).
struct KnownOption {
  const char *name;
  const char *value;
};
const KnownOption known[] = {{"--strength", nullptr}, {"--agree", nullptr},       {"--triple", nullptr},
                             {"--header", nullptr},   {"--seed", "S1,S2,S3,S4"}, {"--max-runs", "N"},
                             {"--sep", "S"},          {"--names", "A,B,..."},    {"--threads", "N"},
                             {"--levels", "L"},       {"--gwlp", nullptr},       {"--runs", "N"},
                             {"--aberration", "least|none"}};

} // namespace

int parseInt(const std::string &text, const std::string &what) {
  int value = 0;
  if (!asInt(text, &value))
    throw UsageError(what + " must be an integer within the int range; had '" + printable(text) + "'.");
  return value;
}

Options parseOptions(int argc, char **argv) {
  Options options;
  options.command = argv[1];
  const bool strengthValue = options.command == "verify" || options.command == "choose";
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      options.positional.push_back(arg);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const KnownOption *option = std::find_if(std::begin(known), std::end(known),
                                             [&name](const KnownOption &o) { return name == o.name; });
    if (option == std::end(known))
      throw UsageError("unknown option " + printable(name) + ".");
    if (std::find(options.given.begin(), options.given.end(), name) != options.given.end())
      throw UsageError(name + " is given twice.");
    options.given.push_back(name);
    const char *valueWord = name == "--strength" && strengthValue ? "T" : option->value;
    std::string value;
    if (valueWord == nullptr) {
      if (equals != std::string::npos)
        throw UsageError(name + " takes no value.");
    } else if (equals != std::string::npos)
      value = arg.substr(equals + 1);
    else if (i + 1 < argc)
      value = argv[++i];
    else
      throw UsageError(name + " needs " + valueWord + ".");

    if (name == "--strength") {
      options.strengthReport = true;
      if (strengthValue) {
        options.strength = parseInt(value, "T");
        if (options.strength < 0)
          throw UsageError("T must be 0 or more; had " + value + ".");
      }
    } else if (name == "--agree")
      options.agree = true;
    else if (name == "--triple")
      options.triple = true;
    else if (name == "--gwlp")
      options.gwlp = true;
    else if (name == "--header")
      options.header = true;
    else if (name == "--seed")
      readSeeds(value, options);
    else if (name == "--max-runs")
      options.maxRuns = parseInt(value, "N");
    else if (name == "--runs") {
      options.runs = parseInt(value, "N");
      if (options.runs < 1)
        throw UsageError("--runs takes a run count of at least 1; had " + value + ".");
    } else if (name == "--aberration") {
      if (value != "least" && value != "none")
        throw UsageError("--aberration takes least or none; had '" + printable(value) + "'.");
      options.leastAberration = value == "least";
    }
    else if (name == "--sep")
      options.sep = readSeparator(value);
    else if (name == "--threads")
      options.threads = readThreads(value);
    else if (name == "--levels")
      options.levels = parseLevels(value);
    else
      readNames(value, options);
  }
  return options;
}

void allowOnly(const Options &options, std::initializer_list<const char *> allowed) {
  for (const std::string &name : options.given)
    if (std::none_of(allowed.begin(), allowed.end(), [&name](const char *a) { return name == a; }))
      throw UsageError(printable(options.command) + " takes no " + name + ".");
}

bool isLevelList(const std::string &text) { return text.find_first_of(",^") != std::string::npos; }

std::vector<int> parseLevels(const std::string &text) {
  const std::string malformed = "a level list is levels s or groups s^e (e factors at s levels) separated by "
                                "commas, each s at least 2 and e at least 1, such as 2,3,3 or 2^1,3^7; had '" +
                                printable(text) + "'.";
  const std::size_t most = std::size_t(1) << 24;
  std::vector<int> levels;
  for (const std::string &piece : splitList(text)) {
    const std::size_t caret = piece.find('^');
    int s = 0, e = 1;
    if (!asInt(piece.substr(0, caret), &s) || s < 2 ||
        (caret != std::string::npos && (!asInt(piece.substr(caret + 1), &e) || e < 1)))
      throw UsageError(malformed);
    if (static_cast<std::size_t>(e) > most - levels.size())
      throw UsageError("a level list holds at most 16777216 factors.");
    levels.insert(levels.end(), static_cast<std::size_t>(e), s);
  }
  return levels;
}

std::string int1Name(const oalib::registry::Family &family) {
  std::string word = family.int1 ? family.int1 : "";
  for (char &c : word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

std::string familyArguments(const oalib::registry::Family &family) {
  std::string words;
  if (family.int1)
    words += int1Name(family) + " ";
  if (family.fixedLevels == 0)
    words += "Q ";
  return words + "[NCOL]";
}

std::string usageLines() {
  return "usage: oagen <construction> [INT1] [Q] [NCOL] [design options]\n"
         "       oagen choose K Q [T] [--max-runs N] [--runs N]\n"
         "       oagen choose L [T | --strength T] [--max-runs N] [--runs N] [--aberration A]\n"
         "       oagen design K Q [T] [design options]\n"
         "       oagen design L [T] [design options]\n"
         "       oagen verify Q FILE [--gwlp] [verify options]\n"
         "       oagen verify FILE [--levels L] [verify options]\n"
         "       oagen --help | --version\n";
}

std::string helpText() {
  std::string text = usageLines() + "\n"
                                    "constructions (NCOL 0 or 1, or left out, gives every column):\n";
  for (const oalib::registry::Family &family : oalib::registry::families()) {
    std::string command = std::string(family.name) + " " + familyArguments(family);
    command.resize(std::max<std::size_t>(command.size() + 1, 28), ' ');
    text += "  " + command + family.shape + ", " + family.admissible + "\n";
    text += std::string("  ") + std::string(28, ' ') + family.description + "\n";
  }
  text += "\n"
          "choose K Q lists every construction that gives K factors at Q levels with\n"
          "strength T (2 when left out): its extra integer, its runs and its most\n"
          "columns, fewest runs first; at equal runs the higher strength, then the\n"
          "order above (Rao-Hamming before Bose-Bush with lambda when Q is not a\n"
          "prime).  --max-runs N keeps those of at most N runs; --runs N those whose\n"
          "runs divide N, with the copies that make N.  design K Q builds, of the\n"
          "constructions with the fewest runs (or N), the K columns of least\n"
          "aberration (the smallest A3, then A4, A5 of the generalized word-length\n"
          "pattern); --aberration none builds the first construction with its first\n"
          "K columns.  Where the plan for the level list Q^K has fewer runs, or no\n"
          "construction answers (Q no prime power), choose K Q prints that plan, as\n"
          "choose Q^K does, and design K Q builds it.\n"
          "\n"
          "A level list L names the levels of each factor, such as 2,3,3,3 or with\n"
          "exponents 2^1,3^7 (seven factors at 3 levels).  choose L prints the plan\n"
          "with the fewest runs for L at strength T (2 when left out): the array,\n"
          "the base it starts from and each method applied, and the columns of\n"
          "least aberration in it or in a wider array of as many runs (\"columns:\n"
          "least aberration A3 = ..., A4 = ... (exact)\": no columns of the arrays\n"
          "tried have a smaller pattern, or \"(best found)\" when the search stopped\n"
          "at its budget); design L builds it, verified by the\n"
          "mixed-level count, its columns in the order of L.  --runs N asks for\n"
          "exactly N runs (a wider array, a full factorial, a regular fraction or\n"
          "replicates; otherwise an error names the nearest run counts that work);\n"
          "--aberration none keeps the first columns of the plan.\n"
          "\n"
          "design options (a construction or design):\n"
          "  --seed S1,S2,S3,S4   relabel the symbols of each column from the four-seed\n"
          "                       generator before printing; each seed 1 ... 168, not\n"
          "                       all 1 (a level list draws each column's own levels)\n"
          "  --header             print a header line V1,V2,... first\n"
          "  --names A,B,...      print a header line with these names (one per column)\n"
          "  --sep S              separate the fields by S: ',' (comma, the default),\n"
          "                       ';' (semicolon) or a tab (tab)\n"
          "  --strength           report the strength of the design on standard error\n"
          "  --agree              report the largest agreement of two runs\n"
          "  --triple             report the column triples that repeat a combination\n"
          "  --threads N          the threads of the strength checks (1 ... 1024;\n"
          "                       every core when left out)\n"
          "  --runs N             (design) exactly N runs, as for choose\n"
          "  --aberration A       (design) least (the default) or none, as for choose\n"
          "\n"
          "verify reads FILE (- for standard input): integers separated by --sep S,\n"
          "one run per line, as R's write.csv writes them (a header line and a\n"
          "column of row names are skipped; quoted fields, CRLF line ends, a UTF-8\n"
          "byte-order mark and blank lines at the end are accepted).  With Q it\n"
          "checks the array over the symbols 0 ... Q-1; without Q over the levels\n"
          "--levels L of its columns, or, when L is left out too, over the levels\n"
          "max + 1 of each column.  It reports the strength on standard error,\n"
          "prints \"strength S\" on standard output (S = -1 when a symbol lies\n"
          "outside its levels), then \"levels L\" for a check without Q, and exits 0\n"
          "when S is at least T, 1 when not.\n"
          "\n"
          "verify options:\n"
          "  --strength T         the strength asked for (2 when left out)\n"
          "  --levels L           the levels of the columns (a level list, no Q)\n"
          "  --gwlp               print \"gwlp A0 A1 ... Ak\", the generalized word-length\n"
          "                       pattern (Xu and Wu 2001), and \"resolution R\", the\n"
          "                       first i > 0 with Ai > 0 (k + 1 when there is none)\n"
          "  --sep S, --agree, --triple, --threads N   as for a design\n"
          "\n"
          "  --help               this text\n"
          "  --version            the version of oagen\n"
          "\n"
          "Exit status: 0 success, 1 a failure (no such design, an unreadable input,\n"
          "an array below the strength asked for, a failed write), 2 an argument\n"
          "error, 130 interrupted (SIGINT).\n";
  return text;
}

} // namespace oagen
