// SPDX-License-Identifier: Apache-2.0
#include "platform/data/NumberFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kavintor::platform {
namespace {

// The decimal digits of |value| rounded to `significant` digits, and the power of ten of the
// first one: value ~ 0.d1d2d3... x 10^(exponent + 1).
struct Digits {
  std::string digits;  // no leading zeros; "0" for zero
  int exponent = 0;
};

// Rounds to `significant` digits with glibc's correctly rounded conversion (halves to even on
// exact binary ties, which only arise for values with few bits).
Digits roundedDigits(long double value, int significant) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", significant - 1, fabsl(value));
  Digits out;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
  out.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  return out;
}

// Exact decimal expansion of |value| (glibc prints binary fractions exactly) as digits with the
// point after `intDigits` of them.
std::string exactDecimal(long double value, int& intDigits) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.70Lf", fabsl(value));
  std::string digits;
  intDigits = 0;
  bool beforePoint = true;
  for (const char* p = buffer; *p; ++p) {
    if (*p == '.') {
      beforePoint = false;
    } else {
      digits.push_back(*p);
      if (beforePoint) ++intDigits;
    }
  }
  return digits;
}

std::string stripTrailingZeros(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string exponentForm(const std::string& digits, int exponent, char separator) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += separator + digits.substr(1);
  return text + "E" + std::to_string(exponent);
}

}  // namespace

std::string formatGeneral(long double value, char separator) {
  if (value == 0 || !std::isfinite(value)) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return "0";
  }
  const Digits rounded = roundedDigits(value, 15);
  const std::string digits = stripTrailingZeros(rounded.digits);
  const std::string sign = value < 0 ? "-" : "";
  const int e = rounded.exponent;
  if (e >= 15 || e < -5) return sign + exponentForm(digits, e, separator);
  if (e < 0) return sign + "0" + separator + std::string(-e - 1, '0') + digits;
  const std::string intPart = digits.size() > static_cast<size_t>(e) + 1
                                  ? digits.substr(0, e + 1)
                                  : digits + std::string(e + 1 - digits.size(), '0');
  const std::string fraction =
      digits.size() > static_cast<size_t>(e) + 1 ? digits.substr(e + 1) : "";
  return sign + intPart + (fraction.empty() ? "" : separator + fraction);
}

std::string formatFixed(long double value, int decimals, char separator) {
  constexpr int kPrecision = 7;
  if (!std::isfinite(value)) return formatGeneral(value, separator);
  const Digits magnitude = roundedDigits(value, kPrecision);
  if (value != 0 && magnitude.exponent + 1 > kPrecision)
    return (value < 0 ? "-" : "") +
           exponentForm(stripTrailingZeros(magnitude.digits), magnitude.exponent, separator);

  // Keep at most 7 significant digits and at most `decimals` decimals, rounding once, halves
  // away from zero, on the exact decimal expansion.
  int intDigits = 0;
  std::string digits = exactDecimal(value, intDigits);
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  int keepDecimals = decimals;
  if (firstSignificant != std::string::npos) {
    const int leadingPosition = static_cast<int>(firstSignificant) - intDigits;  // <0: before point
    const int exponent = leadingPosition < 0 ? -leadingPosition - 1 : -(leadingPosition + 1);
    keepDecimals = std::min(decimals, kPrecision - 1 - exponent);
  }
  std::size_t keep = static_cast<std::size_t>(intDigits + std::max(keepDecimals, 0));
  const bool roundUp = keep < digits.size() && digits[keep] >= '5';
  digits.resize(keep);
  digits.insert(0, "0");  // room for a carry
  ++intDigits;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) ++digits[i];
  }
  std::string intPart = digits.substr(0, intDigits);
  std::string fraction = digits.substr(intDigits);
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size() - 1));
  const bool zero = intPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
  const std::string sign = value < 0 && !zero ? "-" : "";
  return sign + intPart + (decimals > 0 ? separator + fraction : "");
}

char localeDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  return conventions && conventions->decimal_point && conventions->decimal_point[0]
             ? conventions->decimal_point[0]
             : '.';
}

}  // namespace kavintor::platform
