/*
 * Turns argv into an Options record and builds the usage and help texts. One table, optionTable,
 * drives both: parseOptions looks up each "--name" there, asks valueWord whether the current
 * command gives it a value, and calls the row's handler, which checks the value and stores it;
 * optionHelp prints the help lines of the same rows. parseOptions accepts an option that the
 * command does not take but records it in options.given, from which checkCommandOptions, called
 * afterwards, refuses it. Bad input leaves as a UsageError.
 */
#include "oagen/args.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "oagen/csv.h"
#include "oagen/output.h"
#include "random/runif.h"

namespace oagen {

namespace {

// Whether text is an integer within the int range (then *value holds it);
// white space before and after it is dropped alike.
bool asInt(const std::string &text, int *value) {
  // The cast matters: std::isspace is undefined for a negative char, which a byte above 127 can
  // be.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t first = 0, last = text.size();
  while (first < last && space(text[first]))
    ++first;
  while (last > first && space(text[last - 1]))
    --last;
  const std::string digits = text.substr(first, last - first);
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise refuse a good number.
  errno = 0;
  char *end = nullptr;
  const long parsed = std::strtol(digits.c_str(), &end, 10);
  // Empty digits need their own test, since strtol gives 0 for them with end at the terminator.
  // For "12x" end stops at the x. The INT_MIN and INT_MAX tests matter where long is wider than
  // int. On refusal *value keeps what it held.
  if (digits.empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
    return false;
  *value = static_cast<int>(parsed);
  return true;
}

// n commas give n + 1 pieces, empty ones included: "2,,3" gives "2", "" and "3", and an empty text
// gives one empty piece. The readers can therefore refuse a stray comma instead of losing it.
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

// The seeds are stored as they are read, but seeded is set only after all four have passed, so a
// set flag means the generator accepts them.
void readSeeds(const std::string &text, Options &options) {
  const std::string refusal = "--seed needs four integers S1,S2,S3,S4, each between 1 and 168, not all 1; had '" +
                              printable(text) + "'.";
  const std::vector<std::string> pieces = splitList(text);
  if (pieces.size() != 4)
    throw UsageError(refusal);
  for (int i = 0; i < 4; ++i)
    if (!asInt(pieces[i], &options.seeds[i]))
      throw UsageError(refusal);
  // asInt has checked the int range only; the limits 1 to 168 and the case of all 1 are left to
  // the generator's own test.
  if (oalib::RUnif::seedok(options.seeds[0], options.seeds[1], options.seeds[2], options.seeds[3]) != 1)
    throw UsageError(refusal);
  options.seeded = true;
}

// The whole text has to match, so an empty value or ";;" is refused. The words stand for
// characters that a shell would mostly need quoted.
char readSeparator(const std::string &text) {
  if (text == "," || text == "comma")
    return ',';
  if (text == ";" || text == "semicolon")
    return ';';
  if (text == "\t" || text == "tab")
    return '\t';
  if (text == " " || text == "space")
    return ' ';
  throw UsageError("--sep takes ',' (comma), ';' (semicolon), a tab (tab) or a space (space); had '" +
                   printable(text) + "'.");
}

// The names of the header line, each one that verify reads back as a
// header: none empty or twice, none with a line break, and not all integers
// (a name that is an integer is written quoted, which keeps a header with
// some other name a header).
void readNames(const std::string &text, Options &options) {
  options.names = splitList(text);
  for (std::size_t j = 0; j < options.names.size(); ++j) {
    // An empty first name would also make parseTable take the first column for row names.
    if (options.names[j].empty())
      throw UsageError("--names: name " + std::to_string(j + 1) + " is empty.");
    if (options.names[j].find_first_of("\r\n") != std::string::npos)
      throw UsageError("--names: name " + std::to_string(j + 1) + " holds a line break, which a header line cannot hold.");
    // Searches only the names before j; find returns the end of that range, names.begin() + j,
    // when none of them is equal.
    if (std::find(options.names.begin(), options.names.begin() + j, options.names[j]) != options.names.begin() + j)
      throw UsageError("--names: '" + printable(options.names[j]) + "' is given twice.");
  }
  // integerField applies the rule by which parseTable tells a header from a run, so both agree on
  // odd cases: "+5" is no integer for either. "1,2,x" passes because of x.
  if (std::all_of(options.names.begin(), options.names.end(), integerField))
    throw UsageError("--names: every name is an integer, so the header would read as a run; "
                     "give at least one name that is no integer.");
  options.header = true;
}

// 0 is refused although Options::threads uses it for one thread per core; that choice is made by
// leaving the option out.
int readThreads(const std::string &text) {
  int n = 0;
  if (!asInt(text, &n) || n < 1 || n > 1024)
    throw UsageError("--threads takes a number of threads from 1 to 1024; had '" + printable(text) + "'.");
  return n;
}

// The commands an option belongs to.
enum Commands : unsigned {
  // Each command is one bit, so that a table row can join several with | and a test for one is a
  // single &.
  Construction = 1, // a construction of the registry (any command not below)
  Choose = 2,
  Design = 4,
  Verify = 8,
};

// An unknown word also comes out as Construction: nothing here looks it up in the registry.
unsigned commandOf(const std::string &command) {
  if (command == "choose")
    return Choose;
  if (command == "design")
    return Design;
  if (command == "verify")
    return Verify;
  return Construction;
}

// One option of oagen: its name; the word for its value (nullptr: a flag)
// and the commands for which it takes that value (a flag for the others);
// the commands that take it; its help lines among the design options and
// among the verify options (nullptr: none; several lines separated by '\n');
// and what it sets, given its value ("" for a flag).
struct OptionSpec {
  // Written with its dashes and compared whole with the text before '=', so an abbreviation does
  // not match.
  const char *name;
  const char *value;
  // ~0u stands for every command. A command outside this set but inside commands uses the option
  // as a flag, as design does with --strength.
  unsigned valueCommands;
  unsigned commands;
  const char *designHelp;
  const char *verifyHelp;
  // A plain function pointer: the lambdas below capture nothing, and what they need to know, such
  // as the command, they read from options.
  void (*handle)(const std::string &value, Options &options);
  // Last and with a default, so a row may leave it out. The --aberration row sets it: the help
  // shows "--aberration A", while the message for a missing value still says "least|none".
  const char *helpValue = nullptr; // the word for the value in the help, when not value
};

// The order of the rows is the order of the help lines. A row with neither help text, such as
// --max-runs, is not printed by optionHelp; helpText describes that one in its paragraph on
// choose.
const OptionSpec optionTable[] = {
    {"--seed", "S1,S2,S3,S4", ~0u, Construction | Design,
     "relabel the symbols of each column from the four-seed\n"
     "generator before printing; each seed 1 ... 168, not\n"
     "all 1 (a level list draws each column's own levels)",
     nullptr, [](const std::string &value, Options &options) { readSeeds(value, options); }},
    {"--header", nullptr, 0, Construction | Design, "print a header line V1,V2,... first", nullptr,
     [](const std::string &, Options &options) { options.header = true; }},
    {"--names", "A,B,...", ~0u, Construction | Design, "print a header line with these names (one per column)",
     nullptr, [](const std::string &value, Options &options) { readNames(value, options); }},
    {"--sep", "S", ~0u, Construction | Design | Verify,
     "separate the fields by S: ',' (comma, the default),\n"
     "';' (semicolon), a tab (tab) or a space (space; verify\n"
     "reads any run of spaces and tabs as one, as write.table\n"
     "writes and read.table reads them)",
     nullptr, [](const std::string &value, Options &options) { options.sep = readSeparator(value); }},
    {"--strength", "T", Choose | Verify, Construction | Choose | Design | Verify,
     "report the strength of the design on standard error", "the strength asked for (2 when left out)",
     [](const std::string &value, Options &options) {
       // Set for every command, also for verify and choose, where a value follows.
       options.strengthReport = true;
       // These must stay the same commands as valueCommands in this row: for the others the value
       // is "", which parseInt would refuse.
       if (commandOf(options.command) & (Choose | Verify)) {
         options.strength = parseInt(value, "T");
         if (options.strength < 0)
           throw UsageError("T must be 0 or more; had " + value + ".");
       }
     }},
    {"--agree", nullptr, 0, Construction | Design | Verify, "report the largest agreement of two runs", nullptr,
     [](const std::string &, Options &options) { options.agree = true; }},
    {"--triple", nullptr, 0, Construction | Design | Verify, "report the column triples that repeat a combination",
     nullptr, [](const std::string &, Options &options) { options.triple = true; }},
    {"--threads", "N", ~0u, Construction | Design | Verify,
     "the threads of the strength checks (1 ... 1024;\n"
     "every core when left out)",
     nullptr, [](const std::string &value, Options &options) { options.threads = readThreads(value); }},
    {"--runs", "N", ~0u, Choose | Design, "(design) exactly N runs, as for choose", nullptr,
     [](const std::string &value, Options &options) {
       options.runs = parseInt(value, "N");
       // 0 is the default in Options and means the fewest runs, so it cannot be asked for as a
       // count.
       if (options.runs < 1)
         throw UsageError("--runs takes a run count of at least 1; had " + value + ".");
     }},
    {"--aberration", "least|none", ~0u, Choose | Design, "(design) least (the default) or none, as for choose",
     nullptr,
     [](const std::string &value, Options &options) {
       if (value != "least" && value != "none")
         throw UsageError("--aberration takes least or none; had '" + printable(value) + "'.");
       options.leastAberration = value == "least";
     },
     "A"},
    {"--levels", "L", ~0u, Verify, nullptr, "the levels of the columns (a level list, no Q)",
     [](const std::string &value, Options &options) { options.levels = parseLevels(value); }},
    {"--gwlp", nullptr, 0, Verify, nullptr,
     "print \"gwlp A0 A1 ... Ak\", the generalized word-length\n"
     "pattern (Xu and Wu 2001), and \"resolution R\", the\n"
     "first i > 0 with Ai > 0 (k + 1 when there is none)",
     [](const std::string &, Options &options) { options.gwlp = true; }},
    {"--max-runs", "N", ~0u, Choose, nullptr, nullptr,
     [](const std::string &value, Options &options) { options.maxRuns = parseInt(value, "N"); }},
};

// The pointer leads into the static table and stays valid for the whole run; nullptr means that no
// row has this name.
const OptionSpec *findOption(const std::string &name) {
  for (const OptionSpec &option : optionTable)
    if (name == option.name)
      return &option;
  return nullptr;
}

// The option's word for its value when command gives it one, else nullptr.
const char *valueWord(const OptionSpec &option, unsigned command) {
  // Parsing and help share this rule, so both treat --strength as "--strength T" for verify and as
  // a bare flag for design.
  return option.value != nullptr && (option.valueCommands & command) ? option.value : nullptr;
}

// "  --name VALUE         help", continued lines aligned under the help.
std::string helpEntry(const std::string &shown, const char *help) {
  // The help starts after 23 characters, the two leading blanks included. "--seed S1,S2,S3,S4"
  // takes 2 + 18 = 20 and gets three blanks. An entry too long for the column still gets one
  // blank, and only its first help line moves right.
  const std::size_t column = 21;
  std::string text = "  " + shown;
  text.resize(std::max(text.size() + 1, column + 2), ' ');
  for (const char *c = help; *c; ++c) {
    text += *c;
    if (*c == '\n')
      text += std::string(column + 2, ' ');
  }
  return text + "\n";
}

// The help lines of the options of section (Design or Verify): those with a
// help line there, then the others of the design options that the section
// takes, "as for a design".
std::string optionHelp(unsigned section) {
  // text collects the entries with help of their own, alike the options that verify shares with
  // the designs. For Verify, alike becomes "--sep S, --agree, --triple, --threads N"; for Design
  // it stays empty.
  std::string text, alike;
  for (const OptionSpec &option : optionTable) {
    const char *help = section == Design ? option.designHelp : option.verifyHelp;
    const char *value = valueWord(option, section);
    // Tested only when the section gives the option a value, so a flag never shows a value word.
    if (value && option.helpValue)
      value = option.helpValue;
    const std::string shown = std::string(option.name) + (value ? std::string(" ") + value : "");
    if (help)
      text += helpEntry(shown, help);
    else if (section != Design && (option.commands & section) && option.designHelp)
      alike += (alike.empty() ? "" : ", ") + shown;
  }
  if (!alike.empty())
    text += "  " + alike + "   as for a design\n";
  return text;
}

} // namespace

// The throwing form of asInt; what opens the message and should name the argument as the usage
// lines do, such as T or N.
int parseInt(const std::string &text, const std::string &what) {
  int value = 0;
  if (!asInt(text, &value))
    throw UsageError(what + " must be an integer within the int range; had '" + printable(text) + "'.");
  return value;
}

// Handlers run in the order of argv, and the first error ends the reading, so no partly filled
// Options reaches the caller. argv[1] is read without a test, hence the need for argc >= 2.
Options parseOptions(int argc, char **argv) {
  Options options;
  // Stored before the loop because the handler of --strength reads options.command.
  options.command = argv[1];
  const unsigned command = commandOf(options.command);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // "-" (standard input for verify), "--" and a negative number such as "-1" count as positional
    // arguments.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
      options.positional.push_back(arg);
      continue;
    }
    // Only the first '=' divides, so "--names=a=b" has the value "a=b". Without one, equals is
    // npos and the substr below returns the whole argument.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionSpec *option = findOption(name);
    if (option == nullptr)
      throw UsageError("unknown option " + printable(name) + ".");
    // The comparison is by name, so "--sep=;" and a later "--sep ," clash whichever way each value
    // is given.
    if (std::find(options.given.begin(), options.given.end(), name) != options.given.end())
      throw UsageError(name + " is given twice.");
    options.given.push_back(name);
    const char *word = valueWord(*option, command);
    std::string value;
    // A flag leaves the next argument alone: in "design 4 3 --strength 2" the 2 becomes
    // positional. An option with a value takes the text after '=', which may be empty, or else the
    // next argument whatever it looks like, and ++i keeps the loop from reading that one again.
    if (word == nullptr) {
      if (equals != std::string::npos)
        throw UsageError(name + " takes no value.");
    } else if (equals != std::string::npos)
      value = arg.substr(equals + 1);
    else if (i + 1 < argc)
      value = argv[++i];
    else
      throw UsageError(name + " needs " + word + ".");
    option->handle(value, options);
  }
  return options;
}

