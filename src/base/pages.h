// Advice to the kernel about large blocks of memory.
#ifndef OALIB_BASE_PAGES_H
#define OALIB_BASE_PAGES_H

#include <cstddef>

namespace oalib {

// Blocks of at least this many bytes are worth backing by huge pages.
constexpr std::size_t hugePageBytes = std::size_t{1} << 21;

// Asks the kernel to back the whole huge pages inside the block with huge
// pages, so that the first writes to it fault once per 2 MB instead of once
// per 4 KB.  Advice only: changes no contents, prints nothing, throws
// nothing; does nothing where the system has no such advice.
void adviseHugePages(void *block, std::size_t bytes) noexcept;

} // namespace oalib

#endif
