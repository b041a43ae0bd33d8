// matrix<int>: the row-major integer matrix that holds every design and the
// tables of a Galois field.  Element (i, j) lives at position i * cols + j.
#ifndef OALIB_BASE_MATRIX_H
#define OALIB_BASE_MATRIX_H

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/pages.h"

namespace oalib {

// Allocator that hands out zero-filled storage from calloc and leaves
// default-constructed elements as they are.  Large blocks then come straight
// from fresh zero pages: a new matrix is all zeros without a separate pass
// that writes them, so a construction writes each cell of its design once.
// An allocator made with zeroed = false takes plain malloc storage instead,
// for tables whose every element is written right after allocation.  Blocks
// of 2 MB and more are advised to be backed by huge pages before their first
// write, which makes the page faults of a large design nearly free.
template <class T> struct zeroed_allocator {
  using value_type = T;
  zeroed_allocator() noexcept = default;
  explicit zeroed_allocator(bool zeroFill) noexcept : zeroed(zeroFill) {}
  template <class U> zeroed_allocator(const zeroed_allocator<U> &other) noexcept : zeroed(other.zeroed) {}
  zeroed_allocator select_on_container_copy_construction() const noexcept { return zeroed_allocator(); }

  T *allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw std::bad_alloc();
    const std::size_t n = count == 0 ? 1 : count;
    void *block = zeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T));
    if (block == nullptr)
      throw std::bad_alloc();
    if (n * sizeof(T) >= hugePageBytes)
      adviseHugePages(block, n * sizeof(T));
    return static_cast<T *>(block);
  }
  void deallocate(T *block, std::size_t) noexcept { std::free(block); }

  template <class U> void construct(U *place) noexcept { ::new (static_cast<void *>(place)) U; }
  template <class U, class... Args> void construct(U *place, Args &&...args) {
    ::new (static_cast<void *>(place)) U(std::forward<Args>(args)...);
  }

  template <class U> bool operator==(const zeroed_allocator<U> &) const noexcept { return true; }
  template <class U> bool operator!=(const zeroed_allocator<U> &) const noexcept { return false; }

  bool zeroed = true;
};

// Tag for a matrix whose elements are left unset: its maker writes every one.
struct uninitialized_t {};
constexpr uninitialized_t uninitialized{};

template <class T> class matrix {
public:
  using storage = std::vector<T, zeroed_allocator<T>>;

  matrix() = default;

  // rows x cols zeros; a zero dimension is refused, a count the allocator
  // cannot serve raises std::bad_alloc.
  matrix(std::uint64_t nrows, std::uint64_t ncols) : rows(nrows), cols(ncols) {
    elements = storage(checkedCount(), zeroed_allocator<T>(true));
  }

  // rows x cols elements left unset, for a maker that writes all of them.
  matrix(std::uint64_t nrows, std::uint64_t ncols, uninitialized_t) : rows(nrows), cols(ncols) {
    elements = storage(checkedCount(), zeroed_allocator<T>(false));
  }

  matrix(const matrix &) = default;
  matrix(matrix &&other) noexcept
      : rows(other.rows), cols(other.cols), elements(std::move(other.elements)) {
    other.rows = 0;
    other.cols = 0;
  }

  // Takes the source's size where it differs and copies every element; equal
  // sizes reuse the target's storage.
  matrix &operator=(const matrix &other) {
    if (this != &other) {
      rows = other.rows;
      cols = other.cols;
      elements.assign(other.elements.begin(), other.elements.end());
    }
    return *this;
  }
  matrix &operator=(matrix &&other) noexcept {
    if (this != &other) {
      rows = other.rows;
      cols = other.cols;
      elements = std::move(other.elements);
      other.rows = 0;
      other.cols = 0;
      other.elements.clear();
    }
    return *this;
  }

  // Copy of row i (unchecked index).
  std::vector<T> getrow(std::uint64_t i) const {
    std::vector<T> row(static_cast<std::size_t>(cols));
    const T *from = elements.data() + i * cols;
    for (std::uint64_t j = 0; j < cols; ++j)
      row[static_cast<std::size_t>(j)] = from[j];
    return row;
  }

  // Unchecked element access.
  T &operator()(std::uint64_t i, std::uint64_t j) { return elements[i * cols + j]; }
  const T &operator()(std::uint64_t i, std::uint64_t j) const { return elements[i * cols + j]; }

  std::uint64_t getRows() const noexcept { return rows; }
  std::uint64_t getCols() const noexcept { return cols; }
  std::size_t size() const noexcept { return elements.size(); }
  bool empty() const noexcept { return elements.empty(); }

  // Contiguous storage and the start of row i, for code that walks a row.
  T *data() noexcept { return elements.data(); }
  const T *data() const noexcept { return elements.data(); }
  T *row(std::uint64_t i) noexcept { return elements.data() + i * cols; }
  const T *row(std::uint64_t i) const noexcept { return elements.data() + i * cols; }

private:
  std::size_t checkedCount() const {
    if (rows == 0 || cols == 0)
      throw std::range_error("attempt to create a degenerate matrix");
    if (rows > std::numeric_limits<std::size_t>::max() / cols)
      throw std::bad_alloc();
    const std::uint64_t count = rows * cols;
    if (count > storage().max_size())
      throw std::bad_alloc();
    return static_cast<std::size_t>(count);
  }

  std::uint64_t rows = 0;
  std::uint64_t cols = 0;
  storage elements;
};

} // namespace oalib

#endif
