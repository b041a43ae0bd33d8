// PLACEHOLDER: to be replaced by the real implementation.
#include "strength/oastrength.h"
#include <stdexcept>

namespace oalib {
namespace oastrength {
void OA_strworkcheck(double, int) { throw std::logic_error("not yet implemented"); }
int OA_str0(int, const matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int OA_str1(int, const matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int OA_str2(int, const matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int OA_str3(int, const matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int OA_str4(int, const matrix<int> &, int) { throw std::logic_error("not yet implemented"); }
int OA_strt(int, const matrix<int> &, int, int) { throw std::logic_error("not yet implemented"); }
void OA_strength(int, const matrix<int> &, int *, int) { throw std::logic_error("not yet implemented"); }
}
}
