// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/addelkemp3.h"
#include <stdexcept>

namespace oalib {
namespace oaaddelkemp {
int addelkemp3check(int, int, int) { throw std::logic_error("not yet implemented"); }
int addelkemp3(GF &, matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
}
}
