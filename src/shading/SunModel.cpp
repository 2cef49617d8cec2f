// SPDX-License-Identifier: Apache-2.0
#include "shading/SunModel.h"

#include "shading/ClassicSunDay.h"
#include "shading/PreciseSunDay.h"

namespace kavintor::shading {

namespace {

// The columns that place the site and its clock, read once.
solar::PlainSiteRecord siteColumns(const solar::SiteRecord& record) {
  namespace column = solar::column;
  solar::PlainSiteRecord site;
  for (std::string_view name : {column::kLatitude, column::kLongitude, column::kReferenceLong})
    if (!record.isNull(name)) site.set(name, record.asFloat(name));
  for (std::string_view name : {column::kNorS, column::kEorW}) site.set(name, record.asText(name));
  site.set(column::kDaylightSaving, record.asBoolean(column::kDaylightSaving));
  return site;
}

}  // namespace

void SunModel::forEachDay(int first, int last, const DayUse& use) const {
  for (int n = first; n <= last; ++n) use(n, *day(n));
}

ClassicSunModel::ClassicSunModel(const solar::SiteRecord& record) : site_(siteColumns(record)) {}

std::unique_ptr<SunDay> ClassicSunModel::day(int dayNumber) const {
  return std::make_unique<ClassicSunDay>(site_, dayNumber);
}

PreciseSunModel::PreciseSunModel(const solar::SiteRecord& record,
                                 const solar::PreciseOptions& options)
    : site_(siteColumns(record)), options_(options) {
  site_.set(solar::column::kTime, 0.0);
  // A site the precise model cannot place is refused here, before any day is asked for.
  day(0);
}

solar::PreciseSite PreciseSunModel::siteOn(int dayNumber) const {
  solar::PlainSiteRecord onDate = site_;
  onDate.set(solar::column::kDate, static_cast<double>(dayNumber));
  return solar::readPreciseSite(onDate, options_);
}

std::unique_ptr<SunDay> PreciseSunModel::day(int dayNumber) const {
  return std::make_unique<PreciseSunDay>(siteOn(dayNumber));
}

void PreciseSunModel::forEachDay(int first, int last, const DayUse& use) const {
  std::unique_ptr<PreciseSunDay> before;
  for (int n = first; n <= last; ++n) {
    auto day = before ? std::make_unique<PreciseSunDay>(siteOn(n), *before)
                      : std::make_unique<PreciseSunDay>(siteOn(n));
    use(n, *day);
    before = std::move(day);
  }
}

std::unique_ptr<SunModel> makeSunModel(const solar::SiteRecord& record, solar::SunModel model,
                                       const solar::PreciseOptions& options) {
  if (model == solar::SunModel::Precise) return std::make_unique<PreciseSunModel>(record, options);
  return std::make_unique<ClassicSunModel>(record);
}

}  // namespace kavintor::shading
