// SPDX-License-Identifier: Apache-2.0
#include "shading/SunModel.h"

#include "shading/ClassicSunDay.h"

namespace kavintor::shading {

ClassicSunModel::ClassicSunModel(const solar::SiteRecord& record) {
  namespace column = solar::column;
  for (std::string_view name : {column::kLatitude, column::kLongitude, column::kReferenceLong})
    if (!record.isNull(name)) site_.set(name, record.asFloat(name));
  for (std::string_view name : {column::kNorS, column::kEorW}) site_.set(name, record.asText(name));
  site_.set(column::kDaylightSaving, record.asBoolean(column::kDaylightSaving));
}

std::unique_ptr<SunDay> ClassicSunModel::day(int dayNumber) const {
  return std::make_unique<ClassicSunDay>(site_, dayNumber);
}

}  // namespace kavintor::shading
