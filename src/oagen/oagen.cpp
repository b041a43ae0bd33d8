// oagen: builds, randomizes and verifies orthogonal arrays from the command
// line.  The design goes to standard output as CSV, one run per line; every
// console message of the library (warnings, reports) goes to standard error.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "oalib.h"

namespace {

void toStandardError(const char *text) { std::fputs(text, stderr); }

std::string upper(std::string word) {
  for (char &c : word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// The arguments of a construction's command: its int1, then Q unless its
// levels are fixed.
std::string arguments(const oalib::registry::Family &family) {
  std::string words;
  if (family.int1)
    words += upper(family.int1) + " ";
  if (family.fixedLevels == 0)
    words += "Q ";
  return words + "[NCOL]";
}

std::string usageText() {
  std::string text = "usage: oagen <construction> [options]\n"
                     "       oagen choose K Q [T] [--max-runs N]\n"
                     "       oagen design K Q [T] [options]\n"
                     "       oagen verify Q FILE [--agree] [--triple]\n"
                     "\n"
                     "constructions (NCOL 0 or 1, or left out, gives every column):\n";
  for (const oalib::registry::Family &family : oalib::registry::families()) {
    std::string command = std::string(family.name) + " " + arguments(family);
    command.resize(std::max<std::size_t>(command.size() + 1, 28), ' ');
    text += "  " + command + family.shape + ", " + family.admissible + "\n";
    text += std::string("  ") + std::string(28, ' ') + family.description + "\n";
  }
  text += "\n"
          "choose lists every construction that gives K factors at Q levels with\n"
          "strength T (2 when left out): its extra integer, its runs and its most\n"
          "columns, fewest runs first; at equal runs the higher strength, then the\n"
          "order above (Rao-Hamming before Bose-Bush with lambda when Q is not a\n"
          "prime).  --max-runs N keeps those of at most N runs.  design builds the\n"
          "first of them with exactly K columns.\n"
          "\n"
          "options:\n"
          "  --seed S1,S2,S3,S4   relabel the symbols of each column from the four-seed\n"
          "                       generator before printing\n"
          "  --strength           report the strength of the design on standard error\n"
          "  --agree              report the largest agreement of two runs\n"
          "  --triple             report the column triples that repeat a combination\n"
          "\n"
          "verify reads FILE (- for standard input), a CSV of integers, one run per\n"
          "line, and reports its strength over Q symbols.\n";
  return text;
}

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int parseInt(const std::string &text, const char *what) {
  errno = 0;
  char *end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    throw UsageError(std::string(what) + " must be an integer within the int range; had '" + text + "'.");
  return static_cast<int>(value);
}

struct Options {
  bool strength = false;
  bool agree = false;
  bool triple = false;
  bool seeded = false;
  int seeds[4] = {0, 0, 0, 0};
  int maxRuns = INT_MAX;
  bool limited = false;
  std::vector<std::string> positional;
};

Options parseOptions(int argc, char **argv, int first) {
  Options options;
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--strength")
      options.strength = true;
    else if (arg == "--agree")
      options.agree = true;
    else if (arg == "--triple")
      options.triple = true;
    else if (arg == "--max-runs") {
      if (i + 1 >= argc)
        throw UsageError("--max-runs needs a number of runs N.");
      options.maxRuns = parseInt(argv[++i], "N");
      options.limited = true;
    } else if (arg == "--seed") {
      if (i + 1 >= argc)
        throw UsageError("--seed needs four seeds S1,S2,S3,S4.");
      std::stringstream list(argv[++i]);
      std::string piece;
      int count = 0;
      while (std::getline(list, piece, ',')) {
        if (count == 4)
          throw UsageError("--seed needs exactly four seeds S1,S2,S3,S4.");
        options.seeds[count++] = parseInt(piece, "a seed");
      }
      if (count != 4)
        throw UsageError("--seed needs exactly four seeds S1,S2,S3,S4.");
      options.seeded = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-')
      throw UsageError("unknown option " + arg + ".");
    else
      options.positional.push_back(arg);
  }
  return options;
}

void writeCsv(const oalib::matrix<int> &A) {
  std::string out;
  const std::uint64_t rows = A.getRows(), cols = A.getCols();
  out.reserve(1 << 20);
  char digits[16];
  for (std::uint64_t i = 0; i < rows; ++i) {
    const int *row = A.row(i);
    for (std::uint64_t j = 0; j < cols; ++j) {
      if (j > 0)
        out.push_back(',');
      const int length = std::snprintf(digits, sizeof digits, "%d", row[j]);
      out.append(digits, static_cast<std::size_t>(length));
    }
    out.push_back('\n');
    if (out.size() > (1 << 20) - 4096) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void reports(oalib::COrthogonalArray &oa, const Options &options) {
  if (options.strength) {
    int str = -1;
    oalib::oastrength::OA_strength(oa.getq(), oa.getA(), &str, 2);
  }
  if (options.agree)
    oa.oaagree(true);
  if (options.triple)
    oa.oatriple(true);
}

// Reads a CSV of integers, one run per line; refuses ragged rows, values
// that are not integers and an empty input, naming the line.
oalib::matrix<int> readCsv(std::istream &in) {
  std::vector<int> values;
  std::uint64_t cols = 0, rows = 0;
  std::string line;
  long lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos)
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": empty line.");
    std::uint64_t count = 0;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) {
      const std::size_t start = field.find_first_not_of(" \t");
      const std::size_t stop = field.find_last_not_of(" \t");
      const std::string trimmed = start == std::string::npos ? "" : field.substr(start, stop - start + 1);
      errno = 0;
      char *end = nullptr;
      const long value = std::strtol(trimmed.c_str(), &end, 10);
      if (trimmed.empty() || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": '" + trimmed +
                                 "' is not an integer.");
      values.push_back(static_cast<int>(value));
      ++count;
    }
    if (line.back() == ',')
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": '' is not an integer.");
    if (rows == 0)
      cols = count;
    else if (count != cols)
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + std::to_string(count) +
                               " values where the first line has " + std::to_string(cols) + ".");
    ++rows;
  }
  if (rows == 0)
    throw std::runtime_error("the input holds no rows.");
  oalib::matrix<int> A(rows, cols);
  for (std::uint64_t i = 0; i < rows * cols; ++i)
    A.data()[i] = values[static_cast<std::size_t>(i)];
  return A;
}

