// PLACEHOLDER: to be replaced by the real implementation.
#include "random/unifperm.h"
#include <stdexcept>

namespace oalib {
namespace rutils {
void unifperm(std::vector<int> &, int, RUnif &) { throw std::logic_error("not yet implemented"); }
}
}
