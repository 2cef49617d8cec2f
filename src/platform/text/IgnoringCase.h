// SPDX-License-Identifier: Apache-2.0
// Column and field names compared as the tables compare them: the letters A to Z without regard
// to case, every other byte as it is, whatever the locale, so "n or s" finds "N or S" on any
// machine alike.
#pragma once

#include <algorithm>
#include <string_view>

namespace kavintor::platform {

inline char foldAsciiCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return foldAsciiCase(x) == foldAsciiCase(y);
         });
}

}  // namespace kavintor::platform