// Goes through the options in the order given, so the message names the first that does not fit.
// findOption cannot return nullptr here, since parseOptions records a name only after finding it.
void checkCommandOptions(const Options &options) {
  const unsigned command = commandOf(options.command);
  for (const std::string &name : options.given)
    if (!(findOption(name)->commands & command))
      throw UsageError(printable(options.command) + " takes no " + name + ".");
}

// A single number such as "3" is not a list and can be read as Q; "3^1" is one.
bool isLevelList(const std::string &text) { return text.find_first_of(",^") != std::string::npos; }

std::vector<int> parseLevels(const std::string &text) {
  const std::string malformed = "a level list is levels s or groups s^e (e factors at s levels) separated by "
                                "commas, each s at least 2 and e at least 1, such as 2,3,3 or 2^1,3^7; had '" +
                                printable(text) + "'.";
  // 2^24 factors, the 16777216 of the message below.
  const std::size_t most = std::size_t(1) << 24;
  std::vector<int> levels;
  for (const std::string &piece : splitList(text)) {
    const std::size_t caret = piece.find('^');
    // e stays 1 for a piece without a caret.
    int s = 0, e = 1;
    // Without a caret substr(0, npos) is the whole piece. asInt drops blanks, so "2 ^ 3" is
    // accepted, while "2^3^4" fails because "3^4" is no integer.
    if (!asInt(piece.substr(0, caret), &s) || s < 2 ||
        (caret != std::string::npos && (!asInt(piece.substr(caret + 1), &e) || e < 1)))
      throw UsageError(malformed);
    // Checked before the insert, so a huge exponent allocates nothing. The subtraction cannot
    // wrap, because levels.size() never passes most.
    if (static_cast<std::size_t>(e) > most - levels.size())
      throw UsageError("a level list holds at most 16777216 factors.");
    // "2^1,3^7" appends one 2 and then seven 3s, giving 8 factors in the order of the list.
    levels.insert(levels.end(), static_cast<std::size_t>(e), s);
  }
  return levels;
}

