// The construction names that the R entry points recognise.  A name is
// compared exactly: case-sensitive, no trimming.
#ifndef OALIB_RINTERFACE_TYPECONSTANTS_H
#define OALIB_RINTERFACE_TYPECONSTANTS_H

#include <string>

namespace typeConstants {

// Served by oa_type1 (q and ncol only).
extern const std::string BOSE;
extern const std::string BOSEBUSH;
extern const std::string BUSH;
extern const std::string ADDELKEMP3;
extern const std::string ADDELKEMP;

// Served by oa_type2 (one more integer: lambda, str or akn).
extern const std::string BOSEBUSHL;
extern const std::string BUSHT;
extern const std::string ADDELKEMPN;

} // namespace typeConstants

#endif
