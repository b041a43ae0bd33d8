#include "construct/linearsets.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "base/cancel.h"
#include "galois/primes.h"
#include "galois/catalogue.h"

namespace oalib {
namespace linearsets {

namespace {

using primes::ipowSaturated;

// ---- stored data ------------------------------------------------------------

// Re-created by LinearSearch.SingerCosets in tests/cpp/test_linear_search.cpp.
const std::vector<SingerSet> singerTable = {
    // Zetterberg's (1962) [17, 9, 5] code: x^15 has order 17 in GF(2^8).
    {2, 4, 8, 17, {0}, "the 17 points x^(15j) of GF(2^8): Zetterberg's [17, 9, 5] code"},
    {2, 4, 10, 11, {0, 15, 30}, "three cosets of the order-11 subgroup of the Singer cycle of PG(9, 2): a [33, 23, 5] code"},
    {2, 4, 12, 65, {0}, "the 65 points x^(63j) of GF(2^12): Zetterberg's [65, 53, 5] code"},
    // The zeros x^(89j) of the cyclic code of length 23 make it the binary
    // Golay code (Golay 1949).
    {2, 6, 11, 23, {0}, "the 23 points x^(89j) of GF(2^11): the binary Golay [23, 12, 7] code (Golay 1949)"},
    {3, 4, 5, 11, {0}, "the 11 points x^(22j) of GF(3^5): the ternary Golay [11, 6, 5] code (Golay 1949)"},
    {3, 3, 6, 7, {0, 1, 9, 14, 22, 29, 39, 42},
     "eight cosets of the order-7 subgroup of the Singer cycle of PG(5, 3): a 56-cap (Hill 1973)"},
};

// Re-created by LinearSearch.Greedy in tests/cpp/test_linear_search.cpp.
// Each row: q, t, m, seed, restarts, the vector codes.
const std::vector<SearchedSet> searchTable = {
    {2, 4, 6, 1, 200, {8, 49, 17, 21, 19, 52, 43, 1}},
    {2, 4, 7, 1, 200, {28, 29, 3, 84, 41, 71, 100, 50, 9, 5, 108}},
    {2, 4, 9, 1, 200, {190, 265, 232, 426, 173, 106, 498, 160, 350, 180, 370, 373, 354, 133, 414, 400, 67, 488, 188, 377, 319, 268, 313}},
    {2, 4, 11, 1, 3000, {655, 413, 230, 1348, 1373, 874, 6, 669, 362, 1496, 486, 155, 1596, 892, 975, 407, 229, 1644, 63, 722, 464, 1020, 1328, 643, 524, 1532, 828, 1325, 452, 672, 431, 1993, 548, 1161, 249, 1433, 1747, 1516, 2025, 1495, 1287}},
    {2, 4, 13, 1, 20, {5127, 2688, 4767, 7120, 535, 2658, 3565, 4626, 6467, 1013, 5468, 1081, 1548, 2284, 4896, 204, 3643, 2349, 4887, 4146, 6264, 1354, 7956, 5701, 2818, 6519, 6539, 1274, 4640, 6777, 1710, 3901, 2491, 4307, 1329, 2672, 245, 2020, 4012, 3080, 3569, 931, 4539, 2483, 7374, 7028, 7437, 4831, 7643, 8023, 526, 6898, 3200, 6191, 7601, 1848, 6482, 1515, 3261, 7027, 909, 1593, 3027, 5049, 2560, 4765, 6886, 1572, 5291}},
    {2, 6, 9, 1, 2000, {300, 13, 316, 36, 35, 389, 308, 268, 230, 341, 234}},
    {2, 6, 10, 1, 1000, {772, 83, 678, 371, 187, 1018, 157, 51, 913, 144, 142, 105, 606, 381, 936}},
    {2, 7, 10, 1, 1000, {772, 83, 678, 371, 187, 1018, 157, 51, 913, 144, 584, 218}},
    {2, 7, 11, 1, 300, {537, 94, 710, 182, 218, 1106, 200, 1767, 752, 2032, 973, 110, 1226, 1340, 387, 1094}},
    {3, 3, 5, 1, 200, {49, 5, 105, 88, 152, 113, 31, 13, 43, 104, 133, 142, 150, 85, 143, 38, 137, 50, 17, 94}},
    {3, 3, 7, 1, 1000, {993, 365, 16, 323, 1217, 1064, 791, 410, 347, 856, 94, 740, 375, 1399, 1203, 1193, 1380, 826, 760, 431, 950, 985, 1272, 1125, 1143, 1047, 104, 345, 112, 3, 1019, 1398, 1452, 32, 1385, 120, 905, 113, 877, 444, 1245, 449, 1411, 1225, 385, 1205, 143, 969, 389, 1333, 1040, 420, 1329, 1282, 251, 282, 1103, 1023, 1136, 1214, 42, 1261, 914, 1082, 1293, 1374, 1075, 1390, 305, 461, 161, 1281, 4, 367, 1039, 339, 1140, 1016, 742, 1056, 1148, 1166, 1226, 750, 1256, 1309}},
    {3, 3, 8, 1, 10, {1202, 1124, 977, 1157, 1055, 39, 3411, 2357, 3328, 1287, 426, 934, 3720, 1446, 3525, 3190, 2664, 3065, 92, 3054, 3285, 1344, 2308, 1031, 2801, 3218, 2967, 3144, 2776, 402, 835, 128, 312, 2410, 2711, 3445, 112, 2316, 992, 3537, 3089, 303, 2480, 3560, 4371, 439, 3809, 2365, 300, 1296, 2951, 1179, 3867, 3256, 4279, 2979, 2481, 2255, 1278, 4175, 1418, 3398, 2565, 3750, 4076, 2434, 1232, 2692, 906, 243, 965, 1138, 2847, 3367, 2202, 2226, 3163, 4033, 3997, 3352, 3697, 89, 3728, 815, 2525, 3526, 920, 2735, 1106, 3119, 3004, 3181, 2409, 851, 983, 1062, 1006, 4186, 3187, 378, 3471, 3118, 328, 3415, 2351, 1112, 1281, 108, 2345, 4281, 2897, 3103, 3552, 3413, 1327, 4120, 3383, 753, 2640, 2753, 13, 2807, 455, 3545, 3621, 2767, 3213, 1185, 3482, 2649, 4346, 2400, 4073, 3756, 1293, 4062, 1195, 3207, 3649, 3771, 3961, 4259, 3137, 3517, 4043, 3497, 3269, 4057, 2629, 3324, 4220, 4304, 4000, 2376, 2460, 3473}},
    {3, 4, 6, 1, 5000, {253, 347, 392, 412, 336, 467, 339, 112, 427, 343, 277, 123, 287, 449}},
    {3, 4, 7, 1, 500, {1100, 254, 247, 424, 931, 1437, 1359, 1198, 341, 1389, 963, 770, 739, 442, 1141, 1189, 841, 1306, 734, 454, 777, 905, 1073, 1102, 1390, 1415}},
    {3, 5, 7, 1, 300, {995, 1352, 1432, 1442, 816, 156, 903, 1428, 854, 1031, 278, 328, 738, 49}},
    {4, 3, 5, 4, 20000, {358, 268, 483, 434, 74, 25, 110, 280, 95, 336, 462, 430, 345, 498, 378, 414, 324, 260, 466, 82, 353, 305, 123, 30, 78, 312, 116, 380, 265, 1, 436, 284, 386, 455, 458, 372, 348, 472, 19, 392, 396}},
    {4, 3, 6, 1, 300, {505, 1531, 1046, 1289, 18, 1195, 1331, 382, 1378, 114, 1510, 79, 1910, 1615, 411, 319, 1383, 282, 1936, 87, 477, 1465, 419, 1224, 1323, 469, 1084, 295, 2034, 1744, 1489, 1478, 68, 374, 1110, 1515, 1123, 269, 1702, 91, 1268, 1700, 1119, 494, 1196, 111, 1188, 262, 424, 1129, 1962, 1690, 1247, 1656, 1895, 1543, 2022, 1658, 1550, 1992, 1651, 1423, 1047, 1570, 1630, 371, 1310, 1094, 413, 1269, 1299, 1872, 1563, 1056, 1458, 1298, 1386, 1759, 1500, 1720}},
    {4, 4, 5, 1, 5000, {328, 481, 442, 90, 358, 16, 286, 479, 18, 412, 26}},
    {4, 4, 6, 1, 500, {1704, 1329, 505, 334, 1179, 1671, 394, 1932, 2033, 19, 1305, 1407, 1054, 1486, 1382, 1940, 1327, 1849, 1970, 1995}},
    {4, 5, 6, 1, 300, {353, 1080, 1331, 1381, 1045, 1082, 1335, 1190, 1870, 1144, 303, 1437}},
    {5, 3, 5, 1, 1000, {790, 964, 194, 1016, 748, 678, 652, 778, 656, 1086, 743, 671, 966, 821, 980, 1002, 736, 850, 947, 936, 752, 740, 813, 237, 1072, 712, 1143, 931, 138, 1200, 832, 847, 1248, 916, 152, 625, 798, 677, 717, 1222, 218, 1106, 1137, 642, 978, 1052, 1119, 875, 663, 1171, 1090, 759, 1243, 1145, 1178, 954, 1166}},
    {5, 3, 6, 1, 3, {4716, 1207, 4469, 5910, 131, 154, 5166, 3950, 43, 5216, 3284, 5239, 1030, 4577, 3407, 841, 5447, 4587, 5098, 4979, 5877, 5930, 976, 5728, 6197, 4489, 5087, 3622, 4011, 6123, 706, 5101, 3845, 4400, 3891, 1027, 5140, 3686, 3306, 5852, 4222, 3700, 159, 1119, 4276, 4653, 4494, 5023, 3178, 5934, 4810, 3737, 5138, 4034, 4268, 3165, 639, 3200, 3994, 735, 3198, 3957, 40, 5515, 4514, 175, 5601, 5955, 812, 6202, 3765, 4359, 6188, 4247, 3796, 3471, 1095, 640, 5367, 1167, 4083, 1199, 3666, 3260, 3393, 4534, 4738, 5371, 5360, 3757, 5304, 4957, 4327, 1153, 4155, 6010, 3311, 198, 4470, 4670, 5611, 3694, 3723, 3776, 3772, 5051, 5729, 5686, 5275, 6000, 5011, 4768, 5865, 4280, 5862, 6134, 6249}},
    {5, 4, 5, 1, 500, {641, 767, 763, 632, 215, 1167, 161, 776, 718, 626, 746, 1066}},
    {7, 3, 5, 1, 20, {3080, 3775, 2469, 4154, 3344, 4166, 2714, 3741, 2511, 4487, 595, 2810, 2742, 2510, 4727, 2879, 481, 400, 2926, 2600, 3504, 3611, 4694, 3642, 2560, 3522, 2929, 3663, 496, 664, 2991, 343, 2446, 4172, 3654, 2569, 356, 2822, 2745, 3790, 2620, 4550, 2522, 4102, 3442, 3685, 2499, 3221, 4014, 3881, 3678, 3308, 3515, 573, 461, 3952, 625, 3467, 388, 3845, 2787, 365, 3509, 2515, 2685, 611, 3639, 397, 3980, 4025, 3559, 4463, 3471, 4187, 4322, 3016, 4358, 4417, 2724, 4764, 4682, 4267, 2541, 4411}},
    {7, 4, 5, 1, 10, {358, 2625, 3082, 2783, 2532, 575, 3315, 2984, 2647, 2924, 438, 3590, 3056, 627, 390, 4260, 3655}},
    {8, 3, 5, 1, 6, {7374, 5037, 5004, 7263, 88, 4436, 6286, 6051, 6729, 612, 5794, 4528, 703, 6950, 6323, 5664, 7350, 5386, 5503, 4498, 7210, 679, 6332, 76, 7184, 6057, 5477, 538, 6265, 4568, 4231, 7319, 7102, 87, 6625, 4189, 866, 4375, 798, 6684, 6315, 5647, 1016, 5543, 6240, 5679, 7011, 5003, 556, 7909, 812, 4408, 577, 8120, 7647, 528, 6430, 6450, 4413, 7365, 4906, 7036, 5505, 6140, 4563, 6674, 6208, 6374, 5330, 6053, 4752, 6193, 878, 7208, 5042, 4602, 4776, 4442, 5236, 519, 5711, 512, 8066, 5194, 5111, 5232, 7808, 5401, 7685, 7724, 7534, 5836, 7001, 8174, 5534, 7627, 5991, 4683, 5100, 4235, 7828}},
    {8, 4, 5, 1, 4, {6019, 7004, 4784, 6445, 6712, 730, 4870, 766, 4637, 7279, 6338, 5794, 4133, 4978, 119, 6793, 4461, 7664}},
    {9, 3, 5, 1, 3, {1087, 1316, 8334, 9724, 11410, 9684, 7172, 903, 7849, 1082, 8368, 10951, 9405, 6664, 6821, 9741, 6856, 10304, 8117, 11300, 8397, 10928, 6660, 13030, 1384, 11004, 7400, 7487, 7838, 13045, 11296, 8208, 6834, 8179, 12319, 1353, 10890, 1030, 6775, 6583, 10629, 10971, 12571, 6703, 6693, 9607, 7157, 10097, 8992, 8513, 9805, 7285, 10542, 8719, 11145, 8522, 7655, 10361, 13052, 9283, 12162, 9966, 8142, 11688, 8158, 11144, 11480, 11258, 983, 7283, 8396, 6761, 9868, 8209, 7368, 9736, 7249, 8053, 8363, 9479, 8762, 9240, 898, 10515, 6979, 11765, 12471, 12990, 9658, 10074, 7182, 1176, 11434, 10093, 1418, 8746, 6983, 8003, 999, 11356, 8105, 9813, 9740, 7921, 9506, 7347, 7006, 12153, 6849, 8750, 11010, 10690, 12103, 9541, 12354, 8659, 12930, 11957, 11583, 10732, 10234}},
};

// ---- field arithmetic on vectors ---------------------------------------------

int add(const GF &gf, int a, int b) { return gf.addition(a, b); }
int mul(const GF &gf, int a, int b) { return gf.multiplication(a, b); }

std::vector<int> unit(int m, int i) {
  std::vector<int> e(static_cast<std::size_t>(m), 0);
  e[static_cast<std::size_t>(i)] = 1;
  return e;
}

std::vector<int> fromCode(int code, int q, int m) {
  std::vector<int> v(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) {
    v[static_cast<std::size_t>(i)] = code % q;
    code /= q;
  }
  return v;
}

// ---- the constructions ----------------------------------------------------------

// The normal rational curve (1, s, ..., s^(t-1)), s in GF(q), and
// (0, ..., 0, 1): q + 1 points of PG(t-1, q), any t independent by
// Vandermonde (Bush 1952); q even and t = 3 add the nucleus (0, 1, 0) of
// the conic (Bose 1947), a hyperoval.
std::vector<std::vector<int>> normalCurve(const GF &gf, int t) {
  std::vector<std::vector<int>> cols;
  for (int s = 0; s < gf.q; ++s) {
    std::vector<int> v(static_cast<std::size_t>(t));
    int power = 1;
    for (int i = 0; i < t; ++i) {
      v[static_cast<std::size_t>(i)] = power;
      power = mul(gf, power, s);
    }
    cols.push_back(v);
  }
  cols.push_back(unit(t, t - 1));
  if (gf.p == 2 && t == 3)
    cols.push_back(unit(3, 1));
  return cols;
}

// e_1, ..., e_t and -(e_1 + ... + e_t): the single-word fraction of
// resolution t + 1.
std::vector<std::vector<int>> singleWord(const GF &gf, int t) {
  std::vector<std::vector<int>> cols;
  for (int i = 0; i < t; ++i)
    cols.push_back(unit(t, i));
  cols.push_back(std::vector<int>(static_cast<std::size_t>(t), gf.negatives[1]));
  return cols;
}

// The 2^(m-1) vectors with first coordinate 1, off the hyperplane x_0 = 0:
// no three sum to zero.
std::vector<std::vector<int>> offHyperplane(int m) {
  std::vector<std::vector<int>> cols;
  WorkMeter meter;
  for (std::int64_t w = 0; w < (std::int64_t{1} << (m - 1)); ++w) {
    meter.add(static_cast<std::uint64_t>(m));
    cols.push_back(fromCode(static_cast<int>(2 * w + 1), 2, m));
  }
  return cols;
}

// The elliptic quadric x0 x1 + f(x2, x3) = 0 of PG(3, q), f = x2^2 + b x2 x3
// + c x3^2 irreducible over GF(q) (the first such (b, c)): its q^2 + 1
// points, no three collinear (Bose 1947; Qvist 1952).
std::vector<std::vector<int>> ellipticQuadric(const GF &gf) {
  const int q = gf.q;
  int b = 0, c = 0;
  bool found = false;
  for (int bb = 0; bb < q && !found; ++bb)
    for (int cc = 1; cc < q && !found; ++cc) {
      bool root = false;
      for (int z = 0; z < q && !root; ++z)
        root = add(gf, add(gf, mul(gf, z, z), mul(gf, bb, z)), cc) == 0;
      if (!root) {
        b = bb;
        c = cc;
        found = true;
      }
    }
  std::vector<std::vector<int>> cols;
  for (int y2 = 0; y2 < q; ++y2)
    for (int y3 = 0; y3 < q; ++y3) {
      const int f = add(gf, add(gf, mul(gf, y2, y2), mul(gf, b, mul(gf, y2, y3))), mul(gf, c, mul(gf, y3, y3)));
      cols.push_back({1, gf.negatives[f], y2, y3});
    }
  cols.push_back(unit(4, 1));
  return cols;
}

// Polynomials over GF(p) of degree below m, reduced by the catalogue's
// x^m = sum a_k x^k.
std::vector<int> mulmod(const std::vector<int> &a, const std::vector<int> &b, const int *xtn, int p) {
  const std::size_t m = a.size();
  // Sums of at most 2m products below p^2 each stay far inside an int; one
  // reduction per coefficient.
  std::vector<int> w(2 * m - 1, 0);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j)
      w[i + j] += a[i] * b[j];
  for (std::size_t d = 2 * m - 2; d >= m; --d) {
    const int top = w[d] % p;
    for (std::size_t k = 0; k < m; ++k)
      w[d - m + k] += top * xtn[k];
  }
  w.resize(m);
  for (int &c : w)
    c %= p;
  return w;
}

const GFCatalogueEntry *catalogueEntry(int p, int m) {
  for (const GFCatalogueEntry &e : GF_catalogue)
    if (e.p == p && e.n == m)
      return &e;
  throw std::invalid_argument("GF(" + std::to_string(p) + "^" + std::to_string(m) + ") is not catalogued.");
}

// x^e by squaring.
std::vector<int> power(int e, const int *xtn, int p, int m) {
  std::vector<int> result(static_cast<std::size_t>(m), 0), base(static_cast<std::size_t>(m), 0);
  result[0] = 1;
  base[m > 1 ? 1 : 0] = 1;
  for (; e > 0; e >>= 1) {
    if (e & 1)
      result = mulmod(result, base, xtn, p);
    base = mulmod(base, base, xtn, p);
  }
  return result;
}

std::vector<std::vector<int>> orbitColumns(const SingerSet &set) {
  const GFCatalogueEntry *entry = catalogueEntry(set.q, set.m);
  const int step = static_cast<int>((ipowSaturated(set.q, set.m) - 1) / set.order);
  const std::vector<int> generator = power(step, entry->values, set.q, set.m);
  std::vector<std::vector<int>> cols;
  for (int c : set.cosets) {
    std::vector<int> v = power(c, entry->values, set.q, set.m);
    for (int j = 0; j < set.order; ++j) {
      cols.push_back(v);
      v = mulmod(v, generator, entry->values, set.q);
    }
  }
  return cols;
}

// The columns of every Singer set, listed once (a thread-safe static).
const std::vector<std::vector<int>> &singerColumns(std::size_t index) {
  static const std::vector<std::vector<std::vector<int>>> all = [] {
    std::vector<std::vector<std::vector<int>>> sets;
    for (const SingerSet &set : singerTable)
      sets.push_back(orbitColumns(set));
    return sets;
  }();
  return all[index];
}

// (1, h) for every h of the set and (1, 0, ..., 0): the code extended by an
// overall parity check.  Over GF(2) strength s even becomes s + 1 (no odd
// number of the new vectors sums to zero); over GF(3) the ternary Golay
// code becomes the extended [12, 6, 6] code.
std::vector<std::vector<int>> extended(const std::vector<std::vector<int>> &base, int m) {
  std::vector<std::vector<int>> cols;
  for (const std::vector<int> &h : base) {
    std::vector<int> v(1, 1);
    v.insert(v.end(), h.begin(), h.end());
    cols.push_back(v);
  }
  cols.push_back(unit(m + 1, 0));
  return cols;
}

// ---- choosing ------------------------------------------------------------------

enum class Kind { none, curve, word, hyperplane, quadric, singer, searched };

// A native set (one construction or stored set), then `pad1` more base
// factors, then (extend) the parity extension, then `pad2` more base factors.
struct Recipe {
  Kind kind = Kind::none;
  int strength = 0;
  int m = 0;
  std::size_t index = 0;
  int pad1 = 0;
  bool extend = false;
  int pad2 = 0;
  std::int64_t columns = 0;
};

bool served(int q) {
  int p, n, isit;
  primes::primepow(q, &p, &n, &isit);
  if (!isit || q < 2)
    return false;
  if (n == 1)
    return true;
  return std::any_of(std::begin(GF_catalogue), std::end(GF_catalogue),
                     [p, n](const GFCatalogueEntry &e) { return e.p == p && e.n == n; });
}

void consider(Recipe &best, const Recipe &r) {
  if (r.columns > best.columns)
    best = r;
}

// The best single construction or stored set of strength t or more at (q, m).
Recipe nativeAt(int q, int t, int m) {
  Recipe best;
  if (m >= t) {
    Recipe r;
    r.strength = m;
    r.m = m;
    r.kind = Kind::word;
    r.columns = m + 1;
    consider(best, r);
    if (m <= q) {
      r.kind = Kind::curve;
      r.columns = std::int64_t{q} + 1 + ((q % 2 == 0 && m == 3) ? 1 : 0);
      consider(best, r);
    }
  }
  if (t <= 3 && q == 2 && m >= 3) {
    Recipe r;
    r.kind = Kind::hyperplane;
    r.strength = 3;
    r.m = m;
    r.columns = ipowSaturated(2, m - 1);
    consider(best, r);
  }
  if (t <= 3 && q >= 3 && m == 4) {
    Recipe r;
    r.kind = Kind::quadric;
    r.strength = 3;
    r.m = 4;
    r.columns = std::int64_t{q} * q + 1;
    consider(best, r);
  }
  for (std::size_t i = 0; i < singerTable.size(); ++i) {
    const SingerSet &s = singerTable[i];
    if (s.q == q && s.m == m && s.t >= t) {
      Recipe r;
      r.kind = Kind::singer;
      r.strength = s.t;
      r.m = m;
      r.index = i;
      r.columns = std::int64_t{s.order} * static_cast<std::int64_t>(s.cosets.size());
      consider(best, r);
    }
  }
  for (std::size_t i = 0; i < searchTable.size(); ++i) {
    const SearchedSet &s = searchTable[i];
    if (s.q == q && s.m == m && s.t >= t) {
      Recipe r;
      r.kind = Kind::searched;
      r.strength = s.t;
      r.m = m;
      r.index = i;
      r.columns = static_cast<std::int64_t>(s.codes.size());
      consider(best, r);
    }
  }
  return best;
}

// The best native set of strength t or more in at most m factors, padded to m.
Recipe nativePadded(int q, int t, int m) {
  Recipe best;
  for (int mm = t; mm <= m; ++mm) {
    Recipe r = nativeAt(q, t, mm);
    r.pad1 = m - mm;
    r.columns += m - mm;
    consider(best, r);
  }
  return best;
}

// Whether the parity extension raises strength s - 1 to s at q levels.
bool extends(int q, int s) { return (q == 2 && s % 2 == 1 && s >= 5) || (q == 3 && s == 5); }

Recipe choose(int q, int t, int m) {
  Recipe best;
  if (t < 3 || m < t || m > kMostFactors || !served(q) || ipowSaturated(q, m) > INT_MAX)
    return best;
  for (int mm = t; mm <= m; ++mm) {
    Recipe here = nativeAt(q, t, mm);
    for (int s = t; s <= mm; ++s)
      if (extends(q, s)) {
        Recipe base = nativePadded(q, s - 1, mm - 1);
        // Over GF(3) only the ternary Golay code extends to strength 5.
        if (base.columns == 0 || (q == 3 && base.kind != Kind::singer) || (q == 3 && base.pad1 != 0))
          continue;
        base.extend = true;
        base.strength = s;
        base.columns += 1;
        consider(here, base);
      }
    if (best.columns > 0) {
      Recipe padded = best;
      padded.pad2 += 1;
      padded.columns += 1;
      consider(here, padded);
    }
    best = here;
  }
  return best;
}

std::string nativeSource(const Recipe &r, int q) {
  switch (r.kind) {
  case Kind::curve:
    return q % 2 == 0 && r.m == 3 ? "hyperoval of PG(2, q): the conic and its nucleus (Bose 1947)"
                                  : "normal rational curve of PG(" + std::to_string(r.m - 1) + ", q) (Bush 1952)";
  case Kind::word:
    return "single-word fraction of resolution " + std::to_string(r.m + 1);
  case Kind::hyperplane:
    return "the points off a hyperplane of PG(" + std::to_string(r.m - 1) + ", 2): the even fraction of resolution IV";
  case Kind::quadric:
    return "elliptic quadric of PG(3, q) (Bose 1947; Qvist 1952)";
  case Kind::singer:
    return singerTable[r.index].source;
  case Kind::searched:
    return "a " + std::to_string(searchTable[r.index].codes.size()) + "-set of PG(" + std::to_string(r.m - 1) +
           ", " + std::to_string(q) + ") from the seeded greedy search (seed " +
           std::to_string(searchTable[r.index].seed) + ")";
  case Kind::none:
    break;
  }
  return "";
}

std::string sourceOf(const Recipe &r, int q) {
  std::string text = nativeSource(r, q);
  if (r.pad1 > 0)
    text += ", with " + std::to_string(r.pad1) + " more base factor" + (r.pad1 == 1 ? "" : "s");
  if (r.extend)
    text += ", extended by a parity check";
  if (r.pad2 > 0)
    text += ", with " + std::to_string(r.pad2) + " more base factor" + (r.pad2 == 1 ? "" : "s");
  return text;
}

// Vectors of m0 coordinates with `pad` zero coordinates appended, then the
// unit vectors of the new coordinates.
void pad(std::vector<std::vector<int>> &cols, int m0, int more) {
  for (std::vector<int> &v : cols)
    v.resize(static_cast<std::size_t>(m0 + more), 0);
  for (int i = 0; i < more; ++i)
    cols.push_back(unit(m0 + more, m0 + i));
}

} // namespace

const std::vector<SingerSet> &singerSets() { return singerTable; }
const std::vector<SearchedSet> &searchedSets() { return searchTable; }

std::vector<int> singerPowers(int p, int m) {
  const GFCatalogueEntry *entry = catalogueEntry(p, m);
  const int total = static_cast<int>(ipowSaturated(p, m)) - 1;
  std::vector<int> coef(static_cast<std::size_t>(m), 0), powers;
  coef[0] = 1;
  for (int e = 0; e < total; ++e) {
    int code = 0;
    for (int i = m - 1; i >= 0; --i)
      code = code * p + coef[static_cast<std::size_t>(i)];
    powers.push_back(code);
    // times x: shift up, then x^m = sum a_k x^k.
    const int top = coef[static_cast<std::size_t>(m - 1)];
    for (int i = m - 1; i > 0; --i)
      coef[static_cast<std::size_t>(i)] = coef[static_cast<std::size_t>(i - 1)];
    coef[0] = 0;
    for (int i = 0; i < m; ++i)
      coef[static_cast<std::size_t>(i)] = (coef[static_cast<std::size_t>(i)] + top * entry->values[i]) % p;
  }
  return powers;
}

Choice best(int q, int t, int m) {
  const Recipe r = choose(q, t, m);
  Choice c;
  if (r.columns == 0)
    return c;
  c.columns = r.columns;
  c.strength = r.strength;
  c.source = sourceOf(r, q);
  return c;
}

std::vector<std::vector<int>> columns(const GF &gf, int t, int m) {
  const Recipe r = choose(gf.q, t, m);
  if (r.columns == 0)
    throw std::invalid_argument("No column set of strength " + std::to_string(t) + " is known at " +
                                std::to_string(gf.q) + " levels in " + std::to_string(gf.q) + "^" +
                                std::to_string(m) + " runs.");
  std::vector<std::vector<int>> cols;
  switch (r.kind) {
  case Kind::curve: cols = normalCurve(gf, r.m); break;
  case Kind::word: cols = singleWord(gf, r.m); break;
  case Kind::hyperplane: cols = offHyperplane(r.m); break;
  case Kind::quadric: cols = ellipticQuadric(gf); break;
  case Kind::singer: cols = singerColumns(r.index); break;
  case Kind::searched:
    for (int code : searchTable[r.index].codes)
      cols.push_back(fromCode(code, gf.q, r.m));
    break;
  case Kind::none: break;
  }
  int dims = r.m;
  pad(cols, dims, r.pad1);
  dims += r.pad1;
  if (r.extend) {
    cols = extended(cols, dims);
    ++dims;
  }
  pad(cols, dims, r.pad2);
  return cols;
}

} // namespace linearsets
} // namespace oalib
