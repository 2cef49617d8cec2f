// SPDX-License-Identifier: Apache-2.0
// The platform's two number formats, used for display texts, messages and drawing labels.
//
// General format: the shortest decimal form with at most 15 significant digits, trailing zeros
// removed, the point only when needed; exponent form ("1.5E-6", "1E20") for magnitudes below
// 1E-5 or with more than 15 digits before the point.
//
// Fixed format: the value rounded to 7 significant digits and to the requested number of
// decimals (whichever keeps fewer digits, halves away from zero), written with exactly that
// many decimals; exponent form ("1.234568E10") when more than 7 digits stand before the point.
// A value that rounds to zero is written without a minus sign.
#pragma once

#include <string>

namespace kavintor::platform {

std::string formatGeneral(long double value, char decimalSeparator = '.');

std::string formatFixed(long double value, int decimals, char decimalSeparator = '.');

// The decimal separator of the user's locale (LC_NUMERIC as the program set it).
char localeDecimalSeparator();

}  // namespace kavintor::platform
