// Memory admission: a request works out the bytes it will need before it
// allocates anything, and one that cannot fit is refused at once instead of
// failing part way (or being ended by the system) after minutes of work.
//
// The memory available is the smallest of the machine's physical memory,
// the process's address-space limit (RLIMIT_AS) when one is set, and the
// limit a program sets with setMemoryLimit.  Byte counts are formed with
// the saturating arithmetic of base/saturate.h, so no count overflows: a count beyond
// 2^64 - 1 stays at 2^64 - 1 and is refused like any other too large one.
//
// Threads: every function here may be called from any number of threads at
// once (the limit is held in an atomic).
#ifndef OALIB_BASE_ADMISSION_H
#define OALIB_BASE_ADMISSION_H

#include <cstdint>
#include <new>
#include <string>

#include "base/saturate.h"

namespace oalib {

// The refusal: an allocation failure (so callers that handle running out of
// memory handle it too) whose what() names the bytes needed and available.
class MemoryRefused : public std::bad_alloc {
public:
  // message is the full text what() returns.
  explicit MemoryRefused(std::string message);
  const char *what() const noexcept override;
  // The bytes the request needed and those that were available.
  std::uint64_t needed() const noexcept { return need; }
  std::uint64_t available() const noexcept { return have; }

private:
  friend void admitMemory(std::uint64_t bytes, const std::string &subject);
  std::string text;
  std::uint64_t need = 0;
  std::uint64_t have = 0;
};

// Bytes of a rows x cols matrix of ints (or of any count of ints), saturated.
constexpr std::uint64_t intBytes(std::uint64_t rows, std::uint64_t cols = 1) noexcept {
  return mulBytes(mulBytes(rows, cols), sizeof(int));
}

// The bytes the library may use now: the smallest of physical memory, the
// soft RLIMIT_AS (when not unlimited) and the limit of setMemoryLimit (when
// set).  Prints nothing, throws nothing.
std::uint64_t availableMemory() noexcept;

// Sets a process-wide ceiling on the bytes a request may need (0 removes
// it) and returns the previous one; prints nothing, throws nothing.
std::uint64_t setMemoryLimit(std::uint64_t bytes) noexcept;

// Returns when bytes <= availableMemory(); else throws MemoryRefused
// "<subject> needs <bytes> bytes of memory, more than the <available> bytes
// available." (subject such as "The design" or "The tables of GF(65536)").
// Prints nothing.
void admitMemory(std::uint64_t bytes, const std::string &subject);

} // namespace oalib

#endif
