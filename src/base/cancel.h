// Cancellation of long computations.  A host installs a poll function; the
// library's long loops (strength checks, the agreement and triple scans,
// large constructions, the randomizer) ask it at short intervals of work
// whether to stop, and when it says so they unwind by throwing Cancelled,
// releasing what they hold on the way.  The R package installs a poll that
// looks for a user interrupt; oagen one that reads its SIGINT flag.
//
// Threads: the poll is held in an atomic, so setCancelPoll may be called
// while other threads poll.  Once a poll has said stop, every later
// pollCancel, in any thread, throws too, until setCancelPoll or
// clearCancel; so worker threads of one computation all stop.  The poll is
// called from whichever thread polls: a poll that may only run on one
// thread (R's) must check where it runs and return false elsewhere.
#ifndef OALIB_BASE_CANCEL_H
#define OALIB_BASE_CANCEL_H

#include <cstdint>
#include <exception>

namespace oalib {

// Thrown by pollCancel when the computation is to stop.
class Cancelled : public std::exception {
public:
  // "The computation was interrupted."
  const char *what() const noexcept override;
};

// Returns true when the computation should stop; must not throw.
using CancelPoll = bool (*)();

// Installs poll (nullptr: never stop), clears a stop already requested and
// returns the previous poll; prints nothing, throws nothing.
CancelPoll setCancelPoll(CancelPoll poll) noexcept;

// Forgets a stop already requested, keeping the poll; throws nothing.
void clearCancel() noexcept;

// Asks the installed poll; throws Cancelled when it says stop or a stop was
// requested earlier; otherwise returns.  Prints nothing.
void pollCancel();

// Counts units of work (cells written, pairs compared, values drawn) and
// polls once every `interval` of them; a unit should take no more than a
// few nanoseconds, so that polls come well within 100 ms of each other.
class WorkMeter {
public:
  static constexpr std::uint64_t kDefaultInterval = std::uint64_t{1} << 22;

  // interval: the units between polls (the first poll after interval units).
  explicit WorkMeter(std::uint64_t interval = kDefaultInterval) noexcept : every(interval), next(interval) {}

  // Adds units done; polls (and may throw Cancelled) when the interval is full.
  void add(std::uint64_t units) {
    done += units;
    if (done >= next) {
      next = done + every;
      pollCancel();
    }
  }

private:
  std::uint64_t every;
  std::uint64_t next;
  std::uint64_t done = 0;
};

} // namespace oalib

#endif
