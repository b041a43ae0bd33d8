#include "select/fit.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "base/cancel.h"

namespace oalib {
namespace select {

// Kuhn's augmenting paths, each search a depth-first search from the factor
// that columns in increasing order, written with an explicit stack.  A
// search scans the columns serving a level through one cursor per distinct
// level: a search nested in another of the same level would skip every
// column up to the outer one's (all seen by then), and the outer one, when
// it resumes, every column the nested one has seen; so the cursor gives the
// same paths as a scan from column 0 in every search, in time linear in the
// columns per search.
mixed::MixedArray fitColumns(const mixed::MixedArray &m, const std::vector<int> &R) {
  const std::size_t k = m.levels.size();
  std::map<int, std::size_t> index; // distinct levels of R
  for (int s : R)
    index.emplace(s, 0);
  std::vector<std::vector<int>> serving; // the columns serving each distinct level, increasing
  for (auto &entry : index) {
    entry.second = serving.size();
    serving.emplace_back();
    for (std::size_t j = 0; j < k; ++j)
      if (m.levels[j] % entry.first == 0)
        serving.back().push_back(static_cast<int>(j));
  }
  std::vector<std::size_t> levelOf(R.size());
  for (std::size_t i = 0; i < R.size(); ++i)
    levelOf[i] = index[R[i]];
  std::vector<int> owner(k, -1), choice(R.size(), -1);
  std::vector<std::uint64_t> seen(k, 0);
  std::vector<std::size_t> cursor(serving.size());
  struct Frame {
    int factor;
    int via; // the column whose owner the next frame re-routes
  };
  std::vector<Frame> stack;
  for (std::size_t root = 0; root < R.size(); ++root) {
    if ((root & 63) == 63)
      pollCancel();
    const std::uint64_t stamp = root + 1;
    std::fill(cursor.begin(), cursor.end(), 0);
    stack.assign(1, Frame{static_cast<int>(root), -1});
    bool matched = false;
    while (!stack.empty() && !matched) {
      Frame &top = stack.back();
      const std::vector<int> &columns = serving[levelOf[top.factor]];
      std::size_t &at = cursor[levelOf[top.factor]];
      int next = -1;
      while (at < columns.size()) {
        const int j = columns[at++];
        if (seen[j] != stamp) {
          seen[j] = stamp;
          next = j;
          break;
        }
      }
      if (next < 0) {
        stack.pop_back(); // no path through this factor: its parent scans on
        continue;
      }
      top.via = next;
      if (owner[next] < 0)
        matched = true;
      else
        stack.push_back(Frame{owner[next], -1});
    }
    if (!matched)
      throw std::logic_error("Internal error: the array " + mixed::levelText(m.levels) +
                             " has no columns for the levels " + mixed::levelText(R) + ".");
    for (const Frame &f : stack) {
      owner[f.via] = f.factor;
      choice[f.factor] = f.via;
    }
  }
  // The chosen columns, each collapsed to its factor's level (x mod R[j],
  // mixed/collapse.h) in the same pass.
  mixed::MixedArray out = mixed::selectColumns(m, choice);
  std::vector<std::size_t> collapsed;
  for (std::size_t j = 0; j < R.size(); ++j)
    if (out.levels[j] != R[j]) {
      out.levels[j] = R[j];
      collapsed.push_back(j);
    }
  if (!collapsed.empty()) {
    WorkMeter meter;
    for (std::uint64_t i = 0; i < out.A.getRows(); ++i) {
      meter.add(collapsed.size());
      int *row = out.A.row(i);
      for (std::size_t j : collapsed)
        row[j] %= R[j];
    }
  }
  return out;
}

} // namespace select
} // namespace oalib
