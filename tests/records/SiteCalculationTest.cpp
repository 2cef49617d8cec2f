// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "PlainSiteRecord.h"
#include "RecordingMessages.h"
#include "SiteTableFiles.h"
#include "platform/data/DataSetError.h"
#include "records/SiteCalculation.h"
#include "solar/SolarState.h"
#include "solar/SunPosition.h"

namespace kavintor::records {
namespace {

using platform::DataSetState;
using testing_support::RecordingMessages;

// Runs the sun position calculation on the current record of a site table file and checks what it
// writes to the record, what it returns and which notices it shows. A test fills a record through
// the table's fields, calls calculate(), then reads the two angle fields, the quantities in state
// and the notices in messages. The calculation leaves the record open in Edit or Insert, so its
// results stay out of the file until post(). state goes into a calculation and is replaced by its
// result, which links consecutive calls within a test.
class SiteCalculationTest : public testing::SiteTableFiles {
 protected:
  SiteCalculationTest() { table.openFile(newSiteTable("sites.db")); }

  // The site of the first worked example: 35 S, 149 E, zone meridian 150, 22 Dec 2023 09:00.
  void appendCanberraSite(const char* time) {
    table.dataSet.append();
    table.dataSet.fieldByName("Latitude").setFloat(35);
    table.dataSet.fieldByName("N or S").setText("S");
    table.dataSet.fieldByName("Longitude").setFloat(149);
    table.dataSet.fieldByName("E or W").setText("E");
    table.dataSet.fieldByName("Reference Long.").setFloat(150);
    table.dataSet.fieldByName("Date").setText("2023-12-22");
    table.dataSet.fieldByName("Time").setText(time);
    table.dataSet.post();
  }

  // The same calculation on plain values, to compare bit for bit.
  static records::PlainSiteRecord plainCanberraSite(double time) {
    records::PlainSiteRecord site;
    site.set("Latitude", 35.0);
    site.set("N or S", std::string("S"));
    site.set("Longitude", 149.0);
    site.set("E or W", std::string("E"));
    site.set("Reference Long.", 150.0);
    // Dates are day counts from 30 December 1899: 1 January 2023 is 44927, and 355 days later 22
    // December is 45282, the date appendCanberraSite() types as text.
    site.set("Date", 45282.0);
    site.set("Time", time);
    return site;
  }

  // The calculation as the main window runs it: from the last calculation's quantities, which
  // it then keeps.
  void calculate(platform::DataSet& set) {
    // The old state is passed in before the assignment replaces it; if the calculation throws,
    // state keeps its former value.
    state = calculateCurrentRecord(set, solar::SunModel::Classic, state).state;
  }

