#include "base/console.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace oalib {

namespace {
// Swapped and read atomically: setting the sink while other threads print
// is no data race.  Each piece is handed to the sink loaded for it.
std::atomic<ConsoleSink> currentSink{nullptr};
} // namespace

ConsoleSink setConsoleSink(ConsoleSink sink) { return currentSink.exchange(sink); }

void oaprintf(const char *format, ...) {
  const ConsoleSink sink = currentSink.load();
  if (sink == nullptr)
    return;
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    return;
  }
  if (static_cast<size_t>(length) < sizeof small) {
    va_end(again);
    sink(small);
    return;
  }
  std::vector<char> large(static_cast<size_t>(length) + 1);
  std::vsnprintf(large.data(), large.size(), format, again);
  va_end(again);
  sink(large.data());
}

} // namespace oalib
