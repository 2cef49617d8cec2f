// SPDX-License-Identifier: Apache-2.0
// Display patterns for numbers, such as "##.##" and "##0.##".
//
// In the numeric part of a pattern a '#' is a digit shown only where it is significant, a '0'
// a digit always shown, and '.' the place of the decimal separator; text before and after the
// numeric part is copied as it stands. The value is rounded (halves away from zero, on its
// 18-digit decimal form) to as many decimals as the pattern has places after the point; the
// decimals from the last '0' on are dropped when they are zeros. The integer digits are those of
// the value, at least as many as the places from the first '0' to the point, so a value below 1
// shows no integer digit under "##.##" (0.5 gives ".5", 0 gives "") and a "0" under "##0.##".
// A value that rounds to zero carries no minus sign. Magnitudes of 1E18 and beyond, and
// values that are not finite, show in the general format.
#pragma once

#include <string>
#include <string_view>

namespace kavintor::platform {

std::string formatWithPattern(long double value, std::string_view pattern,
                              char decimalSeparator = '.');

}  // namespace kavintor::platform
