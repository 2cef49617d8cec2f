// SPDX-License-Identifier: Apache-2.0
// Small angle routines shared by the calculation and the diagrams: the arcsine form, the
// quadrant-aware arctangent, the hypotenuse and the divisor clamp.
//
// Each is written so that its operations happen in the order and widths of the model, because
// stored tables and drawn pixels depend on the last bit.
#pragma once

namespace kavintor::solar {

// Arcsine of s in the form arctan(s / sqrt(1 - s*s)), extended precision. At s of 1 or -1, or
// beyond through rounding, the form has no value; the sun is then at the zenith or nadir and the
// result is pi/2 or -pi/2 rather than NaN.
long double arcsineForm(long double s);

// The angle of the direction (a, b), measured from the first axis toward the second, in radians,
// as a 32-bit float in (-pi/2, 3pi/2]. Due along the negative second axis (a zero, b negative)
// gives -pi/2, which keeps every result in the range of the other cases.
float QuadrantArcTan(float a, float b);

// sqrt(a*a + b*b) in extended precision, rounded once to a 32-bit float.
float Hypotenuse(float a, float b);

// A divisor strictly between -0.000174532 and 0.000174532 becomes +-0.000174532 (the sign of the
// input; zero of either sign counts as positive); larger magnitudes pass unchanged.
float ClampDivisor(float c);

// The sun's azimuth in degrees from the north and east components: QuadrantArcTan's rule in
// degrees, kept in extended precision; in (-90, 270]. Due west (north zero, east negative) gives
// -90.
long double AzimuthDegrees(long double north, long double east);

}  // namespace kavintor::solar
