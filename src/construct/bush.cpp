// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/bush.h"
#include <stdexcept>

namespace oalib {
namespace oaconstruct {
int itopoly(int, int, int, std::vector<int> &) { throw std::logic_error("not yet implemented"); }
int polyeval(GF &, int, std::vector<int> &, int, int *) { throw std::logic_error("not yet implemented"); }
int bushcheck(int, int, int) { throw std::logic_error("not yet implemented"); }
int bush(GF &, matrix<int> &, int, int) { throw std::logic_error("not yet implemented"); }
}
}
