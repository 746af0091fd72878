// Readable names for parameterised cases: a case struct derives from NamedCase, its table is
// instantiated with CaseName, and gtest and ctest show the case's name instead of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

struct NamedCase {
  const char* name;  // a few words saying what the case is about
};

// Found through the base class, and preferred to gtest's byte dump as the more constrained.
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The words of `text` joined in UpperCamel, the only characters gtest takes in a name.
inline std::string TestName(std::string_view text) {
  std::string name;
  bool wordStarts = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!std::isalnum(byte)) {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
    wordStarts = false;
  }
  return name;
}

inline std::string_view CaseLabel(const NamedCase& c) { return c.name; }
inline std::string_view CaseLabel(std::string_view text) { return text; }

// The name generator for every INSTANTIATE_TEST_SUITE_P: the case's name as a gtest name.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestName(CaseLabel(info.param));
  }
};

}  // namespace testsupport
