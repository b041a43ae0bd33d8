// Memory admission: the rule (the least of physical memory, the address-space
// limit and the program's limit), its message, the bytes of a field's
// tables against what a built field holds, the lookup's own errors before
// the refusal, and the randomizer's buffers sized by the symbols present.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "base/admission.h"
#include "facade/COrthogonalArray.h"
#include "galois/galoisfield.h"
#include "random/detail/relabel.h"
#include "random/runif.h"
#include "memory_limit.h"
#include "test_support.h"

using namespace oalib;

namespace {

std::uint64_t physical() {
  return static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// The bytes the process maps now (VmSize of /proc/self/status), 0 if unknown.
std::uint64_t mappedBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0)
      return std::stoull(line.substr(7)) * 1024;
  return 0;
}

std::uint64_t heldBytes(const GF &gf) {
  return sizeof(int) * (gf.addition.size() + gf.multiplication.size() + gf.coefficients.size() +
                        gf.reciprocals.size() + gf.negatives.size() + gf.squareRoots.size() + gf.xtn.size());
}

} // namespace

TEST(Admission, SaturatingByteCounts) {
  const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(mulBytes(std::uint64_t{1} << 32, std::uint64_t{1} << 32), top);
  EXPECT_EQ(mulBytes(std::uint64_t{1} << 31, std::uint64_t{1} << 32), std::uint64_t{1} << 63);
  EXPECT_EQ(mulBytes(0, top), 0u);
  EXPECT_EQ(addBytes(top, 1), top);
  EXPECT_EQ(addBytes(top - 1, 1), top);
  EXPECT_EQ(intBytes(3, 5), 60u);
  EXPECT_EQ(intBytes(std::uint64_t{1} << 62, 2), top);
}

TEST(Admission, AvailableIsTheLeastOfMachineAddressSpaceAndProgramLimit) {
  const std::uint64_t unlimited = availableMemory();
  EXPECT_LE(unlimited, physical());
  EXPECT_GT(unlimited, 0u);
  {
    LimitScope limit(12345);
    EXPECT_EQ(availableMemory(), 12345u);
  }
  {
    LimitScope limit(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(availableMemory(), unlimited);
  }
  // An address-space limit a little above what the process maps now.
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
  const std::uint64_t mapped = mappedBytes();
  const std::uint64_t wanted = mapped + (std::uint64_t{1} << 30);
  if (mapped == 0 || (before.rlim_max != RLIM_INFINITY && before.rlim_max < wanted) || wanted >= physical())
    GTEST_SKIP() << "no room to lower the address-space limit";
  struct rlimit lowered = before;
  lowered.rlim_cur = wanted;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
  const std::uint64_t seen = availableMemory();
  ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
  EXPECT_EQ(seen, wanted);
}

TEST(Admission, RefusalIsAnAllocationFailureNamingBothCounts) {
  LimitScope limit(1000);
  EXPECT_NO_THROW(admitMemory(1000, "The design"));
  EXPECT_TRUE(throwsWith<MemoryRefused>([] { admitMemory(1001, "The design"); },
                                        "The design needs 1001 bytes of memory, more than the 1000 bytes available."));
  try {
    admitMemory(std::numeric_limits<std::uint64_t>::max(), "The design");
    FAIL() << "nothing was thrown";
  } catch (const std::bad_alloc &e) {
    EXPECT_EQ(std::string(e.what()), "The design needs 18446744073709551615 bytes of memory, more than the 1000 "
                                     "bytes available.");
  }
}

// The count covers what a built field holds, plus at most the 4q ints the
// filling uses on the way.
TEST(Admission, FieldTableBytesCoverTheBuiltTables) {
  for (int q : {2, 3, 4, 9, 27, 64, 125, 243, 1024, 2187}) {
    GF gf;
    galoisfield::GF_getfield(q, gf);
    const std::uint64_t held = heldBytes(gf);
    EXPECT_GE(galoisfield::GF_tableBytes(q), held) << "q = " << q;
    EXPECT_LE(galoisfield::GF_tableBytes(q), held + 4 * sizeof(int) * static_cast<std::uint64_t>(q)) << "q = " << q;
  }
  EXPECT_EQ(galoisfield::GF_tableBytes(0), 0u);
  // GF(2^16): two tables of 2^32 ints are 2^35 bytes.
  EXPECT_GE(galoisfield::GF_tableBytes(65536), std::uint64_t{1} << 35);
  EXPECT_LT(galoisfield::GF_tableBytes(65536), (std::uint64_t{1} << 35) + (std::uint64_t{1} << 24));
  // Beyond any int and still no overflow.
  EXPECT_EQ(galoisfield::GF_tableBytes(std::int64_t{1} << 40), std::numeric_limits<std::uint64_t>::max());
}

// The lookup's own errors keep their order and text under any limit; a
// field that cannot fit is then refused before a table is made, leaving the
// record as it was; one that fits is built as without a limit.
TEST(Admission, FieldLookupErrorsComeFirstThenTheRefusal) {
  GF reference;
  galoisfield::GF_getfield(243, reference);
  LimitScope limit(1 << 20);
  GF gf;
  galoisfield::GF_getfield(3, gf);
  const std::vector<std::pair<int, std::string>> errors = {
      {0, "Field must have positive number of elements.\n"},
      {1, "Field with 1 element was requested. \n"},
      {6, "q=6 is not a prime power.\n"},
      {2809, "GF(2809) = GF(53^2) is not\nincluded in this program. To add it, consider modifying gfields.\n"},
      {1 << 30, "GF(1073741824) = GF(2^30) is not\nincluded in this program. To add it, consider modifying "
                "gfields.\n"}};
  for (const auto &error : errors) {
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { galoisfield::GF_getfield(error.first, gf); }, error.second));
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { galoisfield::GF_catalogued(error.first); }, error.second));
  }
  const std::string refusal = "The field GF(1024) needs " + std::to_string(galoisfield::GF_tableBytes(1024)) +
                              " bytes of memory, more than the 1048576 bytes available.";
  EXPECT_TRUE(throwsWith<MemoryRefused>([&] { galoisfield::GF_getfield(1024, gf); }, refusal));
  EXPECT_EQ(galoisfield::GF_catalogued(1024), 1);
  EXPECT_EQ(gf.q, 3);
  EXPECT_EQ(gf.multiplication.size(), 9u);
  GF fits;
  galoisfield::GF_getfield(243, fits);
  EXPECT_TRUE(std::equal(fits.multiplication.data(), fits.multiplication.data() + fits.multiplication.size(),
                         reference.multiplication.data()));
  EXPECT_EQ(fits.reciprocals, reference.reciprocals);
}

