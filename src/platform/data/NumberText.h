// SPDX-License-Identifier: Apache-2.0
// Numbers as typed or imported: decimal only, read in one pass without recursion, so any
// length of text costs only its length.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kavintor::platform {

// Longest number, date or time text read; longer text is refused as not a value of its kind.
inline constexpr std::size_t kMaxValueTextLength = 255;

// A decimal number: an optional sign, digits with an optional point, an optional exponent; no
// spaces, hexadecimal, infinity or not-a-number. Any finite double is read, the smallest
// subnormal (4.9E-324) included; a value beyond the double range, or a non-zero value too small
// for it, is nothing.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace kavintor::platform
