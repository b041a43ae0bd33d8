/*
 * Trims a block to the whole huge pages inside it and advises only those, ignoring madvise's
 * result because the memory works either way.
 */
#include "base/pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace oalib {

void adviseHugePages(void *block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const std::uintptr_t huge = hugePageBytes;
  // Start rounds up, end rounds down: 5 MB starting at 1 MB gives 2 MB to 6 MB.
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + huge - 1) & ~(huge - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(huge - 1);
  if (end > begin)
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

} // namespace oalib
