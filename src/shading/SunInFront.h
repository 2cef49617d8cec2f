// SPDX-License-Identifier: Apache-2.0
// Whether the sun comes in front of the wall at all on the record's day: above the horizon and
// on the wall's face side, whatever the obstruction hides. When it never does, the chart has no
// sun path and the plan no sun to cast a shadow by, and the windows say so.
#pragma once

#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::shading {

bool sunComesInFront(const solar::Site& record, solar::SunModel model);

}  // namespace kavintor::shading
