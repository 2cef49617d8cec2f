// SPDX-License-Identifier: Apache-2.0
#include "records/SiteCalculation.h"

#include <gtest/gtest.h>

#include "RecordingMessages.h"
#include "SiteTableFiles.h"
#include "platform/data/DataSetError.h"
#include "records/PlainSiteRecord.h"
#include "solar/SunPosition.h"

namespace kavintor::records {
namespace {

using platform::DataSetState;
using testing_support::RecordingMessages;

class SiteCalculationTest : public testing::SiteTableFiles {
 protected:
  SiteCalculationTest() { table.openFile(newSiteTable("sites.db")); }

  // The site of the first worked example: 35 S, 149 E, zone meridian 150, 22 Dec 2023 09:00.
  void appendCanberraSite(const char* time) {
    table.Varkelin.append();
    table.VarkelinLatitude.setFloat(35);
    table.VarkelinNorS.setText("S");
    table.VarkelinLongitude.setFloat(149);
    table.VarkelinEorW.setText("E");
    table.VarkelinReferenceLong.setFloat(150);
    table.VarkelinDate.setText("2023-12-22");
    table.VarkelinTime.setText(time);
    table.Varkelin.post();
  }

  // The same calculation on plain values, to compare bit for bit.
  static records::PlainSiteRecord plainCanberraSite(double time) {
    records::PlainSiteRecord site;
    site.set("Latitude", 35.0);
    site.set("N or S", std::string("S"));
    site.set("Longitude", 149.0);
    site.set("E or W", std::string("E"));
    site.set("Reference Long.", 150.0);
    site.set("Date", 45282.0);
    site.set("Time", time);
    return site;
  }

