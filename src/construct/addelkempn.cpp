// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/addelkempn.h"
#include <stdexcept>

namespace oalib {
namespace oaaddelkemp {
int addelkempncheck(int, int, int, int) { throw std::logic_error("not yet implemented"); }
int addelkempn(GF &, int, matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
}
}