// GF(2^16) and GF(46337) never reach their 17 to 34 GB of tables under a
// limit of 1 GB; the lookup answers at once.
TEST(Admission, HugeFieldsAreRefusedBeforeAllocation) {
  LimitScope limit(std::uint64_t{1} << 30);
  GF gf;
  for (int q : {65536, 46337, 16381}) {
    try {
      galoisfield::GF_getfield(q, gf);
      FAIL() << "q = " << q << " was built";
    } catch (const MemoryRefused &refused) {
      EXPECT_EQ(refused.needed(), galoisfield::GF_tableBytes(q));
      EXPECT_EQ(refused.available(), std::uint64_t{1} << 30);
    }
  }
}

namespace {

std::uint64_t designBytes(std::uint64_t rows, std::uint64_t cols, int order) {
  return rows * cols * sizeof(int) + galoisfield::GF_tableBytes(order);
}

std::string refusal(const std::string &subject, std::uint64_t needed, std::uint64_t available) {
  return subject + " needs " + std::to_string(needed) + " bytes of memory, more than the " +
         std::to_string(available) + " bytes available.";
}

} // namespace

// The OA(q^2 ...) requests that used to build gigabytes of tables (or be
// ended by the system) before failing: under a limit of 8 GB each ends at
// once, the lookup's and the column bound's errors still first.
TEST(AdmissionFacade, HugeRequestsAreRefusedFromTheirArguments) {
  const std::uint64_t eight = std::uint64_t{8} << 30;
  LimitScope limit(eight);
  COrthogonalArray oa;
  int n = -1;
  const std::uint64_t q1 = 16381, q2 = 23003;
  EXPECT_TRUE(throwsWith<MemoryRefused>([&] { oa.bose(16381, 0, &n); },
                                        refusal("The design", designBytes(q1 * q1, q1 + 1, 16381), eight)));
  EXPECT_TRUE(throwsWith<MemoryRefused>([&] { oa.bose(23003, 0, &n); },
                                        refusal("The design", designBytes(q2 * q2, q2 + 1, 23003), eight)));
  for (int q : {46337, 65536})
    EXPECT_TRUE(throwsWith<MemoryRefused>([&] { oa.bose(q, 0, &n); },
                                          refusal("The field GF(" + std::to_string(q) + ")",
                                                  galoisfield::GF_tableBytes(q), eight)));
  // q^3 beyond an int: the row count, without building GF(16381) first.
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.bush(16381, 0, &n); },
      "The design would have q^3 = 16381^3 rows, more than the largest int (2147483647) can count."));
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(oa.getGF().multiplication.empty());
}

TEST(AdmissionFacade, EarlierErrorsKeepTheirPlaceAndFittingRequestsBuild) {
  LimitScope limit(1);
  COrthogonalArray oa;
  int n = -1;
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.bose(3, 5, &n); },
                                             "At most 4columns are possible for the design."));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.bose(6, 0, &n); }, "q=6 is not a prime power.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.bose(2809, 0, &n); },
      "GF(2809) = GF(53^2) is not\nincluded in this program. To add it, consider modifying gfields.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.bosebush(3, 0, &n); },
      "This implementation of Bose-Bush only works for a number of levels equal to a power of 2"));
  EXPECT_THROW(oa.bose(3, 0, &n), MemoryRefused);
  EXPECT_THROW(oa.hadamard(12, 0, &n), MemoryRefused);
  EXPECT_EQ(n, -1);
}

// What the caller declares alongside counts: a Bose design over GF(101) of
// about 4 MB fits under 6 MB alone, not with an R copy of its cells.
TEST(AdmissionFacade, WhatTheCallerNeedsAlongsideCounts) {
  const std::uint64_t six = 6 << 20;
  LimitScope limit(six);
  COrthogonalArray plain, withCopy;
  int n = 0;
  plain.bose(101, 0, &n);
  EXPECT_EQ(n, 10201);
  withCopy.expectAlongside(sizeof(int), 0);
  EXPECT_TRUE(throwsWith<MemoryRefused>(
      [&] { withCopy.bose(101, 0, &n); },
      refusal("The design", designBytes(10201, 102, 101) + 10201 * 102 * sizeof(int), six)));
  withCopy.expectAlongside(0, six);
  EXPECT_THROW(withCopy.bose(2, 0, &n), MemoryRefused);
}
