/*
 * Builds the array in three steps, each working on the sorted output of the one before. Linear
 * algebra over GF(2) turns a column set into the 24-bit Golay words, a filter on one octad cuts
 * these to 16-bit words, and the entry point spreads their bits over the matrix. Nothing is kept
 * between calls, so each call recomputes the words, and the two sorts make the runs come out in
 * the same order every time.
 */
#include "construct/nordstrom.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cancel.h"
#include "construct/linearsets.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

namespace {

// The 4096 words of the extended Golay code, coordinate c at bit 23 - c
// (so that ordering the words as numbers puts coordinate 0 first).
std::vector<std::uint32_t> extendedGolay() {
  GF gf;
  galoisfield::GF_getfield(2, gf);
  const std::vector<std::vector<int>> cols = linearsets::columns(gf, 6, 11);
  const int n = static_cast<int>(cols.size()), m = 11; // 23 columns of GF(2)^11
  // Parity-check rows as bit masks over the 23 coordinates, reduced to
  // echelon form; the free coordinates give the kernel's basis.
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(m), 0);
  for (int c = 0; c < n; ++c)
    for (int i = 0; i < m; ++i)
      if (cols[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)])
        rows[static_cast<std::size_t>(i)] |= 1u << c;
  std::vector<int> pivotOf(static_cast<std::size_t>(n), -1);
  int rank = 0;
  for (int c = 0; c < n && rank < m; ++c) {
    int found = -1;
    for (int i = rank; i < m && found < 0; ++i)
      if (rows[static_cast<std::size_t>(i)] >> c & 1u)
        found = i;
    if (found < 0)
      continue;
    std::swap(rows[static_cast<std::size_t>(found)], rows[static_cast<std::size_t>(rank)]);
    // Clearing the column above the pivot as well as below leaves each pivot row with one pivot
    // coordinate, so the kernel can be read off without back substitution.
    for (int i = 0; i < m; ++i)
      if (i != rank && (rows[static_cast<std::size_t>(i)] >> c & 1u))
        rows[static_cast<std::size_t>(i)] ^= rows[static_cast<std::size_t>(rank)];
    pivotOf[static_cast<std::size_t>(c)] = rank++;
  }
  std::vector<std::uint32_t> basis;
  for (int f = 0; f < n; ++f) {
    if (pivotOf[static_cast<std::size_t>(f)] >= 0)
      continue;
    // One free coordinate is set and the others stay zero; a pivot coordinate must then be one
    // exactly when its row contains f, so that the row's parity is even.
    std::uint32_t word = 1u << f;
    for (int c = 0; c < n; ++c)
      if (pivotOf[static_cast<std::size_t>(c)] >= 0 && (rows[static_cast<std::size_t>(pivotOf[static_cast<std::size_t>(c)])] >> f & 1u))
        word |= 1u << c;
    basis.push_back(word);
  }
  // One poll for the 4096 words, the work of a few microseconds.
  pollCancel();
  std::vector<std::uint32_t> words;
  // Each value of pick selects a subset of the basis: pick = 5 adds basis[0] and basis[2].
  for (std::uint32_t pick = 0; pick < (1u << basis.size()); ++pick) {
    std::uint32_t w = 0;
    for (std::size_t b = 0; b < basis.size(); ++b)
      if (pick >> b & 1u)
        w ^= basis[b];
    w |= static_cast<std::uint32_t>(__builtin_popcount(w) & 1) << 23; // the parity coordinate
    // coordinate c (bit c) to bit 23 - c
    std::uint32_t r = 0;
    for (int c = 0; c < 24; ++c)
      if (w >> c & 1u)
        r |= 1u << (23 - c);
    words.push_back(r);
  }
  std::sort(words.begin(), words.end());
  return words;
}

std::vector<std::uint16_t> codewords() {
  const std::vector<std::uint32_t> golay = extendedGolay();
  std::uint32_t octad = 0;
  // The words are sorted, so the first of weight 8 is the smallest; another order could choose
  // another octad and change the runs.
  for (std::uint32_t w : golay)
    if (__builtin_popcount(w) == 8) {
      octad = w;
      break;
    }
  std::vector<int> inOctad, rest;
  for (int c = 0; c < 24; ++c)
    (octad >> (23 - c) & 1u ? inOctad : rest).push_back(c);
  const int last = inOctad.back();
  std::vector<std::uint16_t> words;
  for (std::uint32_t w : golay) {
    int ones = 0;
    bool onLast = false;
    for (int c : inOctad)
      if (w >> (23 - c) & 1u) {
        ++ones;
        onLast = onLast || c == last;
      }
    // Eight patterns on the octad pass, the zero one and seven pairs with the last coordinate, and
    // 32 Golay words show each: 8 * 32 = 256.
    if (ones != 0 && !(ones == 2 && onLast))
      continue;
    // The 16 coordinates off the octad fill v exactly, the first ending at bit 15, which column 0
    // of the array reads.
    std::uint16_t v = 0;
    for (int c : rest)
      v = static_cast<std::uint16_t>(v << 1 | (w >> (23 - c) & 1u));
    words.push_back(v);
  }
  std::sort(words.begin(), words.end());
  return words;
}

} // namespace

int nordstrom(matrix<int> &A, int ncol) {
  if (ncol < 1 || ncol > 16)
    throw std::runtime_error("The Nordstrom-Robinson array has 16 columns; ncol = " + std::to_string(ncol) +
                             " was asked for.");
  const std::vector<std::uint16_t> words = codewords();
  for (std::size_t r = 0; r < words.size(); ++r)
    for (int j = 0; j < ncol; ++j)
      A(r, static_cast<std::uint64_t>(j)) = words[r] >> (15 - j) & 1;
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
