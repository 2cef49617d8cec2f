// SPDX-License-Identifier: Apache-2.0
// The user's choice of the sun's model, kept between runs in the program's settings file
// (SettingsFile.h); the classic model until chosen, or while the settings file is unusable.
#pragma once

#include "solar/SunModel.h"

namespace kavintor::app {

solar::SunModel savedSunModel();
void saveSunModel(solar::SunModel model);

}  // namespace kavintor::app
