// Eight threads on a cold catalogue: every one builds every field of order
// up to 512 through GF_getfield (the catalogued prime powers and the primes)
// and prints a line per field through the console seam, while a ninth
// thread keeps swapping the sink between two counters.  The fields must
// equal those of a single-threaded build afterwards, the catalogue must be
// filled once (no re-initialization warning), and every line must arrive
// whole at one of the sinks.  Run under ThreadSanitizer it shows the races.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/console.h"
#include "galois/catalogue.h"
#include "galois/detail/reset.h"
#include "galois/galoisfield.h"
#include "galois/primes.h"

using namespace oalib;

namespace {

std::atomic<long> toFirst{0}, toSecond{0}, malformed{0}, warnings{0};

// A piece is one whole line "GF(q) ready\n" with a q that was built.
void count(const char *text, std::atomic<long> &counter) {
  int q = 0;
  char newline = 0;
  if (std::string(text).find("re-initialized") != std::string::npos)
    ++warnings;
  else if (std::sscanf(text, "GF(%d) ready%c", &q, &newline) != 2 || newline != '\n' || q < 2 || q > 512)
    ++malformed;
  else
    ++counter;
}
void firstSink(const char *text) { count(text, toFirst); }
void secondSink(const char *text) { count(text, toSecond); }

// The orders built: every catalogue entry with q <= 512 and every prime below 50.
std::vector<int> orders() {
  std::vector<int> qs;
  for (const GFCatalogueEntry &entry : GF_catalogue) {
    const int q = primes::ipow(entry.p, entry.n);
    if (q <= 512)
      qs.push_back(q);
  }
  for (int q = 2; q < 50; ++q)
    if (primes::isprime(static_cast<unsigned int>(q)))
      qs.push_back(q);
  return qs;
}

void expectSameField(const GF &built, const GF &reference) {
  EXPECT_EQ(built.p, reference.p);
  EXPECT_EQ(built.n, reference.n);
  EXPECT_EQ(built.q, reference.q);
  EXPECT_EQ(built.xtn, reference.xtn) << "q = " << reference.q;
  EXPECT_EQ(built.reciprocals, reference.reciprocals) << "q = " << reference.q;
  EXPECT_EQ(built.negatives, reference.negatives) << "q = " << reference.q;
  EXPECT_EQ(built.squareRoots, reference.squareRoots) << "q = " << reference.q;
  for (const auto &tables : {std::make_pair(&built.addition, &reference.addition),
                             std::make_pair(&built.multiplication, &reference.multiplication),
                             std::make_pair(&built.coefficients, &reference.coefficients)}) {
    ASSERT_EQ(tables.first->size(), tables.second->size()) << "q = " << reference.q;
    EXPECT_TRUE(std::equal(tables.first->data(), tables.first->data() + tables.first->size(), tables.second->data()))
        << "q = " << reference.q;
  }
}

} // namespace

TEST(ThreadSafety, EightThreadsBuildEveryFieldOnAColdCatalogueWhileTheSinkSwaps) {
  // Cold as when the library is loaded, even where an earlier test of the
  // same process used the catalogue (no other thread runs yet).
  galoisfield::detail::resetCatalogue();

  const std::vector<int> qs = orders();
  ASSERT_EQ(qs.size(), 35u); // 20 catalogued prime powers, 15 primes
  constexpr int workers = 8;
  const ConsoleSink before = setConsoleSink(&firstSink);
  std::atomic<bool> done{false};
  std::thread swapper([&done] {
    for (bool first = false; !done.load(); first = !first) {
      setConsoleSink(first ? &firstSink : &secondSink);
      std::this_thread::yield();
    }
  });
  std::vector<std::vector<GF>> built(workers, std::vector<GF>(qs.size()));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&qs, &built, w] {
      for (std::size_t i = 0; i < qs.size(); ++i) {
        galoisfield::GF_getfield(qs[i], built[w][i]);
        oaprintf("GF(%d) ready\n", qs[i]);
      }
    });
  for (std::thread &thread : threads)
    thread.join();
  done = true;
  swapper.join();
  setConsoleSink(before);

  EXPECT_EQ(GF_fields_are_set, 1);
  EXPECT_EQ(warnings.load(), 0);
  EXPECT_EQ(malformed.load(), 0);
  EXPECT_EQ(toFirst.load() + toSecond.load(), static_cast<long>(workers * qs.size()));
  for (std::size_t i = 0; i < qs.size(); ++i) {
    GF reference;
    galoisfield::GF_getfield(qs[i], reference);
    for (int w = 0; w < workers; ++w)
      expectSameField(built[w][i], reference);
  }
}
