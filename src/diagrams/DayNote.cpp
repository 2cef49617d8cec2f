// SPDX-License-Identifier: Apache-2.0
#include "diagrams/DayNote.h"

#include "shading/SunInFront.h"

namespace kavintor::diagrams {

// Turns the shading test of the record's day into display text, an empty string meaning there is
// nothing to say.
QString dayNote(const solar::Site& record, solar::SunModel model) {
  return shading::sunComesInFront(record, model) ? QString()
                                                 : QString::fromLatin1(kSunNeverInFrontNote);
}

}  // namespace kavintor::diagrams
