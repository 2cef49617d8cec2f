// SPDX-License-Identifier: Apache-2.0
// The numbers of the Sun Hours window as CSV text: the day's intervals, its totals with and
// without the obstruction, and the check's result; what Copy puts on the clipboard and Save
// Numbers writes.
#pragma once

#include <string>

#include "shading/SunHours.h"

namespace kavintor::diagrams {

// `checkDescription` is empty when no check is asked.
std::string sunHoursCsv(const shading::SunHoursAnswer& answer, const std::string& checkDescription);

}  // namespace kavintor::diagrams
