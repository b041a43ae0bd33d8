// The lists outside the code that must name every family of the registry:
// the package description and the README name each family by the name its
// record uses in sentences (its author, "Bose-Bush" also written "Bose and
// Bush" or with an en dash).  A family added to the registry alone fails
// here; the R side (an exported oa_<name> with its help page) is
// tests/testthat/test-families.R.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "construct/registry.h"

using namespace oalib;

namespace {

std::string sourceFile(const std::string &name) {
  std::ifstream in(std::string(OALIB_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The family's name in sentences as a pattern: "Bush's" as Bush, a hyphen
// as a hyphen, an en dash or " and ", any case, across line breaks.
std::regex namePattern(const registry::Family &family) {
  std::string name = family.author;
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "'s") == 0)
    name.erase(name.size() - 2);
  std::string pattern;
  for (char c : name)
    pattern += c == '-' ? std::string("(-|\xE2\x80\x93|\\s+and\\s+)") : c == ' ' ? std::string("\\s+") : std::string(1, c);
  return std::regex(pattern, std::regex::icase);
}

} // namespace

TEST(RegistryLists, DescriptionAndReadmeNameEveryFamily) {
  const std::string description = sourceFile("DESCRIPTION"), readme = sourceFile("README.md");
  ASSERT_NE(description.find("Description:"), std::string::npos);
  ASSERT_NE(readme.find("# oalib"), std::string::npos);
  // The description field alone, up to the next field.
  const std::size_t from = description.find("Description:");
  const std::string field = description.substr(from, description.find("\nLicense:", from) - from);
  // The README's opening paragraph, where it lists the families.
  const std::string opening = readme.substr(0, readme.find("\n## "));
  for (const registry::Family &family : registry::families()) {
    const std::regex name = namePattern(family);
    EXPECT_TRUE(std::regex_search(field, name)) << "DESCRIPTION does not name " << family.author << " (" << family.name << ")";
    EXPECT_TRUE(std::regex_search(opening, name)) << "README.md does not name " << family.author << " (" << family.name << ")";
  }
}
