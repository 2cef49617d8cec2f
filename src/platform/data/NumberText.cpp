// SPDX-License-Identifier: Apache-2.0
#include "platform/data/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kavintor::platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips digits from `at`; returns how many there were and whether one of them was not 0.
std::size_t skipDigits(std::string_view text, std::size_t& at, bool& nonZero) {
  const std::size_t start = at;
  for (; at < text.size() && isDigit(text[at]); ++at) nonZero = nonZero || text[at] != '0';
  return at - start;
}

bool isDecimalSyntax(std::string_view text, bool& nonZero) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t mantissaDigits = skipDigits(text, at, nonZero);
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissaDigits += skipDigits(text, at, nonZero);
  }
  if (mantissaDigits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    bool ignored = false;
    if (skipDigits(text, at, ignored) == 0) return false;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
  bool nonZero = false;
  if (text.size() > kMaxValueTextLength || !isDecimalSyntax(text, nonZero)) return std::nullopt;
  const std::string s(text);
  errno = 0;
  const double value = std::strtod(s.c_str(), nullptr);
  // strtod reports ERANGE for subnormal results too; only infinity and a lost non-zero value
  // are out of range.
  if (!std::isfinite(value) || (nonZero && value == 0)) return std::nullopt;
  return value;
}

}  // namespace kavintor::platform
