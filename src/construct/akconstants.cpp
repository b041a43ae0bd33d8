// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/akconstants.h"
#include <stdexcept>

namespace oalib {
namespace oaaddelkemp {
int akeven(GF &, int *, std::vector<int> &, std::vector<int> &, std::vector<int> &) { throw std::logic_error("not yet implemented"); }
int akodd(GF &, int *, std::vector<int> &, std::vector<int> &, std::vector<int> &) { throw std::logic_error("not yet implemented"); }
}
}