  RecordingMessages messages;
  SiteTable table;
  solar::SolarState state;
};

TEST_F(SiteCalculationTest, WritesBothAnglesAndLeavesTheRecordUnposted) {
  appendCanberraSite("09:00");
  calculateCurrentRecord(table.Varkelin, state);
  EXPECT_EQ(table.Varkelin.state(), DataSetState::Edit);
  EXPECT_NEAR(table.VarkelinElevationangle.asFloat(), 49.024, 0.001);
  EXPECT_NEAR(table.VarkelinAzimuthangle.asFloat(), 86.254, 0.001);
  EXPECT_EQ(table.VarkelinElevationangle.displayText(), "49.02");
  EXPECT_EQ(table.VarkelinAzimuthangle.displayText(), "86.25");
  EXPECT_TRUE(messages.shown.empty());

  const solar::Site plain = plainCanberraSite(0.375);
  const solar::SunResult worked = solar::calculateSunPosition(plain.place, plain.clock, {});
  EXPECT_EQ(table.VarkelinElevationangle.asFloat(), worked.elevationAngle);
  EXPECT_EQ(table.VarkelinAzimuthangle.asFloat(), worked.azimuthAngle);
  EXPECT_EQ(state.HourAngle, worked.state.HourAngle);
  EXPECT_EQ(state.AzimuthRad, worked.state.AzimuthRad);

  // Nothing reached the file: the stored record has no angles until the table posts it.
  EXPECT_TRUE(platform::isNullValue(platform::paradoxOpener()(path("sites.db"))->read(0)[10]));
  table.Varkelin.post();
  EXPECT_FALSE(platform::isNullValue(platform::paradoxOpener()(path("sites.db"))->read(0)[10]));
}

TEST_F(SiteCalculationTest, DisplayPatternsStayForEveryRecord) {
  appendCanberraSite("09:00");
  calculateCurrentRecord(table.Varkelin, state);
  table.Varkelin.append();
  table.VarkelinElevationangle.setFloat(0.5);
  table.VarkelinAzimuthangle.setFloat(-81.0163);
  EXPECT_EQ(table.VarkelinElevationangle.displayText(), ".5");
  EXPECT_EQ(table.VarkelinAzimuthangle.displayText(), "-81.02");
  EXPECT_EQ(table.VarkelinMagVariation.displayFormat(), "");
}

TEST_F(SiteCalculationTest, ANullTimeShowsTheNoticeOnceAndWorksOutMidnight) {
  appendCanberraSite("00:00");
  calculateCurrentRecord(table.Varkelin, state);
  const double midnightElevation = table.VarkelinElevationangle.asFloat();
  const double midnightAzimuth = table.VarkelinAzimuthangle.asFloat();
  EXPECT_TRUE(messages.shown.empty());
  table.VarkelinTime.clear();
  calculateCurrentRecord(table.Varkelin, state);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Information");
  EXPECT_EQ(messages.shown[0].text, "To calculate a single azimuth and elevation angle you must enter a Time");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(table.VarkelinElevationangle.asFloat(), midnightElevation);
  EXPECT_EQ(table.VarkelinAzimuthangle.asFloat(), midnightAzimuth);
}

TEST_F(SiteCalculationTest, AnEmptyTableStartsANewRecordWithoutADate) {
  calculateCurrentRecord(table.Varkelin, state);
  EXPECT_EQ(table.Varkelin.state(), DataSetState::Insert);
  EXPECT_EQ(messages.shown.size(), 1u);  // the new record has no time
  EXPECT_EQ(state.DayCount, 8);          // no date reads as 30 December 1899
  EXPECT_EQ(state.DateYear, 1899);
  EXPECT_FALSE(table.VarkelinElevationangle.isNull());
  EXPECT_FALSE(table.VarkelinAzimuthangle.isNull());
}

TEST_F(SiteCalculationTest, AClosedTableRefusesTheCalculation) {
  SiteTable closed;
  try {
    calculateCurrentRecord(closed.Varkelin, state);
    FAIL();
  } catch (const platform::DataSetError& e) {
    EXPECT_STREQ(e.what(), "Cannot perform this operation on a closed dataset");
  }
  EXPECT_FALSE(closed.Varkelin.controlsDisabled());
}

TEST_F(SiteCalculationTest, ControlsHearOneRefreshAtTheEnd) {
  appendCanberraSite("09:00");
  std::vector<platform::DataEvent> heard;
  const int id =
      table.Varkelin.subscribe([&](platform::DataEvent event, const platform::Field*) { heard.push_back(event); });
  calculateCurrentRecord(table.Varkelin, state);
  table.Varkelin.unsubscribe(id);
  EXPECT_EQ(heard, std::vector<platform::DataEvent>{platform::DataEvent::DataSetChanged});
}

TEST_F(SiteCalculationTest, ADateInYearOneBeforeTheSolsticeAbandonsWithControlsBack) {
  table.Varkelin.append();
  table.VarkelinDate.setText("0001-06-01");
  try {
    calculateCurrentRecord(table.Varkelin, state);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
  EXPECT_FALSE(table.Varkelin.controlsDisabled());
  EXPECT_EQ(table.Varkelin.state(), DataSetState::Insert);
}

TEST_F(SiteCalculationTest, TheCurrentRecordIsReadOnceIntoTheSiteValue) {
  appendCanberraSite("09:00");
  table.Varkelin.edit();
  table.VarkelinX1.setFloat(0);
  const solar::Site site = table.currentSite();
  EXPECT_EQ(site.place.northOrSouth, "S");
  EXPECT_EQ(site.place.latitude, 35);
  EXPECT_EQ(site.clock.date, 45282);
  EXPECT_EQ(site.clock.time, 0.375);
  EXPECT_FALSE(site.clock.timeEmpty);
  // An X1 of 0 is a corner (the plan divides by zero); only an empty X1 is none.
  EXPECT_FALSE(site.firstCornerEmpty);
  EXPECT_EQ(site.corners[0].x, 0);

  table.VarkelinTime.clear();
  table.VarkelinX1.clear();
  const solar::Site empty = table.currentSite();
  EXPECT_TRUE(empty.clock.timeEmpty);
  EXPECT_EQ(empty.clock.time, 0);
  EXPECT_TRUE(empty.firstCornerEmpty);
  EXPECT_EQ(empty.corners[0].x, 0);
}

}  // namespace
}  // namespace kavintor::records
