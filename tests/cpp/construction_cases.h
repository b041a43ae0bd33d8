// Every construction as one call on a ready field: its name, the field order
// it works over (0 for the Hadamard families, which need none), the rows and
// columns it writes and the call that writes them.  Shared by the tests that
// run every construction (cancellation, threads).
#ifndef OALIB_TESTS_CONSTRUCTION_CASES_H
#define OALIB_TESTS_CONSTRUCTION_CASES_H

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "construct/addelkemp.h"
#include "construct/addelkemp3.h"
#include "construct/addelkempn.h"
#include "construct/bose.h"
#include "construct/bosebush.h"
#include "construct/bush.h"
#include "construct/bushext.h"
#include "construct/hadamard.h"
#include "construct/raohamming.h"
#include "galois/galoisfield.h"

struct ConstructionCase {
  std::string name;
  int order; // of the field, 0 for none
  std::uint64_t rows, cols;
  std::function<int(oalib::GF &, oalib::matrix<int> &)> write;
};

// The parameters of every case: q of bose, of bush (strength 3) and of
// busht (strength 4); q of bosebush (field 2q); lambda and q of bosebushl;
// q of addelkemp and addelkemp3; akn and q of addelkempn; q, n and columns of
// raohamming; N of hadamard and foldover; q of bushext.
struct CaseSizes {
  int bose, bush, busht, bosebush, lambda, bosebushl, addelkemp, addelkemp3, akn, addelkempn;
  int raoq, raon, raocols, N, bushext;
};

// The twelve constructions, every one with all the columns it allows
// (raohamming with raocols).
inline std::vector<ConstructionCase> constructionCases(const CaseSizes &z) {
  using namespace oalib;
  const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
  std::int64_t qn = 1, raoRows = 1;
  for (int i = 0; i < z.akn; ++i)
    qn *= z.addelkempn;
  for (int i = 0; i < z.raon; ++i)
    raoRows *= z.raoq;
  const std::int64_t b = z.bose, h = z.bush, t = z.busht, s = z.bosebush, l = z.bosebushl, a = z.addelkemp,
                     a3 = z.addelkemp3, e = z.bushext;
  const int ak3cols = static_cast<int>(2 * a3 * a3 + 2 * a3 + 1);
  const int akncols = static_cast<int>(2 * (qn - 1) / (z.addelkempn - 1) - 1);
  const int bbcols = static_cast<int>(z.lambda * l), N = z.N, akn = z.akn, raon = z.raon, raocols = z.raocols,
            lambda = z.lambda;
  return {
      {"bose", z.bose, u(b * b), u(b + 1), [=](GF &gf, matrix<int> &A) { return oaconstruct::bose(gf, A, z.bose + 1); }},
      {"bush", z.bush, u(h * h * h), u(h + 1),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::bush(gf, A, 3, z.bush + 1); }},
      {"busht", z.busht, u(t * t * t * t), u(t + 1),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::bush(gf, A, 4, z.busht + 1); }},
      {"bosebush", 2 * z.bosebush, u(2 * s * s), u(2 * s),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::bosebush(gf, A, 2 * z.bosebush); }},
      {"bosebushl", bbcols, u(bbcols * l), u(bbcols),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::bosebushl(gf, lambda, A, bbcols); }},
      {"addelkemp", z.addelkemp, u(2 * a * a), u(2 * a + 1),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::addelkemp(gf, A, z.addelkemp * 2 + 1); }},
      {"addelkemp3", z.addelkemp3, u(2 * a3 * a3 * a3), u(ak3cols),
       [=](GF &gf, matrix<int> &A) { return oaaddelkemp::addelkemp3(gf, A, ak3cols); }},
      {"addelkempn", z.addelkempn, u(2 * qn), u(akncols),
       [=](GF &gf, matrix<int> &A) { return oaaddelkemp::addelkempn(gf, akn, A, akncols); }},
      {"raohamming", z.raoq, u(raoRows), u(raocols),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::raohamming(gf, raon, A, raocols); }},
      {"hadamard", 0, u(N), u(N - 1), [=](GF &, matrix<int> &A) { return oaconstruct::hadamard(N, A, N - 1); }},
      {"foldover", 0, u(2 * std::int64_t{N}), u(N), [=](GF &, matrix<int> &A) { return oaconstruct::foldover(N, A, N); }},
      {"bushext", z.bushext, u(e * e * e), u(e + 2),
       [=](GF &gf, matrix<int> &A) { return oaconstruct::bushext(gf, A, z.bushext + 2); }},
  };
}

// Runs one case: its field (when it needs one) and its design; the
// construction's status must be 1.
inline oalib::matrix<int> build(const ConstructionCase &c) {
  oalib::GF gf;
  if (c.order > 0)
    oalib::galoisfield::GF_getfield(c.order, gf);
  oalib::matrix<int> A(c.rows, c.cols, oalib::uninitialized);
  if (c.write(gf, A) != 1)
    throw std::runtime_error(c.name + ": status 0");
  return A;
}

#endif
