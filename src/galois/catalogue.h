// The built-in catalogue of primitive polynomials over GF(p): entry xtn<p>t<n>
// holds a0 ... a(n-1) of x^n = a0 + a1 x + ... + a(n-1) x^(n-1), and in the
// field so defined the element x (code p) generates every nonzero element.
// The entries are empty until GF_set_fields fills them, which the first
// field lookup (GF_getfield) does.
//
// Threads: GF_getfield and GF_set_fields (galoisfield.h) fill and read the
// entries, xtnpt1 and GF_fields_are_set under one lock, so any number of
// threads may call them at once, on a cold catalogue too.  Reading or
// writing these globals directly is safe only while no other thread uses
// the catalogue; GF_catalogue's p, n and values are constant and may be
// read from any thread at any time.  A test that needs the cold catalogue
// of a freshly loaded library resets it with
// galoisfield::detail::resetCatalogue (galois/detail/reset.h), under the
// same lock.
#ifndef OALIB_GALOIS_CATALOGUE_H
#define OALIB_GALOIS_CATALOGUE_H

#include <vector>

// The catalogue, one X(p, n, a0, ..., a(n-1)) per entry: for every prime
// p <= 47 every degree n >= 2 with p^n below 2^30, p ascending, then n
// ascending (the fill and lookup order).  Every list below is generated
// from this one.
#define OALIB_GF_CATALOGUE(X) \
  X(2, 2, 1, 1) \
  X(2, 3, 1, 0, 1) \
  X(2, 4, 1, 0, 0, 1) \
  X(2, 5, 1, 0, 0, 1, 0) \
  X(2, 6, 1, 0, 0, 0, 0, 1) \
  X(2, 7, 1, 0, 0, 0, 0, 0, 1) \
  X(2, 8, 1, 0, 0, 0, 1, 1, 1, 0) \
  X(2, 9, 1, 0, 0, 0, 0, 1, 0, 0, 0) \
  X(2, 10, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0) \
  X(2, 11, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0) \
  X(2, 12, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1) \
  X(2, 13, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1) \
  X(2, 14, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1) \
  X(2, 15, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1) \
  X(2, 16, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1) \
  X(2, 17, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0) \
  X(2, 18, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0) \
  X(2, 19, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1) \
  X(2, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0) \
  X(2, 21, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0) \
  X(2, 22, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1) \
  X(2, 23, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0) \
  X(2, 24, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1) \
  X(2, 25, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0) \
  X(2, 26, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1) \
  X(2, 27, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1) \
  X(2, 28, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0) \
  X(2, 29, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0) \
  X(3, 2, 1, 2) \
  X(3, 3, 2, 0, 1) \
  X(3, 4, 1, 0, 0, 2) \
  X(3, 5, 2, 0, 2, 0, 2) \
  X(3, 6, 1, 0, 0, 0, 0, 2) \
  X(3, 7, 2, 0, 0, 0, 2, 0, 2) \
  X(3, 8, 1, 0, 0, 0, 0, 2, 0, 0) \
  X(3, 9, 2, 0, 0, 0, 0, 2, 0, 2, 0) \
  X(3, 10, 1, 0, 0, 0, 0, 0, 0, 2, 0, 2) \
  X(3, 11, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2) \
  X(3, 12, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2) \
  X(3, 13, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2) \
  X(3, 14, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) \
  X(3, 15, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) \
  X(3, 16, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0) \
  X(3, 17, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2) \
  X(3, 18, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) \
  X(5, 2, 3, 4) \
  X(5, 3, 3, 0, 4) \
  X(5, 4, 2, 4, 0, 4) \
  X(5, 5, 3, 0, 4, 0, 0) \
  X(5, 6, 3, 0, 0, 0, 0, 4) \
  X(5, 7, 3, 0, 0, 0, 0, 0, 4) \
  X(5, 8, 2, 0, 0, 4, 0, 4, 0, 0) \
  X(5, 9, 2, 0, 0, 0, 0, 0, 4, 4, 0) \
  X(5, 10, 2, 0, 0, 0, 0, 0, 0, 4, 0, 4) \
  X(5, 11, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4) \
  X(5, 12, 2, 0, 0, 0, 4, 0, 0, 4, 0, 0, 0, 0) \
  X(7, 2, 4, 6) \
  X(7, 3, 5, 6, 6) \
  X(7, 4, 4, 0, 6, 6) \
  X(7, 5, 3, 0, 0, 0, 6) \
  X(7, 6, 4, 0, 0, 0, 6, 6) \
  X(7, 7, 3, 0, 0, 0, 0, 6, 0) \
  X(7, 8, 4, 0, 0, 0, 0, 0, 0, 6) \
  X(7, 9, 5, 0, 0, 6, 0, 0, 0, 0, 6) \
  X(7, 10, 4, 0, 0, 0, 0, 0, 0, 0, 6, 6) \
  X(11, 2, 4, 10) \
  X(11, 3, 6, 0, 10) \
  X(11, 4, 9, 10, 0, 0) \
  X(11, 5, 2, 0, 10, 10, 0) \
  X(11, 6, 4, 10, 0, 0, 0, 10) \
  X(11, 7, 6, 0, 0, 0, 0, 0, 10) \
  X(11, 8, 9, 10, 0, 0, 10, 0, 0, 0) \
  X(13, 2, 11, 12) \
  X(13, 3, 6, 0, 12) \
  X(13, 4, 11, 12, 0, 12) \
  X(13, 5, 2, 12, 0, 12, 0) \
  X(13, 6, 7, 0, 0, 12, 0, 12) \
  X(13, 7, 7, 0, 0, 0, 12, 0, 0) \
  X(13, 8, 11, 0, 0, 0, 0, 12, 12, 0) \
  X(17, 2, 14, 16) \
  X(17, 3, 3, 16, 0) \
  X(17, 4, 12, 0, 0, 16) \
  X(17, 5, 3, 0, 0, 0, 16) \
  X(17, 6, 14, 0, 0, 0, 0, 16) \
  X(17, 7, 3, 0, 0, 16, 0, 0, 0) \
  X(19, 2, 17, 18) \
  X(19, 3, 3, 0, 18) \
  X(19, 4, 17, 0, 0, 18) \
  X(19, 5, 3, 18, 0, 0, 0) \
  X(19, 6, 16, 18, 0, 0, 0, 0) \
  X(19, 7, 10, 0, 0, 0, 0, 18, 0) \
  X(23, 2, 16, 22) \
  X(23, 3, 7, 0, 22) \
  X(23, 4, 12, 22, 0, 0) \
  X(23, 5, 5, 0, 0, 0, 22) \
  X(23, 6, 16, 0, 0, 0, 0, 22) \
  X(29, 2, 26, 28) \
  X(29, 3, 11, 28, 0) \
  X(29, 4, 27, 0, 0, 28) \
  X(29, 5, 3, 0, 0, 28, 0) \
  X(29, 6, 26, 28, 0, 0, 0, 0) \
  X(31, 2, 19, 30) \
  X(31, 3, 3, 30, 0) \
  X(31, 4, 18, 0, 0, 30) \
  X(31, 5, 11, 0, 0, 30, 0) \
  X(31, 6, 19, 0, 0, 0, 0, 30) \
  X(37, 2, 32, 36) \
  X(37, 3, 13, 0, 36) \
  X(37, 4, 35, 36, 0, 0) \
  X(37, 5, 5, 36, 0, 0, 0) \
  X(41, 2, 29, 40) \
  X(41, 3, 6, 40, 0) \
  X(41, 4, 24, 40, 0, 0) \
  X(41, 5, 6, 0, 0, 0, 40) \
  X(43, 2, 40, 42) \
  X(43, 3, 3, 42, 0) \
  X(43, 4, 23, 42, 0, 0) \
  X(43, 5, 3, 0, 0, 0, 42) \
  X(47, 2, 34, 46) \
  X(47, 3, 5, 0, 46) \
  X(47, 4, 42, 0, 0, 46) \
  X(47, 5, 5, 46, 0, 0, 0)

