/*
 * Defines the names declared extern in the header; including it gives these const strings external
 * linkage, which const alone would deny.
 */
#include "rinterface/typeConstants.h"

namespace typeConstants {

const std::string BOSE = "bose";
const std::string BOSEBUSH = "bosebush";
const std::string BUSH = "bush";
const std::string ADDELKEMP3 = "addelkemp3";
const std::string ADDELKEMP = "addelkemp";
const std::string BOSEBUSHL = "bosebushl";
const std::string BUSHT = "busht";
const std::string ADDELKEMPN = "addelkempn";

} // namespace typeConstants
