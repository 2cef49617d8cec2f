// SPDX-License-Identifier: Apache-2.0
#include "records/SheetRecord.h"

#include <cmath>

#include "records/SiteReading.h"

namespace kavintor::records {

void requireFiniteNumbers(const platform::DataSet& table) {
  if (!table.active()) return;
  for (const auto& field : table.fields()) {
    const bool number = field->kind() == platform::FieldKind::Float ||
                        field->kind() == platform::FieldKind::Date ||
                        field->kind() == platform::FieldKind::Time;
    if (!number || field->isNull()) continue;
    const double value = field->asDateTime();
    if (!std::isfinite(value)) throw solar::NotFiniteError(notFiniteMessage(field->fieldName()));
    // A sheet showing a number no site has would pass for a result too.
    if (const auto problem = platform::rangeProblem(field->definition(), value))
      throw solar::NotFiniteError(*problem);
  }
}

}  // namespace kavintor::records
