// SPDX-License-Identifier: Apache-2.0
// The current record read once into a site value, and the refusal of numbers a command cannot
// use.
//
// Every column is read as the table reads it: an empty number is 0, an empty text "" and an
// empty truth value false; the value keeps whether "Time" and "X1" were empty. Numbers are taken
// as they stand. A file written by another program may hold a number that is not finite, or
// beyond its column's range (SiteColumns.h); each command, once its notices are given, refuses
// the parts it works from with the require... functions below, which throw solar::NotFiniteError
// with the column's message before anything is computed, drawn or written. The parts are checked
// in the order a command uses them.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/DataSet.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::records {

solar::Site readSite(const platform::DataSet& table);

// The table's field of a site column (SiteColumns.h): its persistent fields stand in column
// order, so the position finds it without a search unless a table was built otherwise.
platform::Field& siteField(const platform::DataSet& table, int column);

// A site record's values by column number (SiteColumns.h), from somewhere other than the table
// (a test's record); dates and times are numbers.
class SiteRecordValues {
 public:
  virtual ~SiteRecordValues() = default;
  virtual bool isNull(int column) const = 0;
  virtual double number(int column) const = 0;
  virtual std::string text(int column) const = 0;
  virtual bool truth(int column) const = 0;
};

// Read as the table's current record is read.
solar::Site readSite(const SiteRecordValues& record);

std::string notFiniteMessage(std::string_view column);
std::string tooLargeMessage(std::string_view column);

// "Date" and "Latitude", then "Reference Long." and "Longitude" when "E or W" places the
// longitude. With `corrected` (the classic model, which turns the longitudes into a 32-bit
// correction) also a correction beyond that range, naming the larger longitude.
void requireUsableDay(const solar::Site& site, bool corrected);
// "Time".
void requireUsableTime(const solar::Site& site);
// "Wall Bearing", and "Mag. Variation" when "E or W Var." turns the wall.
void requireUsableWall(const solar::Site& site);
// X1, Y1, Z1, ... Z8.
void requireUsableCorners(const solar::Site& site);
// The wall, the corners and the day (corrected): what the chart and the sun hours work from.
void requireUsableSite(const solar::Site& site, bool corrected = true);

// The table's current record, refused where `model` cannot use it (requireUsableSite; the
// classic model corrects the longitude by "E or W").
solar::Site readUsableSite(const platform::DataSet& table, solar::SunModel model);

}  // namespace kavintor::records
