// SPDX-License-Identifier: Apache-2.0
#include "app/SunModelSetting.h"

#include <QSettings>

namespace kavintor::app {
namespace {

constexpr char kPreciseSunKey[] = "Options/PreciseSunPosition";

const QString kOrganisation = QStringLiteral("Kavintor");

}  // namespace

solar::SunModel savedSunModel() {
  const QSettings settings(kOrganisation, kOrganisation);
  return settings.value(QLatin1String(kPreciseSunKey), false).toBool() ? solar::SunModel::Precise
                                                                       : solar::SunModel::Classic;
}

void saveSunModel(solar::SunModel model) {
  QSettings settings(kOrganisation, kOrganisation);
  settings.setValue(QLatin1String(kPreciseSunKey), model == solar::SunModel::Precise);
}

}  // namespace kavintor::app
