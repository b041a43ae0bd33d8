// Sets the library's memory limit (base/admission.h) for the life of a scope.
#ifndef OALIB_TESTS_MEMORY_LIMIT_H
#define OALIB_TESTS_MEMORY_LIMIT_H

#include <cstdint>

#include "base/admission.h"

struct LimitScope {
  explicit LimitScope(std::uint64_t bytes) : previous(oalib::setMemoryLimit(bytes)) {}
  ~LimitScope() { oalib::setMemoryLimit(previous); }
  LimitScope(const LimitScope &) = delete;
  LimitScope &operator=(const LimitScope &) = delete;
  std::uint64_t previous;
};

#endif
