// The built-in catalogue of primitive polynomials over GF(p): entry xtn<p>t<n>
// holds a0 ... a(n-1) of x^n = a0 + a1 x + ... + a(n-1) x^(n-1).  The entries
// are empty until GF_set_fields fills them on the first field lookup.
#ifndef OALIB_GALOIS_CATALOGUE_H
#define OALIB_GALOIS_CATALOGUE_H

#include <vector>

namespace oalib {

extern std::vector<int> xtn2t2;
extern std::vector<int> xtn2t3;
extern std::vector<int> xtn2t4;
extern std::vector<int> xtn2t5;
extern std::vector<int> xtn2t6;
extern std::vector<int> xtn2t7;
extern std::vector<int> xtn2t8;
extern std::vector<int> xtn2t9;
extern std::vector<int> xtn2t10;
extern std::vector<int> xtn2t11;
extern std::vector<int> xtn2t12;
extern std::vector<int> xtn2t13;
extern std::vector<int> xtn2t14;
extern std::vector<int> xtn2t15;
extern std::vector<int> xtn2t16;
extern std::vector<int> xtn2t17;
extern std::vector<int> xtn2t18;
extern std::vector<int> xtn2t19;
extern std::vector<int> xtn2t20;
extern std::vector<int> xtn2t21;
extern std::vector<int> xtn2t22;
extern std::vector<int> xtn2t23;
extern std::vector<int> xtn2t24;
extern std::vector<int> xtn2t25;
extern std::vector<int> xtn2t26;
extern std::vector<int> xtn2t27;
extern std::vector<int> xtn2t28;
extern std::vector<int> xtn2t29;
extern std::vector<int> xtn3t2;
extern std::vector<int> xtn3t3;
extern std::vector<int> xtn3t4;
extern std::vector<int> xtn3t5;
extern std::vector<int> xtn3t6;
extern std::vector<int> xtn3t7;
extern std::vector<int> xtn3t8;
extern std::vector<int> xtn3t9;
extern std::vector<int> xtn3t10;
extern std::vector<int> xtn3t11;
extern std::vector<int> xtn3t12;
extern std::vector<int> xtn3t13;
extern std::vector<int> xtn3t14;
extern std::vector<int> xtn3t15;
extern std::vector<int> xtn3t16;
extern std::vector<int> xtn3t17;
extern std::vector<int> xtn3t18;
extern std::vector<int> xtn5t2;
extern std::vector<int> xtn5t3;
extern std::vector<int> xtn5t4;
extern std::vector<int> xtn5t5;
extern std::vector<int> xtn5t6;
extern std::vector<int> xtn5t7;
extern std::vector<int> xtn5t8;
extern std::vector<int> xtn5t9;
extern std::vector<int> xtn5t10;
extern std::vector<int> xtn5t11;
extern std::vector<int> xtn5t12;
extern std::vector<int> xtn7t2;
extern std::vector<int> xtn7t3;
extern std::vector<int> xtn7t4;
extern std::vector<int> xtn7t5;
extern std::vector<int> xtn7t6;
extern std::vector<int> xtn7t7;
extern std::vector<int> xtn7t8;
extern std::vector<int> xtn7t9;
extern std::vector<int> xtn7t10;
extern std::vector<int> xtn11t2;
extern std::vector<int> xtn11t3;
extern std::vector<int> xtn11t4;
extern std::vector<int> xtn11t5;
extern std::vector<int> xtn11t6;
extern std::vector<int> xtn11t7;
extern std::vector<int> xtn11t8;
extern std::vector<int> xtn13t2;
extern std::vector<int> xtn13t3;
extern std::vector<int> xtn13t4;
extern std::vector<int> xtn13t5;
extern std::vector<int> xtn13t6;
extern std::vector<int> xtn13t7;
extern std::vector<int> xtn13t8;
extern std::vector<int> xtn17t2;
extern std::vector<int> xtn17t3;
extern std::vector<int> xtn17t4;
extern std::vector<int> xtn17t5;
extern std::vector<int> xtn17t6;
extern std::vector<int> xtn17t7;
extern std::vector<int> xtn19t2;
extern std::vector<int> xtn19t3;
extern std::vector<int> xtn19t4;
extern std::vector<int> xtn19t5;
extern std::vector<int> xtn19t6;
extern std::vector<int> xtn19t7;
extern std::vector<int> xtn23t2;
extern std::vector<int> xtn23t3;
extern std::vector<int> xtn23t4;
extern std::vector<int> xtn23t5;
extern std::vector<int> xtn23t6;
extern std::vector<int> xtn29t2;
extern std::vector<int> xtn29t3;
extern std::vector<int> xtn29t4;
extern std::vector<int> xtn29t5;
extern std::vector<int> xtn29t6;
extern std::vector<int> xtn31t2;
extern std::vector<int> xtn31t3;
extern std::vector<int> xtn31t4;
extern std::vector<int> xtn31t5;
extern std::vector<int> xtn31t6;
extern std::vector<int> xtn37t2;
extern std::vector<int> xtn37t3;
extern std::vector<int> xtn37t4;
extern std::vector<int> xtn37t5;
extern std::vector<int> xtn41t2;
extern std::vector<int> xtn41t3;
extern std::vector<int> xtn41t4;
extern std::vector<int> xtn41t5;
extern std::vector<int> xtn43t2;
extern std::vector<int> xtn43t3;
extern std::vector<int> xtn43t4;
extern std::vector<int> xtn43t5;
extern std::vector<int> xtn47t2;
extern std::vector<int> xtn47t3;
extern std::vector<int> xtn47t4;
extern std::vector<int> xtn47t5;

// The degree-one entry used by every prime field: the single coefficient 0.
extern std::vector<int> xtnpt1;

// 1 once GF_set_fields has filled every entry, 0 when the library is loaded.
extern int GF_fields_are_set;

// One catalogue entry: its prime, its degree, its vector and the values that
// GF_set_fields stores there.  Listed p ascending, then n ascending: the fill
// and lookup order.
struct GFCatalogueEntry {
  int p;
  int n;
  std::vector<int> *xtn;
  const int *values;
};

constexpr int GF_CATALOGUE_SIZE = 122;
extern const GFCatalogueEntry GF_catalogue[GF_CATALOGUE_SIZE];

} // namespace oalib

#endif
