// SPDX-License-Identifier: Apache-2.0
// The user's choice of the sun's model, kept between runs in the desktop's settings store
// (QSettings, organisation and application "Kavintor"); the classic model until chosen.
#pragma once

#include "solar/SunModel.h"

namespace kavintor::app {

solar::SunModel savedSunModel();
void saveSunModel(solar::SunModel model);

}  // namespace kavintor::app
