// Two-level (or b-level) column from blocks.  An array whose runs fall into
// b blocks of N/b consecutive runs, each block of strength t-1, gains the
// block number as a further b-level column; the Addelman-Kempthorne arrays
// OA(2q^n, ...) are two halves balanced in every column, which gives
// OA(18, 2^1 3^7), OA(50, 2^1 5^11), OA(54, 2^1 3^25) ...
#ifndef OALIB_MIXED_BLOCKCOLUMN_H
#define OALIB_MIXED_BLOCKCOLUMN_H

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength t: when in has strength t (t >= 1), in with the block
// number run / (N/blocks) in front as a column of blocks levels has strength
// t.  Each block's strength t-1 is checked; throws std::invalid_argument
// when blocks < 2, blocks does not divide N, t < 1, or a block is not of
// strength t-1 (naming the block and the columns).
MixedArray addBlockColumn(const MixedArray &in, int blocks, int t);

} // namespace mixed
} // namespace oalib

#endif
