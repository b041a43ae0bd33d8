/*
 * Collects the program's CSV, reports and messages in one pending string and hands it to the
 * kernel in large pieces. Text gets there through writeOut or, cell by cell, through writeTable;
 * both then check whether a megabyte has gathered. Whatever is left goes out only in finishOut, so
 * that call must come last, as main does after run returns. printable stands apart and touches no
 * buffer.
 */
#include "oagen/output.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "oagen/csv.h"

namespace oagen {

namespace {

std::string &buffer() {
  static std::string pending;
  return pending;
}

constexpr std::size_t chunk = std::size_t(1) << 20;

// write may accept fewer bytes than offered, so the loop advances by what was taken until nothing
// remains.
void writeAll(const char *data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      throw OutputError(std::string("cannot write to standard output: ") + std::strerror(errno) + ".");
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

void drainWhenFull() {
  std::string &pending = buffer();
  if (pending.size() >= chunk) {
    writeAll(pending.data(), pending.size());
    pending.clear();
  }
}

// A header field: quoted, its quotes doubled, when it holds sep, a quote or
// a line break, or reads as an integer (a quoted integer name keeps the
// header a header for verify).
std::string headerField(const std::string &name, char sep) {
  // The blanks go first because parseTable drops them too: with sep ',' the name " 12 " would read
  // back as the integer 12, so it is quoted.
  if (name.find_first_of(std::string(1, sep) + "\"\r\n") == std::string::npos &&
      !integerField(trimBlanks(name, sep)))
    return name;
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

} // namespace

void writeOut(const std::string &text) {
  buffer() += text;
  drainWhenFull();
}

void finishOut() {
  std::string &pending = buffer();
  writeAll(pending.data(), pending.size());
  pending.clear();
}

void writeTable(const oalib::matrix<int> &A, char sep, const std::vector<std::string> &names) {
  std::string &text = buffer();
  for (std::size_t j = 0; j < names.size(); ++j) {
    if (j > 0)
      text += sep;
    text += headerField(names[j], sep);
  }
  if (!names.empty())
    text += '\n';
  const std::uint64_t rows = A.getRows(), cols = A.getCols();
  char digits[16];
  for (std::uint64_t i = 0; i < rows; ++i) {
    const int *row = A.row(i);
    for (std::uint64_t j = 0; j < cols; ++j) {
      if (j > 0)
        text += sep;
      // The longest int, -2147483648, takes 11 characters and a terminator, so 16 bytes never
      // truncate and length is exact.
      const int length = std::snprintf(digits, sizeof digits, "%d", row[j]);
      text.append(digits, static_cast<std::size_t>(length));
    }
    text += '\n';
    drainWhenFull();
  }
}

std::string printable(const std::string &bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  char hex[8];
  // Unsigned matters: a negative char would sign-extend and print as ffffffe9 instead of e9.
  for (unsigned char c : bytes) {
    if (c == '\\')
      shown += "\\\\";
    else if (c >= 0x20 && c < 0x7f)
      shown += static_cast<char>(c);
    else {
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += hex;
    }
  }
  return shown;
}

} // namespace oagen
