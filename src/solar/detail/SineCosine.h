// SPDX-License-Identifier: Apache-2.0
// sin and cos of one angle in extended precision, fast for the angles of a day.
//
// glibc's sincosl reduces an argument beyond a quarter turn with a general multi-precision
// routine that costs about six times the sine itself. The angles here stay within a few turns,
// so a three-part Cody-Waite reduction by pi/2 (split so that k * part is exact for |k| < 2^20)
// leaves a remainder accurate to the last bit or so, and the quarter-turn sincosl finishes it.
// Larger or non-finite angles go to sincosl unchanged.
#pragma once

#include <cmath>

namespace kavintor::solar::detail {

inline void sineCosine(long double x, long double* sine, long double* cosine) {
  constexpr long double kQuarterPi = 0.785398163397448309615660845819875721L;
  constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
  constexpr long double kLimit = 1048576.0L;  // |k| < 2^20 keeps k * part exact
  // pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 (40, 38 and 64 significant bits).
  constexpr long double kHalfPi1 = 0xc90fdaa221p-39L;
  constexpr long double kHalfPi2 = 0x34611a6263p-78L;
  constexpr long double kHalfPi3 = 0xc51701b839a25205p-144L;

  const long double magnitude = fabsl(x);
  if (magnitude <= kQuarterPi || !(magnitude < kLimit)) {
    sincosl(x, sine, cosine);
    return;
  }
  // Nearest whole quarter turns; truncating conversion is far cheaper than nearbyintl here.
  const long long quarters = static_cast<long long>(x * kTwoOverPi + (x > 0 ? 0.5L : -0.5L));
  const long double k = static_cast<long double>(quarters);
  const long double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
  long double s, c;
  sincosl(r, &s, &c);
  switch (quarters & 3) {
    case 0:
      *sine = s;
      *cosine = c;
      break;
    case 1:
      *sine = c;
      *cosine = -s;
      break;
    case 2:
      *sine = -s;
      *cosine = -c;
      break;
    default:
      *sine = -c;
      *cosine = s;
      break;
  }
}

}  // namespace kavintor::solar::detail
