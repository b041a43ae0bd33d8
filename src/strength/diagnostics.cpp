// PLACEHOLDER: to be replaced by the real implementation.
#include "facade/COrthogonalArray.h"
#include <stdexcept>

namespace oalib {
int COrthogonalArray::oastr(bool) { throw std::logic_error("not yet implemented"); }
bool COrthogonalArray::oastr1(bool) { throw std::logic_error("not yet implemented"); }
bool COrthogonalArray::oastr2(bool) { throw std::logic_error("not yet implemented"); }
bool COrthogonalArray::oastr3(bool) { throw std::logic_error("not yet implemented"); }
bool COrthogonalArray::oastr4(bool) { throw std::logic_error("not yet implemented"); }
int COrthogonalArray::oaagree(bool) { throw std::logic_error("not yet implemented"); }
int COrthogonalArray::oatriple(bool) { throw std::logic_error("not yet implemented"); }
}
