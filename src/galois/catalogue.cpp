#include "galois/catalogue.h"

namespace oalib {

std::vector<int> xtn2t2;
std::vector<int> xtn2t3;
std::vector<int> xtn2t4;
std::vector<int> xtn2t5;
std::vector<int> xtn2t6;
std::vector<int> xtn2t7;
std::vector<int> xtn2t8;
std::vector<int> xtn2t9;
std::vector<int> xtn2t10;
std::vector<int> xtn2t11;
std::vector<int> xtn2t12;
std::vector<int> xtn2t13;
std::vector<int> xtn2t14;
std::vector<int> xtn2t15;
std::vector<int> xtn2t16;
std::vector<int> xtn2t17;
std::vector<int> xtn2t18;
std::vector<int> xtn2t19;
std::vector<int> xtn2t20;
std::vector<int> xtn2t21;
std::vector<int> xtn2t22;
std::vector<int> xtn2t23;
std::vector<int> xtn2t24;
std::vector<int> xtn2t25;
std::vector<int> xtn2t26;
std::vector<int> xtn2t27;
std::vector<int> xtn2t28;
std::vector<int> xtn2t29;
std::vector<int> xtn3t2;
std::vector<int> xtn3t3;
std::vector<int> xtn3t4;
std::vector<int> xtn3t5;
std::vector<int> xtn3t6;
std::vector<int> xtn3t7;
std::vector<int> xtn3t8;
std::vector<int> xtn3t9;
std::vector<int> xtn3t10;
std::vector<int> xtn3t11;
std::vector<int> xtn3t12;
std::vector<int> xtn3t13;
std::vector<int> xtn3t14;
std::vector<int> xtn3t15;
std::vector<int> xtn3t16;
std::vector<int> xtn3t17;
std::vector<int> xtn3t18;
std::vector<int> xtn5t2;
std::vector<int> xtn5t3;
std::vector<int> xtn5t4;
std::vector<int> xtn5t5;
std::vector<int> xtn5t6;
std::vector<int> xtn5t7;
std::vector<int> xtn5t8;
std::vector<int> xtn5t9;
std::vector<int> xtn5t10;
std::vector<int> xtn5t11;
std::vector<int> xtn5t12;
std::vector<int> xtn7t2;
std::vector<int> xtn7t3;
std::vector<int> xtn7t4;
std::vector<int> xtn7t5;
std::vector<int> xtn7t6;
std::vector<int> xtn7t7;
std::vector<int> xtn7t8;
std::vector<int> xtn7t9;
std::vector<int> xtn7t10;
std::vector<int> xtn11t2;
std::vector<int> xtn11t3;
std::vector<int> xtn11t4;
std::vector<int> xtn11t5;
std::vector<int> xtn11t6;
std::vector<int> xtn11t7;
std::vector<int> xtn11t8;
std::vector<int> xtn13t2;
std::vector<int> xtn13t3;
std::vector<int> xtn13t4;
std::vector<int> xtn13t5;
std::vector<int> xtn13t6;
std::vector<int> xtn13t7;
std::vector<int> xtn13t8;
std::vector<int> xtn17t2;
std::vector<int> xtn17t3;
std::vector<int> xtn17t4;
std::vector<int> xtn17t5;
std::vector<int> xtn17t6;
std::vector<int> xtn17t7;
std::vector<int> xtn19t2;
std::vector<int> xtn19t3;
std::vector<int> xtn19t4;
std::vector<int> xtn19t5;
std::vector<int> xtn19t6;
std::vector<int> xtn19t7;
std::vector<int> xtn23t2;
std::vector<int> xtn23t3;
std::vector<int> xtn23t4;
std::vector<int> xtn23t5;
std::vector<int> xtn23t6;
std::vector<int> xtn29t2;
std::vector<int> xtn29t3;
std::vector<int> xtn29t4;
std::vector<int> xtn29t5;
std::vector<int> xtn29t6;
std::vector<int> xtn31t2;
std::vector<int> xtn31t3;
std::vector<int> xtn31t4;
std::vector<int> xtn31t5;
std::vector<int> xtn31t6;
std::vector<int> xtn37t2;
std::vector<int> xtn37t3;
std::vector<int> xtn37t4;
std::vector<int> xtn37t5;
std::vector<int> xtn41t2;
std::vector<int> xtn41t3;
std::vector<int> xtn41t4;
std::vector<int> xtn41t5;
std::vector<int> xtn43t2;
std::vector<int> xtn43t3;
std::vector<int> xtn43t4;
std::vector<int> xtn43t5;
std::vector<int> xtn47t2;
std::vector<int> xtn47t3;
std::vector<int> xtn47t4;
std::vector<int> xtn47t5;
std::vector<int> xtnpt1;
int GF_fields_are_set = 0;

namespace {
const int values2t2[] = {1, 1};
const int values2t3[] = {1, 0, 1};
const int values2t4[] = {1, 0, 0, 1};
const int values2t5[] = {1, 0, 0, 1, 0};
const int values2t6[] = {1, 0, 0, 0, 0, 1};
const int values2t7[] = {1, 0, 0, 0, 0, 0, 1};
const int values2t8[] = {1, 0, 0, 0, 1, 1, 1, 0};
const int values2t9[] = {1, 0, 0, 0, 0, 1, 0, 0, 0};
const int values2t10[] = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const int values2t11[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const int values2t12[] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1};
const int values2t13[] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
const int values2t14[] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
const int values2t15[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const int values2t16[] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
const int values2t17[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const int values2t18[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
const int values2t19[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
const int values2t20[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const int values2t21[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const int values2t22[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const int values2t23[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
const int values2t24[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1};
const int values2t25[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const int values2t26[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1};
const int values2t27[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
const int values2t28[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
const int values2t29[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const int values3t2[] = {1, 2};
const int values3t3[] = {2, 0, 1};
const int values3t4[] = {1, 0, 0, 2};
const int values3t5[] = {2, 0, 2, 0, 2};
const int values3t6[] = {1, 0, 0, 0, 0, 2};
const int values3t7[] = {2, 0, 0, 0, 2, 0, 2};
const int values3t8[] = {1, 0, 0, 0, 0, 2, 0, 0};
const int values3t9[] = {2, 0, 0, 0, 0, 2, 0, 2, 0};
const int values3t10[] = {1, 0, 0, 0, 0, 0, 0, 2, 0, 2};
const int values3t11[] = {2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2};
const int values3t12[] = {1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2};
const int values3t13[] = {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2};
const int values3t14[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const int values3t15[] = {2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const int values3t16[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0};
const int values3t17[] = {2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2};
const int values3t18[] = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const int values5t2[] = {3, 4};
const int values5t3[] = {3, 0, 4};
const int values5t4[] = {2, 4, 0, 4};
const int values5t5[] = {3, 0, 4, 0, 0};
const int values5t6[] = {3, 0, 0, 0, 0, 4};
const int values5t7[] = {3, 0, 0, 0, 0, 0, 4};
const int values5t8[] = {2, 0, 0, 4, 0, 4, 0, 0};
const int values5t9[] = {2, 0, 0, 0, 0, 0, 4, 4, 0};
const int values5t10[] = {2, 0, 0, 0, 0, 0, 0, 4, 0, 4};
const int values5t11[] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
const int values5t12[] = {2, 0, 0, 0, 4, 0, 0, 4, 0, 0, 0, 0};
const int values7t2[] = {4, 6};
const int values7t3[] = {5, 6, 6};
const int values7t4[] = {4, 0, 6, 6};
const int values7t5[] = {3, 0, 0, 0, 6};
const int values7t6[] = {4, 0, 0, 0, 6, 6};
const int values7t7[] = {3, 0, 0, 0, 0, 6, 0};
const int values7t8[] = {4, 0, 0, 0, 0, 0, 0, 6};
const int values7t9[] = {5, 0, 0, 6, 0, 0, 0, 0, 6};
const int values7t10[] = {4, 0, 0, 0, 0, 0, 0, 0, 6, 6};
const int values11t2[] = {4, 10};
const int values11t3[] = {6, 0, 10};
const int values11t4[] = {9, 10, 0, 0};
const int values11t5[] = {2, 0, 10, 10, 0};
const int values11t6[] = {4, 10, 0, 0, 0, 10};
const int values11t7[] = {6, 0, 0, 0, 0, 0, 10};
const int values11t8[] = {9, 10, 0, 0, 10, 0, 0, 0};
const int values13t2[] = {11, 12};
const int values13t3[] = {6, 0, 12};
const int values13t4[] = {11, 12, 0, 12};
const int values13t5[] = {2, 12, 0, 12, 0};
const int values13t6[] = {7, 0, 0, 12, 0, 12};
const int values13t7[] = {7, 0, 0, 0, 12, 0, 0};
const int values13t8[] = {11, 0, 0, 0, 0, 12, 12, 0};
const int values17t2[] = {14, 16};
const int values17t3[] = {3, 16, 0};
const int values17t4[] = {12, 0, 0, 16};
const int values17t5[] = {3, 0, 0, 0, 16};
const int values17t6[] = {14, 0, 0, 0, 0, 16};
const int values17t7[] = {3, 0, 0, 16, 0, 0, 0};
const int values19t2[] = {17, 18};
const int values19t3[] = {3, 0, 18};
const int values19t4[] = {17, 0, 0, 18};
const int values19t5[] = {3, 18, 0, 0, 0};
const int values19t6[] = {16, 18, 0, 0, 0, 0};
const int values19t7[] = {10, 0, 0, 0, 0, 18, 0};
const int values23t2[] = {16, 22};
const int values23t3[] = {7, 0, 22};
const int values23t4[] = {12, 22, 0, 0};
const int values23t5[] = {5, 0, 0, 0, 22};
const int values23t6[] = {16, 0, 0, 0, 0, 22};
const int values29t2[] = {26, 28};
const int values29t3[] = {11, 28, 0};
const int values29t4[] = {27, 0, 0, 28};
const int values29t5[] = {3, 0, 0, 28, 0};
const int values29t6[] = {26, 28, 0, 0, 0, 0};
const int values31t2[] = {19, 30};
const int values31t3[] = {3, 30, 0};
const int values31t4[] = {18, 0, 0, 30};
const int values31t5[] = {11, 0, 0, 30, 0};
const int values31t6[] = {19, 0, 0, 0, 0, 30};
const int values37t2[] = {32, 36};
const int values37t3[] = {13, 0, 36};
const int values37t4[] = {35, 36, 0, 0};
const int values37t5[] = {5, 36, 0, 0, 0};
const int values41t2[] = {29, 40};
const int values41t3[] = {6, 40, 0};
const int values41t4[] = {24, 40, 0, 0};
const int values41t5[] = {6, 0, 0, 0, 40};
const int values43t2[] = {40, 42};
const int values43t3[] = {3, 42, 0};
const int values43t4[] = {23, 42, 0, 0};
const int values43t5[] = {3, 0, 0, 0, 42};
const int values47t2[] = {34, 46};
const int values47t3[] = {5, 0, 46};
const int values47t4[] = {42, 0, 0, 46};
const int values47t5[] = {5, 46, 0, 0, 0};
} // namespace

const GFCatalogueEntry GF_catalogue[GF_CATALOGUE_SIZE] = {
    {2, 2, &xtn2t2, values2t2},
    {2, 3, &xtn2t3, values2t3},
    {2, 4, &xtn2t4, values2t4},
    {2, 5, &xtn2t5, values2t5},
    {2, 6, &xtn2t6, values2t6},
    {2, 7, &xtn2t7, values2t7},
    {2, 8, &xtn2t8, values2t8},
    {2, 9, &xtn2t9, values2t9},
    {2, 10, &xtn2t10, values2t10},
    {2, 11, &xtn2t11, values2t11},
    {2, 12, &xtn2t12, values2t12},
    {2, 13, &xtn2t13, values2t13},
    {2, 14, &xtn2t14, values2t14},
    {2, 15, &xtn2t15, values2t15},
    {2, 16, &xtn2t16, values2t16},
    {2, 17, &xtn2t17, values2t17},
    {2, 18, &xtn2t18, values2t18},
    {2, 19, &xtn2t19, values2t19},
    {2, 20, &xtn2t20, values2t20},
    {2, 21, &xtn2t21, values2t21},
    {2, 22, &xtn2t22, values2t22},
    {2, 23, &xtn2t23, values2t23},
    {2, 24, &xtn2t24, values2t24},
    {2, 25, &xtn2t25, values2t25},
    {2, 26, &xtn2t26, values2t26},
    {2, 27, &xtn2t27, values2t27},
    {2, 28, &xtn2t28, values2t28},
    {2, 29, &xtn2t29, values2t29},
    {3, 2, &xtn3t2, values3t2},
    {3, 3, &xtn3t3, values3t3},
    {3, 4, &xtn3t4, values3t4},
    {3, 5, &xtn3t5, values3t5},
    {3, 6, &xtn3t6, values3t6},
    {3, 7, &xtn3t7, values3t7},
    {3, 8, &xtn3t8, values3t8},
    {3, 9, &xtn3t9, values3t9},
    {3, 10, &xtn3t10, values3t10},
    {3, 11, &xtn3t11, values3t11},
    {3, 12, &xtn3t12, values3t12},
    {3, 13, &xtn3t13, values3t13},
    {3, 14, &xtn3t14, values3t14},
    {3, 15, &xtn3t15, values3t15},
    {3, 16, &xtn3t16, values3t16},
    {3, 17, &xtn3t17, values3t17},
    {3, 18, &xtn3t18, values3t18},
    {5, 2, &xtn5t2, values5t2},
    {5, 3, &xtn5t3, values5t3},
    {5, 4, &xtn5t4, values5t4},
    {5, 5, &xtn5t5, values5t5},
    {5, 6, &xtn5t6, values5t6},
    {5, 7, &xtn5t7, values5t7},
    {5, 8, &xtn5t8, values5t8},
    {5, 9, &xtn5t9, values5t9},
    {5, 10, &xtn5t10, values5t10},
    {5, 11, &xtn5t11, values5t11},
    {5, 12, &xtn5t12, values5t12},
    {7, 2, &xtn7t2, values7t2},
    {7, 3, &xtn7t3, values7t3},
    {7, 4, &xtn7t4, values7t4},
    {7, 5, &xtn7t5, values7t5},
    {7, 6, &xtn7t6, values7t6},
    {7, 7, &xtn7t7, values7t7},
    {7, 8, &xtn7t8, values7t8},
    {7, 9, &xtn7t9, values7t9},
    {7, 10, &xtn7t10, values7t10},
    {11, 2, &xtn11t2, values11t2},
    {11, 3, &xtn11t3, values11t3},
    {11, 4, &xtn11t4, values11t4},
    {11, 5, &xtn11t5, values11t5},
    {11, 6, &xtn11t6, values11t6},
    {11, 7, &xtn11t7, values11t7},
    {11, 8, &xtn11t8, values11t8},
    {13, 2, &xtn13t2, values13t2},
    {13, 3, &xtn13t3, values13t3},
    {13, 4, &xtn13t4, values13t4},
    {13, 5, &xtn13t5, values13t5},
    {13, 6, &xtn13t6, values13t6},
    {13, 7, &xtn13t7, values13t7},
    {13, 8, &xtn13t8, values13t8},
    {17, 2, &xtn17t2, values17t2},
    {17, 3, &xtn17t3, values17t3},
    {17, 4, &xtn17t4, values17t4},
    {17, 5, &xtn17t5, values17t5},
    {17, 6, &xtn17t6, values17t6},
    {17, 7, &xtn17t7, values17t7},
    {19, 2, &xtn19t2, values19t2},
    {19, 3, &xtn19t3, values19t3},
    {19, 4, &xtn19t4, values19t4},
    {19, 5, &xtn19t5, values19t5},
    {19, 6, &xtn19t6, values19t6},
    {19, 7, &xtn19t7, values19t7},
    {23, 2, &xtn23t2, values23t2},
    {23, 3, &xtn23t3, values23t3},
    {23, 4, &xtn23t4, values23t4},
    {23, 5, &xtn23t5, values23t5},
    {23, 6, &xtn23t6, values23t6},
    {29, 2, &xtn29t2, values29t2},
    {29, 3, &xtn29t3, values29t3},
    {29, 4, &xtn29t4, values29t4},
    {29, 5, &xtn29t5, values29t5},
    {29, 6, &xtn29t6, values29t6},
    {31, 2, &xtn31t2, values31t2},
    {31, 3, &xtn31t3, values31t3},
    {31, 4, &xtn31t4, values31t4},
    {31, 5, &xtn31t5, values31t5},
    {31, 6, &xtn31t6, values31t6},
    {37, 2, &xtn37t2, values37t2},
    {37, 3, &xtn37t3, values37t3},
    {37, 4, &xtn37t4, values37t4},
    {37, 5, &xtn37t5, values37t5},
    {41, 2, &xtn41t2, values41t2},
    {41, 3, &xtn41t3, values41t3},
    {41, 4, &xtn41t4, values41t4},
    {41, 5, &xtn41t5, values41t5},
    {43, 2, &xtn43t2, values43t2},
    {43, 3, &xtn43t3, values43t3},
    {43, 4, &xtn43t4, values43t4},
    {43, 5, &xtn43t5, values43t5},
    {47, 2, &xtn47t2, values47t2},
    {47, 3, &xtn47t3, values47t3},
    {47, 4, &xtn47t4, values47t4},
    {47, 5, &xtn47t5, values47t5},
};

} // namespace oalib