  // Declared before table, so it exists when the fixture constructor opens the file and it
  // outlives the table.
  RecordingMessages messages;
  SiteTable table;
  solar::SolarState state;
};

TEST_F(SiteCalculationTest, WritesBothAnglesAndLeavesTheRecordUnposted) {
  appendCanberraSite("09:00");
  calculate(table.dataSet);
  EXPECT_EQ(table.dataSet.state(), DataSetState::Edit);
  EXPECT_NEAR(table.elevationAngle.asFloat(), 49.024, 0.001);
  EXPECT_NEAR(table.azimuthAngle.asFloat(), 86.254, 0.001);
  EXPECT_EQ(table.elevationAngle.displayText(), "49.02");
  EXPECT_EQ(table.azimuthAngle.displayText(), "86.25");
  EXPECT_TRUE(messages.shown.empty());

  const solar::Site plain = plainCanberraSite(0.375);
  const solar::SunResult worked = solar::calculateSunPosition(plain.place, plain.clock, {});
  // The empty third argument matches the untouched state that calculate() started from. EXPECT_EQ
  // on doubles has no tolerance, so both routes must do the same arithmetic on the same inputs.
  EXPECT_EQ(table.elevationAngle.asFloat(), worked.elevationAngle);
  EXPECT_EQ(table.azimuthAngle.asFloat(), worked.azimuthAngle);
  EXPECT_EQ(state.HourAngle, worked.state.HourAngle);
  EXPECT_EQ(state.AzimuthRad, worked.state.AzimuthRad);

  // Nothing reached the file: the stored record has no angles until the table posts it.
  EXPECT_TRUE(platform::isNullValue(platform::paradoxOpener()(path("sites.db"))->read(0)[10]));
  // Posting is what stores the angles. Both checks open the file anew, so they see the stored
  // record and not the table's edit buffer.
  table.dataSet.post();
  EXPECT_FALSE(platform::isNullValue(platform::paradoxOpener()(path("sites.db"))->read(0)[10]));
}

// The result travels as a value: the calculation returns its angles and quantities and leaves
// the program's solar state alone.
TEST_F(SiteCalculationTest, ReturnsWhatItWorkedOutAndKeepsNothingItself) {
  appendCanberraSite("09:00");
  // Clearing the program-wide state first keeps a value left by earlier code from being mistaken
  // for one written by this calculation.
  solar::solarState() = {};
  const shading::SitePosition result =
      calculateCurrentRecord(table.dataSet, solar::SunModel::Classic, {});
  // These comparisons must come before the precise run, which writes its own angles over the same
  // two fields.
  EXPECT_EQ(result.elevationAngle, table.elevationAngle.asFloat());
  EXPECT_EQ(result.azimuthAngle, table.azimuthAngle.asFloat());
  EXPECT_EQ(result.state.DayCount, 0);  // 22 December
  EXPECT_NE(result.state.AzimuthRad, 0);
  EXPECT_FALSE(result.precise);
  EXPECT_EQ(solar::solarState().AzimuthRad, 0);

  const shading::SitePosition precise =
      calculateCurrentRecord(table.dataSet, solar::SunModel::Precise, {});
  ASSERT_TRUE(precise.precise);
  EXPECT_EQ(precise.elevationAngle, table.elevationAngle.asFloat());
  EXPECT_NEAR(precise.elevationAngle, result.elevationAngle, 0.5);
  EXPECT_EQ(solar::solarState().AzimuthRad, 0);
}

TEST_F(SiteCalculationTest, DisplayPatternsStayForEveryRecord) {
  appendCanberraSite("09:00");
  calculate(table.dataSet);
  table.dataSet.append();
  table.elevationAngle.setFloat(0.5);
  table.azimuthAngle.setFloat(-81.0163);
  // The pattern drops a leading zero and unneeded decimals, so 0.5 shows as .5, and it rounds to
  // two places, so -81.0163 shows as -81.02.
  EXPECT_EQ(table.elevationAngle.displayText(), ".5");
  EXPECT_EQ(table.azimuthAngle.displayText(), "-81.02");
  EXPECT_EQ(table.dataSet.fieldByName("Mag. Variation").displayFormat(), "");
}

TEST_F(SiteCalculationTest, ANullTimeShowsTheNoticeOnceAndWorksOutMidnight) {
  // A typed midnight is a value of 0, not an empty field, so this run gives the reference angles
  // without a notice.
  appendCanberraSite("00:00");
  calculate(table.dataSet);
  const double midnightElevation = table.elevationAngle.asFloat();
  const double midnightAzimuth = table.azimuthAngle.asFloat();
  EXPECT_TRUE(messages.shown.empty());
  // No edit() is needed before clearing, because the first calculation left the record in Edit.
  table.dataSet.fieldByName("Time").clear();
  calculate(table.dataSet);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Information");
  EXPECT_EQ(messages.shown[0].text,
            "To calculate a single azimuth and elevation angle you must enter a Time");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(table.elevationAngle.asFloat(), midnightElevation);
  EXPECT_EQ(table.azimuthAngle.asFloat(), midnightAzimuth);
}

TEST_F(SiteCalculationTest, AnEmptyTableStartsANewRecordWithoutADate) {
  calculate(table.dataSet);
  EXPECT_EQ(table.dataSet.state(), DataSetState::Insert);
  EXPECT_EQ(messages.shown.size(), 1u);  // the new record has no time
  // The count starts at 0 on 22 December, so 30 December gives 8.
  EXPECT_EQ(state.DayCount, 8);          // no date reads as 30 December 1899
  EXPECT_EQ(state.DateYear, 1899);
  EXPECT_FALSE(table.elevationAngle.isNull());
  EXPECT_FALSE(table.azimuthAngle.isNull());
}

TEST_F(SiteCalculationTest, AClosedTableRefusesTheCalculation) {
  SiteTable closed;
  try {
    calculate(closed.dataSet);
    FAIL();
  } catch (const platform::DataSetError& e) {
    EXPECT_STREQ(e.what(), "Cannot perform this operation on a closed dataset");
  }
  EXPECT_FALSE(closed.dataSet.controlsDisabled());
}

TEST_F(SiteCalculationTest, ControlsHearOneRefreshAtTheEnd) {
  appendCanberraSite("09:00");
  std::vector<platform::DataEvent> heard;
  const int id = table.dataSet.subscribe(
      [&](platform::DataEvent event, const platform::Field*) { heard.push_back(event); });
  calculate(table.dataSet);
  // The handler refers to heard, a local that dies before the table does, so it is removed before
  // the test ends.
  table.dataSet.unsubscribe(id);
  EXPECT_EQ(heard, std::vector<platform::DataEvent>{platform::DataEvent::DataSetChanged});
}

// The calculation counts from 22 December of the year before, which the year 1 has only from its
// own 22 December on: an earlier date is refused as it is typed, and the record stays in hand.
TEST_F(SiteCalculationTest, ADateInYearOneBeforeTheSolsticeIsRefusedAsItIsTyped) {
  table.dataSet.append();
  try {
    // The refusal comes from setText() itself, without waiting for a post: 1 June 0001 lies before
    // 22 December 0001.
    table.dataSet.fieldByName("Date").setText("0001-06-01");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "1 Jun 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec "
                 "0001 to 31 Dec 9999");
  }
  EXPECT_TRUE(table.dataSet.fieldByName("Date").isNull());
  EXPECT_FALSE(table.dataSet.controlsDisabled());
  EXPECT_EQ(table.dataSet.state(), DataSetState::Insert);
}

TEST_F(SiteCalculationTest, TheCurrentRecordIsReadOnceIntoTheSiteValue) {
  appendCanberraSite("09:00");
  table.dataSet.edit();
  table.dataSet.fieldByName("X1").setFloat(0);
  const solar::Site site = table.currentSite();
  EXPECT_EQ(site.place.northOrSouth, "S");
  EXPECT_EQ(site.place.latitude, 35);
  EXPECT_EQ(site.clock.date, 45282);
  EXPECT_EQ(site.clock.time, 0.375);
  EXPECT_FALSE(site.clock.timeEmpty);
  // An X1 of 0 is a corner (the plan divides by zero); only an empty X1 is none.
  EXPECT_FALSE(site.firstCornerEmpty);
  // x is 0 here and again after X1 is cleared, so firstCornerEmpty is what tells a corner at 0
  // from no corner.
  EXPECT_EQ(site.corners[0].x, 0);

  table.dataSet.fieldByName("Time").clear();
  table.dataSet.fieldByName("X1").clear();
  const solar::Site empty = table.currentSite();
  EXPECT_TRUE(empty.clock.timeEmpty);
  EXPECT_EQ(empty.clock.time, 0);
  EXPECT_TRUE(empty.firstCornerEmpty);
  EXPECT_EQ(empty.corners[0].x, 0);
}

}  // namespace
}  // namespace kavintor::records
