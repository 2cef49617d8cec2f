// SPDX-License-Identifier: Apache-2.0
#include "records/SiteReading.h"

#include <cmath>

#include "records/SiteColumns.h"
#include "solar/SunPosition.h"

namespace kavintor::records {
namespace {

// Presents the table's current record by column number, with the same member functions as
// ValueColumns, so that read() fills a site from either source through one mapping. It holds only
// a reference, so the table must outlive it.
class TableColumns {
 public:
  explicit TableColumns(const platform::DataSet& table) : table_(table) {}
  const platform::Field& field(int column) const { return siteField(table_, column); }
  bool isNull(int column) const { return field(column).isNull(); }
  double number(int column) const { return field(column).asFloat(); }
  double dateTime(int column) const { return field(column).asDateTime(); }
  std::string text(int column) const { return field(column).asText(); }
  bool truth(int column) const { return field(column).asBoolean(); }

 private:
  const platform::DataSet& table_;
};

class ValueColumns {
 public:
  explicit ValueColumns(const SiteRecordValues& record) : record_(record) {}
  bool isNull(int column) const { return record_.isNull(column); }
  double number(int column) const { return record_.number(column); }
  // Dates and times are plain numbers in a SiteRecordValues, so this shares number() where
  // TableColumns needs a separate accessor.
  double dateTime(int column) const { return record_.number(column); }
  std::string text(int column) const { return record_.text(column); }
  bool truth(int column) const { return record_.truth(column); }

 private:
  const SiteRecordValues& record_;
};

// The single place where columns are matched to the members of a site. It refuses nothing: values
// go in as they stand, and the requireUsable... functions judge them afterwards.
template <class Columns>
solar::Site read(const Columns& c) {
  solar::Site site;
  site.address = c.text(kAddressColumn);
  site.place.latitude = c.number(kLatitudeColumn);
  site.place.northOrSouth = c.text(kNorSColumn);
  site.place.longitude = c.number(kLongitudeColumn);
  site.place.eastOrWest = c.text(kEorWColumn);
  site.place.referenceLongitude = c.number(kReferenceLongColumn);
  site.clock.date = c.dateTime(kDateColumn);
  // An empty time reads as 0, just as a stored 0 does, so only this flag tells the two apart.
  site.clock.timeEmpty = c.isNull(kTimeColumn);
  site.clock.time = c.dateTime(kTimeColumn);
  site.clock.daylightSaving = c.truth(kDaylightSavingColumn);
  site.azimuthAngle = c.number(kAzimuthAngleColumn);
  site.elevationAngle = c.number(kElevationAngleColumn);
  site.wall.bearing = c.number(kWallBearingColumn);
  site.wall.magVariation = c.number(kMagVariationColumn);
  site.wall.variationSide = c.text(kEorWVarColumn);
  // X1 alone decides this; the other coordinates of the first corner are not asked.
  site.firstCornerEmpty = c.isNull(cornerColumn(0, Axis::X));
  // Corners lie three columns apart from position 14: corner 0 takes 14 to 16, and Z of corner 7
  // is 14 + 21 + 2 = 37, the last of the 38 columns.
  for (int i = 0; i < solar::kCornerCount; ++i) {
    site.corners[i].x = c.number(cornerColumn(i, Axis::X));
    site.corners[i].y = c.number(cornerColumn(i, Axis::Y));
    site.corners[i].z = c.number(cornerColumn(i, Axis::Z));
  }
  return site;
}

// Finite, and within the column's range: a table another program wrote never passed our fields.
void requireFinite(double value, int column) {
  // Finiteness comes first because a NaN compares false with every limit and could slip through a
  // range test. Both refusals throw the same type, so callers handle one kind of error.
  if (!std::isfinite(value)) throw solar::NotFiniteError(notFiniteMessage(columnName(column)));
  if (const auto problem = outsideColumnRange(column, value)) throw solar::NotFiniteError(*problem);
}

}  // namespace

platform::Field& siteField(const platform::DataSet& table, int column) {
  const auto& fields = table.fields();
  const std::string_view name = columnName(column);
  // The name is compared as well as the position, so a table whose fields stand in another order
  // gets the right field through the search by name instead of a neighbouring one. The size test
  // keeps a short field list from being indexed past its end.
  if (column < static_cast<int>(fields.size()) && fields[column]->fieldName() == name)
    return *fields[column];
  return table.fieldByName(name);
}

solar::Site readSite(const platform::DataSet& table) { return read(TableColumns(table)); }

solar::Site readSite(const SiteRecordValues& record) { return read(ValueColumns(record)); }

std::string notFiniteMessage(std::string_view column) {
  return "Field '" + std::string(column) + "' does not hold a finite number";
}

std::string tooLargeMessage(std::string_view column) {
  return "Field '" + std::string(column) + "' holds a value too large for the calculation";
}

void requireUsableDay(const solar::Site& site, bool corrected) {
  const solar::Place& place = site.place;
  requireFinite(site.clock.date, kDateColumn);
  requireFinite(place.latitude, kLatitudeColumn);
  // Without a usable "E or W" the longitudes are not checked, so a bad number there does not stop
  // the command.
  if (!solar::placesLongitude(place.eastOrWest)) return;
  requireFinite(place.referenceLongitude, kReferenceLongColumn);
  requireFinite(place.longitude, kLongitudeColumn);
  // Reached only with both longitudes finite and in range; an empty result here means the
  // correction does not fit. Magnitudes are compared so that a large negative value is blamed too:
  // -5e9 against a reference of 75 names "Longitude". Equal magnitudes also name "Longitude".
  if (corrected && !solar::longitudeCorrection(place))
    throw solar::NotFiniteError(tooLargeMessage(columnName(
        std::fabs(place.longitude) >= std::fabs(place.referenceLongitude) ? kLongitudeColumn
                                                                          : kReferenceLongColumn)));
}

void requireUsableTime(const solar::Site& site) { requireFinite(site.clock.time, kTimeColumn); }

void requireUsableWall(const solar::Site& site) {
  requireFinite(site.wall.bearing, kWallBearingColumn);
  // A variation that does not turn the wall is left unchecked, whatever it holds.
  if (solar::turnsWall(site.wall.variationSide))
    requireFinite(site.wall.magVariation, kMagVariationColumn);
}

void requireUsableCorners(const solar::Site& site) {
  // Checked in column order, so with several bad coordinates the message names the first: Y2 is
  // reported before X3.
  for (int i = 0; i < solar::kCornerCount; ++i) {
    requireFinite(site.corners[i].x, cornerColumn(i, Axis::X));
    requireFinite(site.corners[i].y, cornerColumn(i, Axis::Y));
    requireFinite(site.corners[i].z, cornerColumn(i, Axis::Z));
  }
}

// The first failing part throws and ends the check, so a bad wall hides a bad date. The time is
// not covered; a command that uses it has to call requireUsableTime as well.
void requireUsableSite(const solar::Site& site, bool corrected) {
  requireUsableWall(site);
  requireUsableCorners(site);
  requireUsableDay(site, corrected);
}

solar::Site readUsableSite(const platform::DataSet& table, solar::SunModel model) {
  const solar::Site site = readSite(table);
  // Only the classic model asks for the longitude correction to fit; for another model the
  // longitudes need only pass their own column checks.
  requireUsableSite(site, model == solar::SunModel::Classic);
  return site;
}

}  // namespace kavintor::records
