// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/addelkemp.h"
#include <stdexcept>

namespace oalib {
namespace oaconstruct {
int addelkempcheck(int, int, int) { throw std::logic_error("not yet implemented"); }
int addelkemp(GF &, matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
}
}
