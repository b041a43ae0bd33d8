#include "oagen/csv.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/admission.h"
#include "oagen/output.h"

namespace oagen {

namespace {

// Closes the descriptor it holds, unless it is standard input.
struct Descriptor {
  // A copy would close the same descriptor twice, so readInput makes one object and assigns fd in
  // place.
  int fd;
  ~Descriptor() {
    if (fd != STDIN_FILENO)
      ::close(fd);
  }
};

// Reads errno when called, so it must follow the failed system call before another one changes it.
std::string reason() { return std::strerror(errno); }

} // namespace

std::string readInput(const std::string &path) {
  const bool standardInput = path == "-";
  const std::string shown = standardInput ? "standard input" : printable(path);
  const std::string directory = shown + " is a directory, not a CSV file.";
  // Starts as standard input, which the destructor leaves open, until an opened file takes its
  // place.
  Descriptor input{STDIN_FILENO};
  if (!standardInput) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
      if (errno == ENOENT)
        throw std::runtime_error("cannot open " + shown + ".");
      throw std::runtime_error("cannot open " + shown + ": " + reason() + ".");
    }
    // Needed before open, because opening a directory for reading succeeds and only the read would
    // fail.
    if (S_ISDIR(info.st_mode))
      throw std::runtime_error(directory);
    input.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (input.fd < 0) {
      if (errno == EACCES)
        throw std::runtime_error("cannot read " + shown + ": " + reason() + ".");
      throw std::runtime_error("cannot open " + shown + ": " + reason() + ".");
    }
  }
  struct stat info;
  // Holds for a named FIFO as well as for a pipe on standard input; if fstat fails, the input
  // counts as no pipe.
  const bool pipe = ::fstat(input.fd, &info) == 0 && S_ISFIFO(info.st_mode);
  std::string bytes;
  std::vector<char> block(std::size_t(1) << 20);
  for (;;) {
    const ssize_t got = ::read(input.fd, block.data(), block.size());
    if (got == 0)
      break;
    if (got < 0) {
      // A signal interrupted the read before any data came, so it is simply repeated.
      if (errno == EINTR)
        continue;
      // Standard input skips the stat above, so a directory redirected into it is first noticed
      // here.
      if (errno == EISDIR)
        throw std::runtime_error(directory);
      throw std::runtime_error("cannot read " + shown + ": " + reason() + ".");
    }
    // The text grows by doubling: three times its length covers the old
    // and the new buffer of a growth.
    oalib::admitMemory(oalib::mulBytes(oalib::addBytes(bytes.size(), static_cast<std::uint64_t>(got)), 3),
                       "The input " + shown);
    bytes.append(block.data(), static_cast<std::size_t>(got));
  }
  // An empty regular file is returned as an empty string instead, and parseTable reports that it
  // holds no rows.
  if (bytes.empty() && pipe)
    throw std::runtime_error(shown + " is a pipe that closed without giving any data.");
  return bytes;
}

