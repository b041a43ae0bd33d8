// libFuzzer target over the object interface: every family of the
// construction registry with small parameters, field construction from arbitrary defining
// coefficients, the strength checks and diagnostics on arbitrary small
// matrices, and the four-seed generator with arbitrary seeds.  Every
// failure must be an exception of the standard family; anything else
// (a crash, a sanitizer finding) is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "base/saturate.h"
#include "oalib.h"

namespace {

class Bytes {
public:
  Bytes(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
  int integer() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v = (v << 8) | byte();
    return static_cast<int>(v);
  }
  // A value in lo ... hi, mostly small, sometimes an extreme int.
  int small(int lo, int hi) {
    const std::uint8_t kind = byte();
    if (kind == 255)
      return integer();
    return lo + static_cast<int>(byte() % static_cast<unsigned>(hi - lo + 1));
  }
  bool more() const { return at < size; }

private:
  const std::uint8_t *data;
  std::size_t size;
  std::size_t at = 0;
};

void discard(const char *) {}

void diagnose(oalib::COrthogonalArray &oa, Bytes &in) {
  int str = 0;
  const std::uint64_t rows = oa.getA().getRows();
  if (oa.getA().size() <= 200000)
    oalib::oastrength::OA_strength(oa.getq(), oa.getA(), &str, in.byte() % 3);
  if (rows <= 300)
    oa.oaagree(in.byte() & 1);
  // The column-set scans cost rows times C(ncol, t): a few million steps
  // at most, so that one input stays well under a second.
  if (rows <= 300 && oa.getncol() <= 40) {
    oa.oatriple(in.byte() & 1);
    oa.oastr(in.byte() & 1);
    oa.oastr1(in.byte() & 1);
    oa.oastr2(in.byte() & 1);
    oa.oastr3(in.byte() & 1);
    oa.oastr4(in.byte() & 1);
  }
  // A permutation of q symbols holds q ints: bounded like the designs.
  if (oa.getq() <= 100000)
    oa.oarand(in.small(-2, 170), in.small(-2, 170), in.small(-2, 170), in.small(-2, 170));
  // Mixed relabelling with levels around q, some too few for the symbols
  // present, a few columns more or less now and then.
  if (oa.getq() <= 100000 && oa.getncol() <= 4096) {
    std::vector<int> levels(static_cast<std::size_t>(std::max(0, oa.getncol() + in.byte() % 3 - 1)));
    for (int &s : levels)
      s = oa.getq() + in.byte() % 5 - 2;
    oa.oarand(levels, in.small(-2, 170), in.small(-2, 170), in.small(-2, 170), in.small(-2, 170));
  }
}

// A family of the registry with small parameters; larger ones are refused
// before any allocation or are bounded here, from the family's own run,
// column and field formulas, so that a design stays below a few million
// cells and a field table below 4096^2.
void construction(Bytes &in) {
  const std::vector<oalib::registry::Family> &families = oalib::registry::families();
  const oalib::registry::Family &family = families[in.byte() % families.size()];
  const int int1 = in.small(-3, 12);
  const int q = family.fixedLevels != 0 && in.byte() % 8 != 0 ? family.fixedLevels : in.small(-3, 70);
  const int ncol = in.small(-3, 300);
  using oalib::mulSaturated;
  const std::int64_t order = family.field == oalib::registry::Field::derived ? family.fieldOrder(q, int1)
                             : family.field == oalib::registry::Field::q     ? q
                                                                             : 0;
  const std::int64_t rows = family.runs(q, int1);
  const std::int64_t cells = rows > INT32_MAX ? 0 : mulSaturated(rows, family.maxColumns(q, int1));
  if (order > 4096 || cells > 4000000)
    return;
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.build(family, int1, q, ncol, &n);
  diagnose(oa, in);
}

void field(Bytes &in) {
  const int p = in.small(-2, 60);
  const int n = in.small(-1, 5);
  std::vector<int> xtn(static_cast<std::size_t>(in.byte() % 7));
  for (int &a : xtn)
    a = in.small(-2, 60);
  const std::int64_t q = oalib::ipowSaturated(p, n < 0 ? 0 : n);
  if (q > 5000)
    return;
  oalib::GF gf;
  oalib::galoisfield::GF_ready(gf, p, n, xtn);
  oalib::galoisfield::GF_print(gf);
  std::vector<int> a(xtn), b(xtn), out(xtn.size());
  oalib::galoisfield::GF_poly_sum(p, n, a, b, out);
  oalib::galoisfield::GF_poly_prod(p, n, xtn, a, b, out);
  oalib::galoisfield::GF_poly2int(p, n, out);
}

void arbitraryMatrix(Bytes &in) {
  const int rows = 1 + in.byte() % 60, cols = 1 + in.byte() % 8;
  const int q = in.small(-2, 12);
  oalib::matrix<int> A(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(cols));
  for (int i = 0; i < rows * cols; ++i)
    A.data()[i] = in.small(-1, 12);
  const int verbose = in.byte() % 3;
  oalib::oastrength::OA_str0(q, A, verbose);
  oalib::oastrength::OA_str1(q, A, verbose);
  oalib::oastrength::OA_str2(q, A, verbose);
  oalib::oastrength::OA_str3(q, A, verbose);
  oalib::oastrength::OA_str4(q, A, verbose);
  oalib::oastrength::OA_strt(q, A, in.small(-2, 9), verbose);
  int str = 0;
  oalib::oastrength::OA_strength(q, A, &str, verbose);
  oalib::COrthogonalArray oa;
  oa.setDesign(A, q);
  diagnose(oa, in);
}

void generator(Bytes &in) {
  oalib::RUnif rng(in.small(-2, 170), in.small(-2, 170), in.small(-2, 170), in.small(-2, 170));
  while (in.more()) {
    const std::uint8_t what = in.byte() % 4;
    if (what == 0) {
      rng.seed(in.small(-2, 170), in.small(-2, 170), in.small(-2, 170), in.small(-2, 170));
    } else if (what == 1) {
      std::vector<double> x(in.byte());
      rng.ranums(x, in.small(-2, 300));
    } else if (what == 2) {
      std::vector<double> x(in.byte());
      rng.runif(x, in.small(-2, 300));
    } else {
      std::vector<int> pi;
      const int q = in.small(-2, 300);
      if (q <= 100000)
        oalib::rutils::unifperm(pi, q, rng);
      oalib::RUnif::mod(in.integer(), in.integer());
    }
  }
}

void integers(Bytes &in) {
  const int x = in.integer(), y = in.integer();
  oalib::primes::isprime(static_cast<unsigned>(x));
  oalib::primes::isprime_old(x);
  oalib::primes::isprimepow(x);
  oalib::primes::ipow(x, y % 64);
  int p, n, flag;
  oalib::primes::primepow(x, &p, &n, &flag);
  if (!flag || x <= 5000) {
    oalib::GF gf;
    oalib::galoisfield::GF_getfield(x, gf);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const bool sinkSet = (oalib::setConsoleSink(discard), true);
  (void)sinkSet;
  Bytes in(data, size);
  try {
    switch (in.byte() % 5) {
    case 0: construction(in); break;
    case 1: field(in); break;
    case 2: arbitraryMatrix(in); break;
    case 3: generator(in); break;
    default: integers(in); break;
    }
  } catch (const std::exception &) {
    // Refusals are part of the contract.
  }
  return 0;
}
