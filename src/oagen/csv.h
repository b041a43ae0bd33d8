// Reading an array for oagen verify: the bytes of a file, a pipe or standard
// input, and the integer table they hold.
#ifndef OALIB_OAGEN_CSV_H
#define OALIB_OAGEN_CSV_H

#include <string>

#include "base/matrix.h"

namespace oagen {

// Every byte of path ("-": standard input, named so in messages).  Throws
// std::runtime_error naming the path (shown printable): "cannot open
// <path>." when it does not exist, "<path> is a directory, not a CSV
// file.", "cannot read <path>: <reason>." when it cannot be opened for
// reading (Permission denied) or a read fails, "cannot open <path>:
// <reason>." for any other refusal, and "<path> is a pipe that closed
// without giving any data." for an empty FIFO or pipe.
std::string readInput(const std::string &path);

// The N x k integers of CSV text, fields separated by sep (',', ';', a tab,
// or for ' ' any run of spaces and tabs, none counting at either end).  A UTF-8 byte-order mark at the start is skipped; lines end in LF or
// CRLF; blank lines at the end are ignored.  A field may be quoted ("..."
// with "" for a quote inside); spaces around a field (and tabs, unless sep
// is the tab) are dropped.  The first line is a header, and skipped, when
// none of its fields is an unquoted integer and one of them is no integer at
// all (R's write.csv writes "","V1",...); the header then opens a leading
// column of row names, skipped on every line, when its first field is
// empty (write.csv) or when it has one field fewer than the rows and the
// first row's first field is quoted (write.table).  Throws
// std::runtime_error naming the line: "line <i>: empty line." for a blank
// line before more rows, "line <i>: '<field>' is not an integer.", "line
// <i>: <c> values where the first line has <k>." (line <f> when the rows
// start there; "where the header has <h> fields." for the first row), "line <i>: a quoted field has no closing quote.", "line
// <i>: '<text>' follows a closing quote.", and "the input holds no rows.";
// every field quoted in a message is shown printable.
oalib::matrix<int> parseTable(const std::string &text, char sep);

// Whether text, as a field's text after its blanks are dropped (or as a
// quoted field's text), reads as an integer: decimal digits with an optional
// minus sign, within the int range.
bool integerField(const std::string &text);

// text without the blanks parseTable drops around an unquoted field: spaces
// unless sep is the space, and tabs unless sep is the tab.
std::string trimBlanks(const std::string &text, char sep);

} // namespace oagen

#endif
