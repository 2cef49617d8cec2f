// SPDX-License-Identifier: Apache-2.0
// Delta T, the difference between terrestrial (ephemeris) time and universal time, in seconds,
// from the polynomials of Espenak and Meeus (Five Millennium Canon of Solar Eclipses, 2006).
// Outside the years -1999 to 3000 they fall back on the long-term parabola; good to a few
// seconds today and to minutes or hours far from the present.
#pragma once

namespace kavintor::solar {

// Delta T for the middle of the given month of the given year (astronomical numbering: 0 is
// 1 BC), seconds.
long double deltaTSeconds(int year, int month);

}  // namespace kavintor::solar
