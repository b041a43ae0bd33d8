// oalib: orthogonal arrays OA(N, k, q, t) over tabulated Galois fields.
// Including this header reaches every public name of the object interface.
#ifndef OALIB_H
#define OALIB_H

#include "base/console.h"
#include "base/matrix.h"
#include "facade/COrthogonalArray.h"
#include "galois/primes.h"
#include "galois/catalogue.h"
#include "galois/galoisfield.h"
#include "construct/bose.h"
#include "construct/bush.h"
#include "construct/bosebush.h"
#include "construct/akconstants.h"
#include "construct/addelkemp.h"
#include "construct/addelkemp3.h"
#include "construct/addelkempn.h"
#include "construct/raohamming.h"
#include "construct/hadamard.h"
#include "construct/bushext.h"
#include "construct/diffscheme.h"
#include "construct/registry.h"
#include "strength/oastrength.h"
#include "select/selector.h"
#include "random/runif.h"
#include "random/ranks.h"
#include "random/unifperm.h"

#endif
