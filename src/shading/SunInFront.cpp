// SPDX-License-Identifier: Apache-2.0
#include "shading/SunInFront.h"

#include "shading/SunHours.h"
#include "shading/SunModel.h"

namespace kavintor::shading {

// The day's possible sun (without the obstruction) is the time the sun stands in front.
bool sunComesInFront(const solar::Site& record, solar::SunModel model) {
  return sunHours(record, *makeSunModel(record, model), SunHoursRequest{}).possibleHours > 0;
}

}  // namespace kavintor::shading
