// For tests only: back to the cold catalogue of a freshly loaded library.
#ifndef OALIB_GALOIS_DETAIL_RESET_H
#define OALIB_GALOIS_DETAIL_RESET_H

namespace oalib {
namespace galoisfield {
namespace detail {

// Empties every catalogue entry and xtnpt1 and sets GF_fields_are_set to 0,
// under the lock of the lookups; the next GF_getfield fills them again.
// Throws nothing.
void resetCatalogue() noexcept;

} // namespace detail
} // namespace galoisfield
} // namespace oalib

#endif
