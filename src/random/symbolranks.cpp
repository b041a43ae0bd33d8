#include "random/detail/symbolranks.h"

#include <algorithm>

#include "base/admission.h"
#include "base/cancel.h"
#include "random/ranks.h"

namespace oalib {
namespace rutils {

std::uint64_t ColumnRanker::bytesFor(std::uint64_t top, std::uint64_t count) noexcept {
  const std::uint64_t symbols = std::min(top, count);
  // present, head, rank, the ranking pairs of the head and the sort's
  // buffer of as many, the symbols by rank; then the sorted present draws,
  // their symbols and counters.
  const std::uint64_t pair = sizeof(double) + sizeof(int) + 4;
  const std::uint64_t perTop = 1 + sizeof(double) + sizeof(int) + 2 * pair + sizeof(int);
  const std::uint64_t perSymbol = sizeof(double) + sizeof(int) + sizeof(std::uint32_t);
  return addBytes(mulBytes(top, perTop), mulBytes(symbols + 1, perSymbol));
}

void ColumnRanker::start(const int *cells, std::size_t count, std::size_t stride, int q) {
  this->q = q;
  int largest = -1;
  for (std::size_t i = 0; i < count; ++i)
    largest = std::max(largest, cells[i * stride]);
  top = static_cast<std::size_t>(largest + 1);
  drawn = 0;
  present.assign(top, 0);
  for (std::size_t i = 0; i < count; ++i)
    present[static_cast<std::size_t>(cells[i * stride])] = 1;
  head.resize(top);
  sortedPresent.clear();
  sortedSymbol.clear();
  laterBelow.clear();
  if (top == 0)
    rankHead();
}

// Ranks the head (ties by draw order), then lists the present symbols in the
// order of their draws for the later ones to be counted against.
void ColumnRanker::rankHead() {
  findranks_zero(head, rank);
  std::vector<int> byRank(top, -1);
  for (std::size_t s = 0; s < top; ++s)
    if (present[s])
      byRank[static_cast<std::size_t>(rank[s])] = static_cast<int>(s);
  for (int s : byRank)
    if (s >= 0) {
      sortedSymbol.push_back(s);
      sortedPresent.push_back(head[static_cast<std::size_t>(s)]);
    }
  laterBelow.assign(sortedSymbol.size() + 1, 0);
}

void ColumnRanker::take(const double *draws, std::size_t n) {
  pollCancel();
  std::size_t i = 0;
  for (; i < n && drawn < top; ++i)
    head[drawn++] = draws[i];
  if (i > 0 && drawn == top)
    rankHead();
  // A later draw x sorts after the present draws that equal it (they came
  // first), so it counts for those above x only.
  for (; i < n; ++i, ++drawn) {
    const auto above = std::upper_bound(sortedPresent.begin(), sortedPresent.end(), draws[i]);
    ++laterBelow[static_cast<std::size_t>(above - sortedPresent.begin())];
  }
  if (drawn == static_cast<std::size_t>(q)) {
    std::uint32_t below = 0;
    for (std::size_t r = 0; r < sortedSymbol.size(); ++r) {
      below += laterBelow[r];
      rank[static_cast<std::size_t>(sortedSymbol[r])] += static_cast<int>(below);
    }
  }
}

} // namespace rutils
} // namespace oalib
