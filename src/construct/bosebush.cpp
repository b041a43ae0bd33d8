// PLACEHOLDER: to be replaced by the real implementation.
#include "construct/bosebush.h"
#include <stdexcept>

namespace oalib {
namespace oaconstruct {
int bosebushcheck(int, int, int) { throw std::logic_error("not yet implemented"); }
int bosebush(GF &, matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int bosebushlcheck(int, int, int, int) { throw std::logic_error("not yet implemented"); }
int bosebushl(GF &, int, matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
}
}
