// PLACEHOLDER: to be replaced by the real implementation.
#include "facade/COrthogonalArray.h"
#include <stdexcept>

namespace oalib {
void COrthogonalArray::oarand(int, int, int, int) { throw std::logic_error("not yet implemented"); }
}
