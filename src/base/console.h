// The single console seam of the library.  Every report, warning and dump is
// formatted printf-style and handed to the installed sink as one text piece.
// The R package installs a sink that forwards to Rprintf when it is loaded;
// the standalone program installs one that writes to standard error; tests
// install one that captures.  Without a sink the text is dropped: library
// code never writes to the process's standard streams by itself.
//
// Threads: the sink is held in an atomic, so setConsoleSink may be called
// while other threads print, and oaprintf from any number of threads at
// once.  Each piece goes whole to the sink installed when oaprintf read it:
// a piece being printed while the sink is swapped may still reach the
// previous sink, which must therefore stay callable (a plain function does).
// A sink called from several threads at once must itself be thread-safe.
#ifndef OALIB_BASE_CONSOLE_H
#define OALIB_BASE_CONSOLE_H

namespace oalib {

// Receives one formatted piece, NUL-terminated; an exception it throws
// passes through oaprintf to the caller.
using ConsoleSink = void (*)(const char *text);

// Installs sink (nullptr drops all output) and returns the previous one;
// prints nothing, throws nothing.
ConsoleSink setConsoleSink(ConsoleSink sink);

// Formats like printf and passes the text, in one piece, to the sink; drops
// it when no sink is installed or the format fails; throws only
// std::bad_alloc for a piece beyond 511 characters.
void oaprintf(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace oalib

#endif
