// SPDX-License-Identifier: Apache-2.0
#include "app/SunModelSetting.h"

#include "app/SettingsFile.h"

namespace kavintor::app {
namespace {

// Stores the choice between two models as one boolean, true for Precise. Each call opens the
// settings anew; when they cannot be opened, reading gives Classic and saving does nothing.
constexpr char kPreciseSunKey[] = "Options/PreciseSunPosition";

}  // namespace

solar::SunModel savedSunModel() {
  const auto settings = openSettings();
  const bool precise = settings && settings->value(QLatin1String(kPreciseSunKey), false).toBool();
  return precise ? solar::SunModel::Precise : solar::SunModel::Classic;
}

void saveSunModel(solar::SunModel model) {
  if (const auto settings = openSettings())
    settings->setValue(QLatin1String(kPreciseSunKey), model == solar::SunModel::Precise);
}

}  // namespace kavintor::app
