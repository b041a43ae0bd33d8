// oagen's standard output: every byte goes through one buffer that is written
// with write(2) and checked, so that a full disk, a closed descriptor or a
// reader gone away is reported instead of lost.
#ifndef OALIB_OAGEN_OUTPUT_H
#define OALIB_OAGEN_OUTPUT_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/matrix.h"

namespace oagen {

// A write to standard output that failed; what() is the one line to show,
// "cannot write to standard output: <reason>.".
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Appends text to the buffer, writing it out once it holds a megabyte;
// throws OutputError when a write fails.  A reader that closed the pipe ends
// the program by SIGPIPE unless SIGPIPE is ignored, when EPIPE throws.
void writeOut(const std::string &text);
// Writes the buffer out; throws OutputError as writeOut.
void finishOut();

// The N x k array as text, one row per line, fields separated by sep,
// preceded by a header line when names is not empty (names.size() columns;
// a name holding sep, a quote or a line break is quoted, its quotes
// doubled).  Throws OutputError as writeOut.
void writeTable(const oalib::matrix<int> &A, char sep, const std::vector<std::string> &names);

// bytes shown printable: printable ASCII as it is, a backslash as "\\",
// every control or non-ASCII byte as "\xHH".  Throws only std::bad_alloc.
std::string printable(const std::string &bytes);

} // namespace oagen

#endif
