// SPDX-License-Identifier: Apache-2.0
#include "platform/data/DisplayFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/data/NumberFormat.h"

namespace kavintor::platform {
namespace {

// Formats a number by a pattern, working on decimal digits as text. parsePattern splits the
// pattern into literal text and digit counts, roundedScaledDigits rounds the magnitude to those
// decimals as one digit string, and formatWithPattern cuts that string at the decimal point and
// adds or drops zeros. The sign is left to the last step, which needs the rounded digits to decide
// on it.
constexpr long double kLargestPatterned = 1e18L;  // beyond 18 digits the pattern cannot hold it

bool isPlaceholder(char c) { return c == '#' || c == '0' || c == '.'; }

struct Pattern {
  std::string prefix, suffix;
  int minIntegerDigits = 0;  // places from the first '0' to the point
  int decimals = 0;          // places after the point
  int minDecimals = 0;       // places after the point up to the last '0'
};

Pattern parsePattern(std::string_view text) {
  Pattern p;
  const size_t first = text.find_first_of("#0.");
  if (first == std::string_view::npos) {
    p.prefix = text;
    // Without a placeholder the whole pattern is a prefix and no decimals are kept, so 12.6 under
    // "abc" gives "abc13".
    return p;
  }
  size_t end = first;
  while (end < text.size() && isPlaceholder(text[end])) ++end;
  p.prefix = text.substr(0, first);
  p.suffix = text.substr(end);
  const std::string_view numeric = text.substr(first, end - first);
  const size_t point = numeric.find('.');
  const std::string_view integer = numeric.substr(0, point);
  const size_t firstZero = integer.find('0');
  if (firstZero != std::string_view::npos)
    p.minIntegerDigits = static_cast<int>(integer.size() - firstZero);
  if (point != std::string_view::npos) {
    const std::string_view fraction = numeric.substr(point + 1);
    for (size_t i = 0; i < fraction.size(); ++i) {
      // Further points are skipped and take no place: "0.0.0" has two decimals.
      if (fraction[i] == '.') continue;
      ++p.decimals;
      if (fraction[i] == '0') p.minDecimals = p.decimals;
    }
  }
  return p;
}

// |value| rounded half away from zero to `decimals` places, as the digit string of that many
// decimals times 10^decimals ("12345" for 123.45 with 2 places).
std::string roundedScaledDigits(long double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(value));  // 18 significant digits
  std::string digits;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  const int exponent = std::atoi(p + 1);
  // digits = d0.d1d2... x 10^exponent; keep those up to 10^-decimals.
  const int keep = exponent + 1 + decimals;
  // The value is below a tenth of the last place and cannot round up: 0.0007 with 2 places has
  // exponent -4, so keep is -1. With keep 0, 0.007 still rounds to "1", meaning 0.01.
  if (keep < 0) return "0";
  const bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
  std::string kept = keep == 0 ? "0" : digits.substr(0, static_cast<size_t>(keep));
  if (roundUp) {
    // Carries through the nines: 9.996 with 2 places keeps "999", which becomes "000" and then
    // "1000", meaning 10.00.
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
    if (i >= 0)
      ++kept[i];
    else
      kept.insert(kept.begin(), '1');
  }
  return kept;
}

}  // namespace

std::string formatWithPattern(long double value, std::string_view pattern, char decimalSeparator) {
  if (!std::isfinite(value) || fabsl(value) >= kLargestPatterned)
    return formatGeneral(value, decimalSeparator);
  const Pattern p = parsePattern(pattern);
  std::string scaled = roundedScaledDigits(value, p.decimals);
  // Pads so that at least one digit stands before the point: 0.05 with 2 places is "5", padded to
  // "005", and splits into "0" and "05".
  if (static_cast<int>(scaled.size()) < p.decimals + 1)
    scaled.insert(0, static_cast<size_t>(p.decimals + 1) - scaled.size(), '0');
  std::string integer = scaled.substr(0, scaled.size() - static_cast<size_t>(p.decimals));
  std::string fraction = scaled.substr(integer.size());
  // An integer part of zeros is erased completely; only minIntegerDigits brings zeros back.
  integer.erase(0, integer.find_first_not_of('0'));
  if (static_cast<int>(integer.size()) < p.minIntegerDigits)
    integer.insert(0, static_cast<size_t>(p.minIntegerDigits) - integer.size(), '0');
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
    fraction.pop_back();
  const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
  // The sign goes before the prefix: -5 under "$0.00" gives "-$5.00".
  std::string out = (value < 0 && !isZero) ? "-" : "";
  out += p.prefix + integer;
  if (!fraction.empty()) out += decimalSeparator + fraction;
  return out + p.suffix;
}

}  // namespace kavintor::platform
