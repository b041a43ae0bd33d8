// The generalized word-length pattern of Xu and Wu (2001): for an N x k array
// whose column j takes the symbols 0 ... s_j - 1,
//   A_i = N^-2 * sum over the sets S of i columns, and over the products of
//         one non-constant orthogonal contrast per column of S (each
//         normalized to sum of squares s_j over its levels), of
//         (sum over the rows of the product of the contrasts)^2,
// A_0 = 1.  A_1 ... A_t vanish exactly when the array has strength t; for a
// regular fraction A_i counts the words of length i of its defining relation.
//
// Method: A_i depends on the array only through its distance distribution,
// the number of ordered row pairs at each vector (d_1, ..., d_m) of Hamming
// distances within the m groups of columns with equal level counts, by the
// MacWilliams transform  N^2 A_i = sum over distance vectors d of count(d)
// times the coefficient of y^i in prod_g (1 + (s_g - 1) y)^(n_g - d_g) (1 - y)^d_g,
// n_g columns in group g (Krawtchouk polynomials, exact in big integers).  The
// distribution is counted either over the N(N-1)/2 row pairs (cost N^2 k / 2;
// two-level columns as bits, others as bytes, threads() workers) or, when the
// M = prod s_j level combinations times the P = prod (n_g + 1) distance
// vectors are fewer than the row pairs (and at most 2^24), from the table of
// the M cell frequencies, folding one column at a time (cost M P k): the
// route of the contrast sums, which see the array only through that table.
#ifndef OALIB_STRENGTH_GWLP_H
#define OALIB_STRENGTH_GWLP_H

#include <string>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace oastrength {

// A_0 ... A_k of A with the given levels (one per column, each >= 1), each
// the exact rational N^2 A_i / N^2 rounded to double (within one unit in the
// last place; +inf where A_i exceeds the double range).  Throws
// std::invalid_argument for an array without rows, a level list that does
// not fit A or an element outside its column's levels (the message names
// it); prints nothing.
std::vector<double> gwlp(const std::vector<int> &levels, const matrix<int> &A);

// The exact pattern: A_i = numerators[i] / denominator, decimal integers,
// denominator = N^2 (not reduced).  Same arguments and throws as gwlp.
struct ExactPattern {
  std::vector<std::string> numerators;
  std::string denominator;
};
ExactPattern gwlpExact(const std::vector<int> &levels, const matrix<int> &A);

// The resolution: the first i >= 1 with pattern[i] != 0; pattern.size()
// (k + 1) when there is none, as for a full factorial; 0 for an empty pattern.
int resolution(const std::vector<double> &pattern);

} // namespace oastrength
} // namespace oalib

#endif
