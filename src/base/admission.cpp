/*
 * Works out the byte budget afresh on every call and weighs one request against it; admission
 * reserves nothing, so each request is judged alone. A source that is unknown or unlimited yields
 * kSaturatedBytes, which then drops out of the minimum.
 */
#include "base/admission.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace oalib {

namespace {

std::atomic<std::uint64_t> programLimit{0};

std::uint64_t physicalMemory() noexcept {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf reports failure as -1, which must be caught while still signed: cast to unsigned it
  // would pass for a huge count.
  if (pages <= 0 || pageSize <= 0)
    return kSaturatedBytes;
  return mulBytes(static_cast<std::uint64_t>(pages), static_cast<std::uint64_t>(pageSize));
}

std::uint64_t addressSpaceLimit() noexcept {
  struct rlimit limit;
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return kSaturatedBytes;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

} // namespace

MemoryRefused::MemoryRefused(std::string message) : text(std::move(message)) {}

const char *MemoryRefused::what() const noexcept { return text.c_str(); }

std::uint64_t availableMemory() noexcept {
  std::uint64_t bytes = std::min(physicalMemory(), addressSpaceLimit());
  const std::uint64_t limit = programLimit.load();
  // With 8 GB from the system, a limit of 2 GB gives 2 GB, while 16 GB or 0 (unset) leaves 8 GB.
  return limit != 0 && limit < bytes ? limit : bytes;
}

std::uint64_t setMemoryLimit(std::uint64_t bytes) noexcept { return programLimit.exchange(bytes); }

void admitMemory(std::uint64_t bytes, const std::string &subject) {
  const std::uint64_t available = availableMemory();
  if (bytes <= available)
    return;
  std::ostringstream msg;
  msg << subject << " needs " << bytes << " bytes of memory, more than the " << available << " bytes available.";
  MemoryRefused refused(msg.str());
  refused.need = bytes;
  refused.have = available;
  throw refused;
}

} // namespace oalib
