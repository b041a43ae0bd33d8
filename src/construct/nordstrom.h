// The Nordstrom-Robinson code (Nordstrom and Robinson 1967) as an
// orthogonal array: its 256 codewords of length 16 and minimum distance 6,
// a distance-invariant code whose dual distance is also 6, are the runs of
// OA(256, 16, 2, 5) (Delsarte 1973), where every linear two-level array of
// strength 5 and 16 columns needs 512 runs.
//   The codewords are those of the extended binary Golay code (the Golay
// set of the linear arrays, construct/linearsets.h, extended by a parity
// check) whose restriction to an octad (the support of its first codeword
// of weight 8 in the order of the code's coordinates, read as a binary
// number with the first coordinate most significant) is zero or has two
// ones, one of them on the octad's last coordinate; the octad's
// coordinates are then deleted.
//   Runs: the codewords in increasing order as 16-bit numbers, the first
// column most significant.
#ifndef OALIB_CONSTRUCT_NORDSTROM_H
#define OALIB_CONSTRUCT_NORDSTROM_H

#include "base/matrix.h"

namespace oalib {
namespace oaconstruct {

// Writes the first ncol (1 ... 16) columns of the 256 runs into A (at
// least 256 x ncol) and returns 1; throws std::runtime_error "The
// Nordstrom-Robinson array has 16 columns; ncol = <ncol> was asked for."
// for ncol outside 1 ... 16; polls pollCancel once (Cancelled: A untouched).
int nordstrom(matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
