/*
 * Supplies the groundwork for mixed arrays: admitted allocation, the validity test, simple ways to
 * make an array or pick its columns, and text for messages. fullFactorial and selectColumns take
 * their matrix from newMatrix, which leaves it uninitialized, and so write every entry. symmetric
 * tests nothing; a symbol outside its q levels is caught when the array reaches checkArray.
 */
#include "mixed/mixedarray.h"

#include "base/admission.h"
#include "base/cancel.h"

#include <climits>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace oalib {
namespace mixed {

matrix<int> newMatrix(std::uint64_t N, std::uint64_t k) {
  // Admission must come before the allocation, so that a refused request takes no memory for the
  // matrix.
  admitMemory(intBytes(N, k), "The mixed array");
  return matrix<int>(N, k, uninitialized);
}

void checkArray(const MixedArray &m) {
  const std::uint64_t N = m.A.getRows(), k = m.A.getCols();
  // The sizes must agree before the loops below index levels by column number.
  if (m.levels.size() != k)
    throw std::invalid_argument("The design has " + std::to_string(k) + " columns but " +
                                std::to_string(m.levels.size()) + " level counts.");
  for (std::uint64_t j = 0; j < k; ++j)
    if (m.levels[j] < 1)
      throw std::invalid_argument("Column " + std::to_string(j) + " has " + std::to_string(m.levels[j]) +
                                  " levels; a column needs at least 1.");
  WorkMeter meter;
  // Symbols are tested run by run, so the fault named is the first in run order, then in column
  // order. An array without runs passes once its level counts do.
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(k);
    const int *row = m.A.row(i);
    for (std::uint64_t j = 0; j < k; ++j)
      if (row[j] < 0 || row[j] >= m.levels[j])
        throw std::invalid_argument("Symbol " + std::to_string(row[j]) + " in run " + std::to_string(i) +
                                    " of column " + std::to_string(j) + " lies outside its " +
                                    std::to_string(m.levels[j]) + " levels.");
  }
}

MixedArray symmetric(const matrix<int> &A, int q) {
  return MixedArray{A, std::vector<int>(static_cast<std::size_t>(A.getCols()), q)};
}

MixedArray fullFactorial(const std::vector<int> &levels) {
  if (levels.empty())
    throw std::invalid_argument("A full factorial needs at least one factor.");
  std::int64_t runs = 1;
  for (int s : levels) {
    if (s < 2)
      throw std::invalid_argument("A factor needs at least 2 levels; " + std::to_string(s) + " was asked for.");
    // The limit is tested after every factor, so the 64-bit product is at most INT_MAX before each
    // multiplication and cannot overflow.
    runs *= s;
    if (runs > INT_MAX)
      throw std::invalid_argument("The full factorial " + levelText(levels) +
                                  " has more runs than an int (2147483647) can count.");
  }
  MixedArray m{newMatrix(static_cast<std::uint64_t>(runs), levels.size()), levels};
  const std::size_t k = levels.size();
  // These are the symbols of the current run, carried over from run to run so that no run number
  // has to be divided into digits.
  std::vector<int> digits(k, 0);
  WorkMeter meter;
  for (std::int64_t r = 0; r < runs; ++r) {
    meter.add(k);
    int *row = m.A.row(static_cast<std::uint64_t>(r));
    for (std::size_t j = 0; j < k; ++j)
      row[j] = digits[j];
    // Adds one at the last column and carries to the left: levels {2, 3} give 0 0, 0 1, 0 2, 1 0,
    // 1 1, 1 2. The comparison uses j before it is decremented, so the unsigned index stops after
    // column 0. After the last run all digits return to 0, which nothing reads.
    for (std::size_t j = k; j-- > 0;) {
      if (++digits[j] < levels[j])
        break;
      digits[j] = 0;
    }
  }
  return m;
}

MixedArray selectColumns(const MixedArray &m, const std::vector<int> &cols) {
  checkArray(m);

  if (cols.empty())
    throw std::invalid_argument("A design needs at least one column.");
  const std::uint64_t k = m.A.getCols(), N = m.A.getRows();
  for (int c : cols)
    if (c < 0 || static_cast<std::uint64_t>(c) >= k)
      throw std::invalid_argument("Column " + std::to_string(c) + " is not among the " + std::to_string(k) +
                                  " columns of the design.");
  // The width follows the list, not m: cols = (2, 0, 0) gives three columns, the last two equal,
  // each with its own level count. Such repeats are copies, so the result need not keep the
  // strength of m.
  MixedArray out{newMatrix(N, cols.size()), {}};
  for (int c : cols)
    out.levels.push_back(m.levels[static_cast<std::size_t>(c)]);
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(cols.size());
    const int *from = m.A.row(i);
    int *to = out.A.row(i);
    for (std::size_t j = 0; j < cols.size(); ++j)
      to[j] = from[cols[j]];
  }
  return out;
}

std::string levelText(const std::vector<int> &levels) {
  std::ostringstream text;
  // Each pass takes one stretch of equal neighbours, j ... end-1, and continues at its end. Equal
  // counts that are apart stay apart, in column order: {3, 2, 3} gives "3^1 2^1 3^1".
  for (std::size_t j = 0; j < levels.size();) {
    std::size_t end = j;
    while (end < levels.size() && levels[end] == levels[j])
      ++end;
    text << (j ? " " : "") << levels[j] << "^" << end - j;
    j = end;
  }
  return text.str();
}

std::string columnText(const std::vector<int> &cols) {
  std::ostringstream text;
  text << "(";
  for (std::size_t j = 0; j < cols.size(); ++j)
    text << (j ? ", " : "") << cols[j];
  text << ")";
  return text.str();
}

} // namespace mixed
} // namespace oalib
