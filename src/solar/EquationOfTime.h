// SPDX-License-Identifier: Apache-2.0
// Equation of time: seconds by which local mean solar time runs ahead of sundial time.
#pragma once

namespace kavintor::solar {

// day: days since 22 December, a whole number 0..365 as a 32-bit float (DayCount).
// Returns seconds as a 32-bit float, linear between the table's points; a breakpoint yields its
// own value exactly. Outside 0..365 (never reached by the calculation) the nearest end point's
// value is returned.
float EquationOfTime(float day);

}  // namespace kavintor::solar
