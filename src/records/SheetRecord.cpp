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
    if (number && !field->isNull() && !std::isfinite(field->asDateTime()))
      throw solar::NotFiniteError(notFiniteMessage(field->fieldName()));
  }
}

}  // namespace kavintor::records
