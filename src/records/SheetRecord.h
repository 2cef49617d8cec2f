// SPDX-License-Identifier: Apache-2.0
// The current record as a printed data sheet shows it, for File, Print and kavintor-cli sheet
// alike.
#pragma once

#include "platform/data/DataSet.h"

namespace kavintor::records {

// A sheet showing "NAN" or "INF" would pass for a result: a record holding a number, date or
// time that is not finite is refused (NotFiniteError naming the column). A closed table passes:
// its sheet prints every value empty.
void requireFiniteNumbers(const platform::DataSet& table);

}  // namespace kavintor::records
