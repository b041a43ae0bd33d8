// oagen: builds, randomizes and verifies orthogonal arrays from the command
// line.  The design goes to standard output as CSV, one run per line; every
// console message of the library (warnings, reports) goes to standard error.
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

const char *const usage =
    "usage: oagen <construction> [options]\n"
    "       oagen choose K Q [T]\n"
    "       oagen design K Q [T] [options]\n"
    "       oagen verify Q FILE [--agree] [--triple]\n"
    "\n"
    "constructions (NCOL 0 or 1, or left out, gives every column):\n"
    "  bose Q [NCOL]               OA(q^2, q+1, q, 2)\n"
    "  bush Q [NCOL]               OA(q^3, q+1, q, 3)\n"
    "  busht STR Q [NCOL]          OA(q^str, q+1, q, str)\n"
    "  bosebush Q [NCOL]           OA(2q^2, 2q, q, 2), q a power of 2\n"
    "  bosebushl LAMBDA Q [NCOL]   OA(lambda*q^2, lambda*q, q, 2)\n"
    "  addelkemp Q [NCOL]          OA(2q^2, 2q+1, q, 2)\n"
    "  addelkemp3 Q [NCOL]         OA(2q^3, 2q^2+2q+1, q, 2)\n"
    "  addelkempn AKN Q [NCOL]     OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2)\n"
    "\n"
    "choose lists every construction that gives K factors at Q levels with\n"
    "strength T (2 when left out): its extra integer (lambda, str or akn), its\n"
    "runs and its most columns, fewest runs first.  design builds the first of\n"
    "them with exactly K columns.\n"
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
    else if (arg == "--seed") {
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
  const std::vector<std::string> &args = options.positional;
  const std::string &name = args[0];
  const bool withInt1 = name == "busht" || name == "bosebushl" || name == "addelkempn";
  const bool known = withInt1 || name == "bose" || name == "bush" || name == "bosebush" ||
                     name == "addelkemp" || name == "addelkemp3";
  if (!known)
    throw UsageError("unknown construction " + name + ".");
  const std::size_t needed = withInt1 ? 3 : 2;
  if (args.size() < needed || args.size() > needed + 1)
    throw UsageError(name + (withInt1 ? " needs INT Q [NCOL]." : " needs Q [NCOL]."));
  const int int1 = withInt1 ? parseInt(args[1], name == "busht" ? "STR" : name == "bosebushl" ? "LAMBDA" : "AKN") : 0;
  const int q = parseInt(args[needed - 1], "Q");
  const int ncol = args.size() > needed ? parseInt(args[needed], "NCOL") : 0;

  oalib::COrthogonalArray oa;
  int n = 0;
  if (name == "bose")
    oa.bose(q, ncol, &n);
  else if (name == "bush")
    oa.bush(q, ncol, &n);
  else if (name == "busht")
    oa.busht(int1, q, ncol, &n);
  else if (name == "bosebush")
    oa.bosebush(q, ncol, &n);
  else if (name == "bosebushl")
    oa.bosebushl(int1, q, ncol, &n);
  else if (name == "addelkemp")
    oa.addelkemp(q, ncol, &n);
  else if (name == "addelkemp3")
    oa.addelkemp3(q, ncol, &n);
  else
    oa.addelkempn(int1, q, ncol, &n);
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
    throw UsageError("choose takes no options.");
  const Selection s = parseSelection(options);
  std::string reason;
  const std::vector<oalib::select::Candidate> list = oalib::select::candidates(s.k, s.q, s.t, &reason);
  if (list.empty())
    throw std::runtime_error(reason);
  std::printf("%-12s %-16s %11s %11s\n", "construction", "extra", "runs", "columns");
  for (const oalib::select::Candidate &c : list) {
    const std::string extra = c.construction == "busht"       ? "str=" + std::to_string(c.int1)
                              : c.construction == "bosebushl"  ? "lambda=" + std::to_string(c.int1)
                              : c.construction == "addelkempn" ? "akn=" + std::to_string(c.int1)
                                                               : "-";
    std::printf("%-12s %-16s %11d %11d\n", c.construction.c_str(), extra.c_str(), c.runs, c.maxColumns);
  }
  return 0;
}

int design(const Options &options) {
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
      std::fputs(usage, stdout);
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
    std::fprintf(stderr, "oagen: %s\n%s", e.what(), usage);
    return 1;
  } catch (const std::exception &e) {
    printError(e.what());
    return 1;
  } catch (...) {
    printError("oagen: unknown failure");
    return 1;
  }
}
