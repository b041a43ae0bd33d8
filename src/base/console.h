// The single console seam of the library.  Every report, warning and dump is
// formatted printf-style and handed to the installed sink as one text piece.
// The R package installs a sink that forwards to Rprintf when it is loaded;
// the standalone program installs one that writes to standard error; tests
// install one that captures.  Without a sink the text is dropped: library
// code never writes to the process's standard streams by itself.
#ifndef OALIB_BASE_CONSOLE_H
#define OALIB_BASE_CONSOLE_H

namespace oalib {

using ConsoleSink = void (*)(const char *text);

// Installs a sink (nullptr drops all output) and returns the previous one.
ConsoleSink setConsoleSink(ConsoleSink sink);

// Formats like printf and passes the text to the sink.
void oaprintf(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace oalib

#endif