namespace oalib {

// The entries xtn2t2 ... xtn47t5, one per X above.
#define OALIB_GF_DECLARE_ENTRY(p, n, ...) extern std::vector<int> xtn##p##t##n;
OALIB_GF_CATALOGUE(OALIB_GF_DECLARE_ENTRY)
#undef OALIB_GF_DECLARE_ENTRY

// The degree-one entry used by every prime field: the single coefficient 0.
extern std::vector<int> xtnpt1;

// 1 once GF_set_fields has filled every entry, 0 when the library is loaded.
extern int GF_fields_are_set;

// One catalogue entry: its prime, its degree, its vector and the n values
// that GF_set_fields stores there.  Listed as in OALIB_GF_CATALOGUE.
struct GFCatalogueEntry {
  int p;
  int n;
  std::vector<int> *xtn;
  const int *values;
};

#define OALIB_GF_COUNT_ENTRY(p, n, ...) +1
constexpr int GF_CATALOGUE_SIZE = 0 OALIB_GF_CATALOGUE(OALIB_GF_COUNT_ENTRY);
#undef OALIB_GF_COUNT_ENTRY
static_assert(GF_CATALOGUE_SIZE == 122, "the catalogue holds 122 prime powers");

// The entries in catalogue order; constant, and safe to read from any thread.
extern const GFCatalogueEntry GF_catalogue[GF_CATALOGUE_SIZE];

// Whether the catalogue lists the prime power p^n (n >= 2); reads the
// constant p and n only, from any thread, throws nothing.
bool GF_catalogue_lists(int p, int n) noexcept;

} // namespace oalib

#endif
