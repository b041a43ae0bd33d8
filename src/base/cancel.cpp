/*
 * Keeps the poll and a sticky stop flag in process-wide atomics; pollCancel tests the flag first,
 * so once a stop is recorded the poll is not asked again until the flag is cleared.
 */
#include "base/cancel.h"

#include <atomic>

namespace oalib {

namespace {
std::atomic<CancelPoll> currentPoll{nullptr};
std::atomic<bool> stopRequested{false};
} // namespace

const char *Cancelled::what() const noexcept { return "The computation was interrupted."; }

CancelPoll setCancelPoll(CancelPoll poll) noexcept {
  const CancelPoll previous = currentPoll.exchange(poll);
  stopRequested = false;
  return previous;
}

void clearCancel() noexcept { stopRequested = false; }

void pollCancel() {
  // Relaxed order is enough: the flag publishes no other data.
  if (stopRequested.load(std::memory_order_relaxed))
    throw Cancelled();
  const CancelPoll poll = currentPoll.load(std::memory_order_acquire);
  if (poll != nullptr && poll()) {
    stopRequested = true;
    throw Cancelled();
  }
}

} // namespace oalib
