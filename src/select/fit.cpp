#include "select/fit.h"

#include <functional>
#include <stdexcept>

#include "mixed/collapse.h"

namespace oalib {
namespace select {

mixed::MixedArray fitColumns(const mixed::MixedArray &m, const std::vector<int> &R) {
  const int k = static_cast<int>(m.levels.size());
  std::vector<int> owner(static_cast<std::size_t>(k), -1), choice(R.size(), -1);
  std::vector<char> seen;
  std::function<bool(int)> augment = [&](int i) {
    for (int j = 0; j < k; ++j)
      if (!seen[j] && m.levels[j] % R[i] == 0) {
        seen[j] = 1;
        if (owner[j] < 0 || augment(owner[j])) {
          owner[j] = i;
          choice[i] = j;
          return true;
        }
      }
    return false;
  };
  for (std::size_t i = 0; i < R.size(); ++i) {
    seen.assign(static_cast<std::size_t>(k), 0);
    if (!augment(static_cast<int>(i)))
      throw std::logic_error("Internal error: the array " + mixed::levelText(m.levels) +
                             " has no columns for the levels " + mixed::levelText(R) + ".");
  }
  mixed::MixedArray out = mixed::selectColumns(m, choice);
  for (std::size_t j = 0; j < R.size(); ++j)
    if (out.levels[j] != R[j])
      out = mixed::collapseColumn(out, static_cast<int>(j), R[j]);
  return out;
}

} // namespace select
} // namespace oalib
