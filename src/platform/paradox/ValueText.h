// SPDX-License-Identifier: Apache-2.0
// Plain-text forms of field values, as the dump command and tests print them: dates
// YYYY-MM-DD, times HH:MM:SS.mmm, timestamps YYYY-MM-DDTHH:MM:SS.mmm, logicals True/False,
// numbers in the shortest form that reads back to the same double.
#pragma once

#include <string>

#include "platform/paradox/Value.h"

namespace kavintor::paradox {

std::string formatDate(Date date);
std::string formatTime(Time time);
std::string formatTimestamp(Timestamp timestamp);
std::string formatNumber(double value);

// The text of any value; empty for Null and for undecoded bytes.
std::string formatValue(const Value& value);

}  // namespace kavintor::paradox
