// The ranks that relabel one column of a design, sized by the symbols the
// column holds rather than by q.  A column of symbols 0 ... q-1 is relabelled
// by the ranks of q uniform draws: symbol s becomes the number of draws that
// sort before draw s (ties: the earlier draw first).  Only the draws of the
// symbols present are ranked; the draws up to the largest symbol present are
// kept, every later draw only counted against the present ones.  So a 9 x 4
// design over 3 symbols needs a few bytes whatever q, and a column holding
// all q symbols gets exactly the ranks of all q draws (rutils::findranks_zero).
#ifndef OALIB_RANDOM_SYMBOLRANKS_H
#define OALIB_RANDOM_SYMBOLRANKS_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace oalib {
namespace rutils {

class ColumnRanker {
public:
  // The bytes start() allocates for a column whose largest symbol is top - 1
  // and which holds count cells (a bound: present symbols <= min(top, count)).
  static std::uint64_t bytesFor(std::uint64_t top, std::uint64_t count) noexcept;

  // Begins a column: the count cells cells[0], cells[stride], ..., each a
  // symbol in 0 ... q-1 (the caller has checked them), and q, the number of
  // draws to come.  Throws only std::bad_alloc.
  void start(const int *cells, std::size_t count, std::size_t stride, int q);

  // The next n of the column's q draws, in stream order; polls pollCancel
  // (Cancelled) once per call.
  void take(const double *draws, std::size_t n);

  // After all q draws: the new symbol of symbol s, which the column holds.
  int relabelled(int s) const { return rank[static_cast<std::size_t>(s)]; }

private:
  void rankHead();

  int q = 0;
  std::size_t top = 0;   // largest symbol present + 1
  std::size_t drawn = 0; // draws taken so far
  std::vector<char> present;
  std::vector<double> head; // draws 0 ... top-1
  std::vector<int> rank;    // by symbol: rank among the head, then the total
  std::vector<double> sortedPresent;     // draws of the present symbols, ascending
  std::vector<int> sortedSymbol;         // their symbols
  std::vector<std::uint32_t> laterBelow; // later draws below sortedPresent[i] and not below [i-1]
};

} // namespace rutils
} // namespace oalib

#endif
