// SPDX-License-Identifier: Apache-2.0
#include "solar/AngleRoutines.h"

#include <cmath>

#include "solar/Units.h"

namespace kavintor::solar {

long double arcsineForm(long double s) {
  // The zenith and nadir (and rounding past them) would divide by zero or take the root of a
  // negative number.
  if (s >= 1) return kPi / 2;
  if (s <= -1) return -kPi / 2;
  const long double square = s * s;
  const long double root = sqrtl(1 - square);
  return atanl(s / root);
}

float QuadrantArcTan(float a, float b) {
  const auto folded = [&] {
    return static_cast<float>(atanl(fabsl(static_cast<long double>(b) / a)));
  };
  if (a == 0 && b > 0) return kHalfPiFloat;
  if (a == 0 && b == 0) return 0;
  if (a == 0) return -kHalfPiFloat;  // b < 0: due along the negative second axis
  if (a > 0 && b == 0) return 0;
  if (a > 0 && b > 0) return folded();
  if (a > 0) return -folded();
  if (b > 0) return static_cast<float>(kPi - folded());
  return static_cast<float>(kPi + folded());
}

float Hypotenuse(float a, float b) {
  const long double wideA = a;
  const long double wideB = b;
  return static_cast<float>(sqrtl(wideA * wideA + wideB * wideB));
}

float ClampDivisor(float c) {
  if (c >= kDivisorLimit || c <= -kDivisorLimit) return c;
  return c >= 0 ? kDivisorReplacement : -kDivisorReplacement;
}

long double AzimuthDegrees(long double north, long double east) {
  const auto folded = [&] { return atanl(fabsl(east / north)) * k180 * kOneOverPi; };
  if (north == 0 && east > 0) return 90;
  if (north == 0 && east == 0) return 0;
  if (north == 0) return -90;  // due west
  if (north > 0 && east == 0) return 0;
  if (north > 0 && east > 0) return folded();
  if (north > 0) return -folded();
  if (east > 0) return k180 - folded();
  return k180 + folded();
}

}  // namespace kavintor::solar
