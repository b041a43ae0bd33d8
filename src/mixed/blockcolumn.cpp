/*
 * Puts the number of each run's block in front of an array as a new first column. Each block of
 * consecutive runs is first counted for balance in every choice of t-1 columns, and the result is
 * allocated only after all blocks have passed.
 */
#include "mixed/blockcolumn.h"

#include "base/cancel.h"

#include <stdexcept>

#include "mixed/balance.h"

namespace oalib {
namespace mixed {

MixedArray addBlockColumn(const MixedArray &in, int blocks, int t) {
  checkArray(in);

  const std::uint64_t N = in.A.getRows(), k = in.A.getCols();
  if (t < 1)
    throw std::invalid_argument("A block column keeps a strength of at least 1; t = " + std::to_string(t) +
                                " was asked for.");
  if (blocks < 2 || N % static_cast<std::uint64_t>(blocks) != 0)
    throw std::invalid_argument("A block column needs at least 2 blocks that divide the " + std::to_string(N) +
                                " runs; " + std::to_string(blocks) + " blocks were asked for.");
  // The division is exact after the test above, so the blocks cover all runs: N = 18 with 2 blocks
  // gives size 9, block 1 being runs 9 ... 17.
  const std::uint64_t size = N / static_cast<std::uint64_t>(blocks);
  for (int b = 0; b < blocks; ++b) {
    std::vector<int> failing;
    // The group is empty, so the sets tried are t-1 columns of in alone; with t = 1 that set is
    // empty and counts as balanced.
    if (!balancedWithEvery(in, {}, t - 1, b * size, (b + 1) * size, &failing))
      throw std::invalid_argument("Block " + std::to_string(b) + " (runs " + std::to_string(b * size) + " ... " +
                                  std::to_string((b + 1) * size - 1) + ") is not balanced in columns " +
                                  columnText(failing) + ", so the block column would lose strength " +
                                  std::to_string(t) + ".");
  }
  MixedArray out{newMatrix(N, k + 1), {blocks}};
  out.levels.insert(out.levels.end(), in.levels.begin(), in.levels.end());
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(k + 1);
    int *to = out.A.row(i);
    const int *from = in.A.row(i);
    to[0] = static_cast<int>(i / size);
    for (std::uint64_t j = 0; j < k; ++j)
      to[j + 1] = from[j];
  }
  return out;
}

} // namespace mixed
} // namespace oalib