namespace {

// text comes without the enclosing quotes; quoted is kept because the tests for a header and for
// row names depend on it.
struct Field {
  std::string text;
  bool quoted;
};

std::string where(long line) { return "line " + std::to_string(line) + ": "; }

// from_chars takes no leading blank and no '+', and reports a value outside int through ec. "3.0"
// stops at the point, so ptr != last refuses it.
bool integer(const std::string &text, int *value) {
  const char *first = text.data(), *last = first + text.size();
  const std::from_chars_result result = std::from_chars(first, last, *value);
  return !text.empty() && result.ec == std::errc() && result.ptr == last;
}

// The separator itself is never a blank; otherwise the empty fields of a tab-separated line would
// be skipped.
bool isBlank(char c, char sep) { return (c == ' ' && sep != ' ') || (c == '\t' && sep != '\t'); }

// The fields of one line (without its line end) into fields.
void splitFields(const char *p, const char *end, char sep, long line, std::vector<Field> &fields) {
  const auto blank = [sep](char c) { return isBlank(c, sep); };
  fields.clear();
  // Each turn reads one field and returns only at the end of the line, so "1,2," gives three
  // fields, the last one empty.
  for (;;) {
    while (p < end && blank(*p))
      ++p;
    Field field{std::string(), false};
    if (p < end && *p == '"') {
      field.quoted = true;
      ++p;
      for (;;) {
        if (p == end)
          throw std::runtime_error(where(line) + "a quoted field has no closing quote.");
        if (*p == '"') {
          // A doubled quote stands for one quote character: "a""b" in quotes reads as a"b.
          if (p + 1 < end && p[1] == '"') {
            field.text += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        field.text += *p++;
      }
      // Kept from before the blanks, so that the message shows everything after the closing quote.
      const char *rest = p;
      while (p < end && blank(*p))
        ++p;
      if (p < end && *p != sep) {
        const char *stop = p;
        while (stop < end && *stop != sep)
          ++stop;
        throw std::runtime_error(where(line) + "'" + printable(std::string(rest, stop)) +
                                 "' follows a closing quote.");
      }
    } else {
      const char *start = p;
      while (p < end && *p != sep)
        ++p;
      const char *stop = p;
      // Blanks around an unquoted field are dropped; those inside quotes stay.
      while (stop > start && blank(stop[-1]))
        --stop;
      field.text.assign(start, stop);
    }
    fields.push_back(std::move(field));
    if (p == end)
      return;
    ++p; // the separator
  }
}


bool blankLine(const char *p, const char *end) {
  for (; p < end; ++p)
    if (*p != ' ' && *p != '\t')
      return false;
  return true;
}

// A line whose fields are separated by runs of spaces and tabs (as
// write.table's default writes them, and read.table reads them), with one
// space between fields and none around them; quoted text stays as it is.
std::string spacesToSeparators(const char *p, const char *end) {
  std::string line;
  bool quoted = false, pending = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (!quoted && (c == ' ' || c == '\t')) {
      // A run of blanks at the start sets nothing, and one at the end is never written, so "  1 \t
      // 2 " becomes "1 2".
      pending = !line.empty();
      continue;
    }
    if (pending)
      line += ' ';
    pending = false;
    // A doubled quote switches twice, which leaves the state as it was.
    if (c == '"')
      quoted = !quoted;
    line += c;
  }
  return line;
}

// The header test: no unquoted integer and some field that is no integer.
bool isHeader(const std::vector<Field> &fields) {
  bool word = false;
  int value = 0;
  for (const Field &field : fields) {
    const bool number = integer(field.text, &value);
    if (number && !field.quoted)
      return false;
    word = word || !number;
  }
  return word;
}

} // namespace

oalib::matrix<int> parseTable(const std::string &text, char sep) {
  const char *p = text.data(), *end = p + text.size();
  // Skips a UTF-8 byte-order mark, which would otherwise become part of the first field.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    p += 3;
  // At most one value per separator or line end (row names and a header
  // take some): the values and the matrix they fill, beside the text,
  // admitted before either is allocated.
  const std::uint64_t most = 1 + static_cast<std::uint64_t>(std::count(p, end, sep)) +
                             static_cast<std::uint64_t>(std::count(p, end, '\n'));
  oalib::admitMemory(oalib::addBytes(text.size(), oalib::intBytes(most, 2)), "The array read");
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(most));
  std::vector<Field> fields;
  std::string spaced;
  std::uint64_t rows = 0, cols = 0;
  // blankSince is the line number of the first blank line, 0 while there is none. It becomes an
  // error only when a line with content follows, so blank lines at the end pass.
  long line = 0, blankSince = 0;
  std::size_t headerFields = 0; // 0: no header
  std::size_t rowFields = 0;    // the fields of every row, row names included
  long firstRow = 0;
  bool rowNames = false;
  while (p < end) {
    const char *stop = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char *next = stop ? stop + 1 : end;
    if (!stop)
      stop = end;
    // Drops the carriage return of a CRLF line end.
    if (stop > p && stop[-1] == '\r')
      --stop;
    ++line;
    const char *start = p;
    p = next;
    if (blankLine(start, stop)) {
      if (blankSince == 0)
        blankSince = line;
      continue;
    }
    if (blankSince != 0)
      throw std::runtime_error(where(blankSince) + "empty line.");
    if (sep == ' ') {
      spaced = spacesToSeparators(start, stop);
      splitFields(spaced.data(), spaced.data() + spaced.size(), sep, line, fields);
    } else
      splitFields(start, stop, sep, line, fields);
    if (line == 1 && isHeader(fields)) {
      headerFields = fields.size();
      // write.csv leaves the header field above the row names empty.
      rowNames = fields.size() > 1 && fields[0].text.empty();
      continue;
    }
    // The first row fixes the width for all others. write.table gives the header one field less
    // than the rows: a header of 2 names over a row of 3 fields, the first quoted, means row
    // names, so rowFields is 3 and cols is 2.
    if (rows == 0) {
      firstRow = line;
      rowFields = headerFields;
      if (headerFields == 0)
        rowFields = fields.size();
      else if (!rowNames && fields.size() == headerFields + 1 && fields[0].quoted) {
        rowNames = true;
        rowFields = headerFields + 1;
      }
      cols = rowFields - (rowNames ? 1 : 0);
    }
    // Every field is read before the count is checked: a line that ends in
    // a separator shows its empty last field.
    for (std::size_t j = rowNames ? 1 : 0; j < fields.size(); ++j) {
      int value = 0;
      if (!integer(fields[j].text, &value))
        throw std::runtime_error(where(line) + "'" + printable(fields[j].text) + "' is not an integer.");
      values.push_back(value);
    }
    if (fields.size() != rowFields) {
      // Only a header can cause a mismatch in the first row, since without one rowFields was just
      // taken from that row.
      if (rows == 0)
        throw std::runtime_error(where(line) + std::to_string(fields.size()) + " values where the header has " +
                                 std::to_string(headerFields) + " fields.");
      throw std::runtime_error(where(line) + std::to_string(fields.size()) + " values where " +
                               (firstRow == 1 ? std::string("the first line") : "line " + std::to_string(firstRow)) +
                               " has " + std::to_string(rowFields) + ".");
    }
    if (++rows > static_cast<std::uint64_t>(INT_MAX))
      throw std::runtime_error("the input holds more than 2147483647 rows.");
  }
  // Also reached when the input holds a header and nothing else.
  if (rows == 0)
    throw std::runtime_error("the input holds no rows.");
  // Every row passed the width check, so values holds exactly rows * cols numbers, row after row.
  oalib::matrix<int> A(rows, cols);
  std::copy(values.begin(), values.end(), A.data());
  return A;
}

bool integerField(const std::string &text) {
  int value = 0;
  return integer(text, &value);
}

// Drops blanks as splitFields does around an unquoted field; a text of blanks alone gives an empty
// string.
std::string trimBlanks(const std::string &text, char sep) {
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first], sep))
    ++first;
  while (last > first && isBlank(text[last - 1], sep))
    --last;
  return text.substr(first, last - first);
}

} // namespace oagen
