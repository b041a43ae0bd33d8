// Captures everything the library prints while an object of this class lives.
#ifndef OALIB_TESTS_CONSOLE_CAPTURE_H
#define OALIB_TESTS_CONSOLE_CAPTURE_H

#include <functional>
#include <string>

#include "base/console.h"

class ConsoleCapture {
public:
  ConsoleCapture() : previous(oalib::setConsoleSink(&ConsoleCapture::append)) { buffer().clear(); }
  ~ConsoleCapture() { oalib::setConsoleSink(previous); }
  ConsoleCapture(const ConsoleCapture &) = delete;
  ConsoleCapture &operator=(const ConsoleCapture &) = delete;

  // The text printed so far; take() also clears it.
  const std::string &text() const { return buffer(); }
  std::string take() {
    std::string out = buffer();
    buffer().clear();
    return out;
  }

private:
  static std::string &buffer() {
    static std::string captured;
    return captured;
  }
  static void append(const char *piece) { buffer() += piece; }
  oalib::ConsoleSink previous;
};

// A check's result together with all that it printed.
struct Printed {
  int result;
  std::string text;
};

inline Printed run(const std::function<int()> &check) {
  ConsoleCapture capture;
  const int result = check();
  return {result, capture.take()};
}

#endif