int verify(const Options &options) {
  if (options.limited)
    throw UsageError("--max-runs belongs to choose.");
  if (options.positional.size() != 3)
    throw UsageError("verify needs Q and FILE.");
  const int q = parseInt(options.positional[1], "Q");
  const std::string &file = options.positional[2];
  oalib::matrix<int> A;
  if (file == "-")
    A = readCsv(std::cin);
  else {
    std::ifstream in(file);
    if (!in)
      throw std::runtime_error("cannot open " + file + ".");
    A = readCsv(in);
  }
  oalib::COrthogonalArray oa;
  oa.setDesign(A, q);
  Options verifyOptions = options;
  verifyOptions.strength = true;
  reports(oa, verifyOptions);
  return 0;
}

int construct(const Options &options) {
  if (options.limited)
    throw UsageError("--max-runs belongs to choose.");
  const std::vector<std::string> &args = options.positional;
  const std::string &name = args[0];
  const oalib::registry::Family *family = oalib::registry::find(name);
  if (!family)
    throw UsageError("unknown construction " + name + ".");
  const std::size_t needed = 1 + (family->int1 ? 1 : 0) + (family->fixedLevels == 0 ? 1 : 0);
  if (args.size() < needed || args.size() > needed + 1)
    throw UsageError(name + " needs " + arguments(*family) + ".");
  const int int1 = family->int1 ? parseInt(args[1], upper(family->int1).c_str()) : 0;
  const int q = family->fixedLevels != 0 ? family->fixedLevels : parseInt(args[needed - 1], "Q");
  const int ncol = args.size() > needed ? parseInt(args[needed], "NCOL") : 0;

  oalib::COrthogonalArray oa;
  int n = 0;
  oa.build(*family, int1, q, ncol, &n);
  if (options.seeded)
    oa.oarand(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]);
  writeCsv(oa.getA());
  reports(oa, options);
  return 0;
}

struct Selection {
  int k, q, t;
};

Selection parseSelection(const Options &options) {
  const std::vector<std::string> &args = options.positional;
  if (args.size() < 3 || args.size() > 4)
    throw UsageError(args[0] + " needs K Q [T].");
  return {parseInt(args[1], "K"), parseInt(args[2], "Q"), args.size() > 3 ? parseInt(args[3], "T") : 2};
}

int choose(const Options &options) {
  if (options.strength || options.agree || options.triple || options.seeded)
    throw UsageError("choose takes no options but --max-runs.");
  const Selection s = parseSelection(options);
  std::string reason;
  const std::vector<oalib::select::Candidate> list =
      oalib::select::candidates(s.k, s.q, s.t, &reason, options.maxRuns);
  if (list.empty())
    throw std::runtime_error(reason);
  std::printf("%-12s %-16s %11s %11s\n", "construction", "extra", "runs", "columns");
  for (const oalib::select::Candidate &c : list) {
    const std::string extra = oalib::registry::int1Text(*oalib::registry::find(c.construction), c.int1);
    std::printf("%-12s %-16s %11d %11d\n", c.construction.c_str(), extra.c_str(), c.runs, c.maxColumns);
  }
  return 0;
}

int design(const Options &options) {
  if (options.limited)
    throw UsageError("--max-runs belongs to choose.");
  const Selection s = parseSelection(options);
  oalib::COrthogonalArray oa;
  oalib::select::buildDesign(oa, s.k, s.q, s.t);
  if (options.seeded)
    oa.oarand(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]);
  writeCsv(oa.getA());
  reports(oa, options);
  return 0;
}

void printError(const char *text) {
  std::fputs(text, stderr);
  const std::size_t length = std::strlen(text);
  if (length == 0 || text[length - 1] != '\n')
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char **argv) {
  oalib::setConsoleSink(toStandardError);
  try {
    if (argc < 2)
      throw UsageError("a construction or verify is needed.");
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
      std::fputs(usageText().c_str(), stdout);
      return 0;
    }
    const Options options = parseOptions(argc, argv, 1);
    if (options.positional.empty())
      throw UsageError("a construction or verify is needed.");
    if (options.positional[0] == "verify")
      return verify(options);
    if (options.positional[0] == "choose")
      return choose(options);
    if (options.positional[0] == "design")
      return design(options);
    return construct(options);
  } catch (const UsageError &e) {
    std::fprintf(stderr, "oagen: %s\n%s", e.what(), usageText().c_str());
    return 1;
  } catch (const std::exception &e) {
    printError(e.what());
    return 1;
  } catch (...) {
    printError("oagen: unknown failure");
    return 1;
  }
}
