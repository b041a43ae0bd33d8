// oalib: orthogonal arrays OA(N, k, q, t) over tabulated Galois fields.
// Including this header reaches every public name of the object interface:
// the constructions, the mixed-level methods, the strength checks, the
// selectors and their supports (memory admission, cancellation, console).
// The engines behind them (the Addelman-Kempthorne writer, the Williamson
// quadruples, the agreement, triple and counting scans, the symbol
// relabelling) live in the detail/ folders and are not included.  The
// headers this one reaches, and no others, are installed.
#ifndef OALIB_H
#define OALIB_H

#include "base/admission.h"
#include "base/cancel.h"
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
#include "construct/linear.h"
#include "construct/linearsets.h"
#include "construct/nordstrom.h"
#include "construct/tabulated.h"
#include "construct/registry.h"
#include "mixed/mixedarray.h"
#include "mixed/balance.h"
#include "mixed/blockcolumn.h"
#include "mixed/collapse.h"
#include "mixed/expand.h"
#include "mixed/groups.h"
#include "mixed/merge.h"
#include "mixed/product.h"
#include "mixed/replace.h"
#include "strength/oastrength.h"
#include "strength/mixed.h"
#include "strength/gwlp.h"
#include "select/selector.h"
#include "select/levels.h"
#include "select/aberration.h"
#include "select/practical.h"
#include "random/runif.h"
#include "random/ranks.h"
#include "random/unifperm.h"

#endif