// int1 is a null pointer for a family without the extra integer, and a std::string must not be
// built from null.
std::string int1Name(const oalib::registry::Family &family) {
  std::string word = family.int1 ? family.int1 : "";
  for (char &c : word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// A fixedLevels of 0 means that the user chooses Q. With an int1 of "lambda" and no fixed levels
// the result is "LAMBDA Q [NCOL]".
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

// Builds the text anew from the registry and optionTable, so a new family or option row shows up
// by itself; the paragraphs in between are fixed text and have to be edited by hand.
std::string helpText() {
  std::string text = usageLines() + "\n"
                                    "constructions (NCOL 0 or 1, or left out, gives every column):\n";
  for (const oalib::registry::Family &family : oalib::registry::families()) {
    std::string command = std::string(family.name) + " " + familyArguments(family);
    // Pads to 28 characters, or by one blank when the command is longer. The template argument is
    // spelled out because a size_t and an int literal would not deduce one type.
    command.resize(std::max<std::size_t>(command.size() + 1, 28), ' ');
    text += "  " + command + family.shape + ", " + family.admissible + "\n";
    // 2 + 28 blanks put the description under the shape in the line above.
    text += std::string("  ") + std::string(28, ' ') + family.description + "\n";
  }
  // Neighbouring literals join before any + is applied, so each + has a std::string from
  // optionHelp on one side.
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
          "design options (a construction or design):\n" +
          optionHelp(Design) +
          "\n"
          "verify reads FILE (- for standard input): integers separated by --sep S,\n"
          "one run per line, as R's write.csv writes them, or write.table with\n"
          "--sep space (a header line and a column of row names are skipped; quoted\n"
          "fields, CRLF line ends, a UTF-8 byte-order mark and blank lines at the\n"
          "end are accepted).  With Q it checks the array over the symbols 0 ...\n"
          "Q-1; without Q over the levels --levels L of its columns, or, when L is\n"
          "left out too, over the levels max + 1 of each column.  It reports the\n"
          "strength on standard error, prints \"strength S\" on standard output\n"
          "(S = -1 when a symbol lies outside its levels), then \"levels L\" for a\n"
          "check without Q, and exits 0 when S is at least T, 1 when not.\n"
          "\n"
          "verify options:\n" +
          optionHelp(Verify) +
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
