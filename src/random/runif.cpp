// PLACEHOLDER: to be replaced by the real implementation.
#include "random/runif.h"
#include <stdexcept>

namespace oalib {
RUnif::RUnif() {}
RUnif::RUnif(SeedSet) { throw std::logic_error("not yet implemented"); }
RUnif::RUnif(int, int, int, int) { throw std::logic_error("not yet implemented"); }
void RUnif::seed(int, int, int, int) { throw std::logic_error("not yet implemented"); }
void RUnif::seed(SeedSet) { throw std::logic_error("not yet implemented"); }
SeedSet RUnif::getSeedSet() const { throw std::logic_error("not yet implemented"); }
void RUnif::ranums(std::vector<double> &, int) { throw std::logic_error("not yet implemented"); }
void RUnif::runif(std::vector<double> &, int) { throw std::logic_error("not yet implemented"); }
int RUnif::seedok(int, int, int, int) { throw std::logic_error("not yet implemented"); }
int RUnif::mod(int, int) { throw std::logic_error("not yet implemented"); }
}
