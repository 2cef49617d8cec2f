// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "RecordingMessages.h"
#include "SiteTableFiles.h"
#include "platform/data/DataSetError.h"
#include "records/SiteTable.h"

namespace kavintor::records {
namespace {

using platform::DataSetError;
using platform::DataSetState;

// Exercises a site table against real files: which column layouts it accepts, what text a field
// refuses, what a post demands, and what becomes of a pending edit when another file is chosen or
// the table is destroyed. A test makes a file through the fixture, opens it with openFile, enters
// Insert or Edit state, sets fields, then posts, reopens or lets the table go out of scope.
// Reading back through a second table or opener shows what reached the file. Exceptions are
// compared as exact text through messageOf.
class SiteTableTest : public testing::SiteTableFiles {
 protected:
  // The message of `action`, or "" when it succeeded.
  template <typename Action>
  static std::string messageOf(Action action) {
    try {
      action();
      return "";
    } catch (const std::exception& e) {
      // Anything not derived from std::exception passes through and fails the test in the
      // framework, so it is not mistaken for an expected message.
      return e.what();
    }
  }
};

TEST_F(SiteTableTest, StartsClosedOnTheInitialNameAndOpensANewTable) {
  SiteTable table;
  EXPECT_EQ(table.dataSet.state(), DataSetState::Inactive);
  EXPECT_EQ(table.dataSet.databaseName(), "DATA");
  EXPECT_EQ(table.dataSet.tableName(), "Examples.DB");
  EXPECT_EQ(table.dataSource.dataSet(), &table.dataSet);
  EXPECT_TRUE(table.session.active);
  ASSERT_EQ(table.dataSet.fields().size(), 38u);
  EXPECT_EQ(&table.dataSet.fieldByName("Z8"), table.dataSet.fields().back().get());
  // Field names are looked up without regard to case: both spellings must give the same field
  // object.
  EXPECT_EQ(&table.dataSet.fieldByName("E or W Var."), &table.dataSet.fieldByName("e or w var."));
  // The two angle members must be the very fields in the data set, compared by address, so a value
  // set through one is seen through the other.
  EXPECT_EQ(&table.elevationAngle, &table.dataSet.fieldByName("Elevation angle"));
  EXPECT_EQ(&table.azimuthAngle, &table.dataSet.fieldByName("Azimuth angle"));
  table.openFile(newSiteTable("new.db"));
  EXPECT_EQ(table.dataSet.state(), DataSetState::Browse);
  EXPECT_TRUE(table.dataSet.isEmpty());
}

TEST_F(SiteTableTest, OpeningAFileThatIsNotASiteTableFailsAndLeavesItClosed) {
  // The four files are written while this array is initialised, before the first table opens. The
  // indexes in the edits follow the site column order, counted from 0: 2 is N or S, 6 is Date, 7
  // is Time and the last is Z8. With both Time and Z8 gone the message names Time, the earlier
  // column. A missing column's message starts with the file name; a wrong type's does not.
  const struct {
    const char* name;
    std::string file;
    const char* message;
  } cases[] = {
      {"lacks Z8", tableWithColumns("noz8.db", [](auto& c) { c.pop_back(); }),
       "noz8.db: Field 'Z8' not found"},
      {"lacks Time and Z8",
       tableWithColumns("notime.db",
                        [](auto& c) {
                          c.erase(c.begin() + 7);
                          c.pop_back();
                        }),
       "notime.db: Field 'Time' not found"},
      {"N or S too wide", tableWithColumns("wide.db", [](auto& c) { c[2].size = 2; }),
       "Field 'N or S' is not of the expected type"},
      {"Date as a number",
       tableWithColumns("number.db", [](auto& c) { c[6].kind = platform::FieldKind::Float; }),
       "Field 'Date' is not of the expected type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table for each case, so the Inactive state checked below cannot come from an earlier
    // failure.
    SiteTable table;
    EXPECT_EQ(messageOf([&] { table.openFile(c.file); }), c.message);
    // The failure is found after the file has been named, so the table must also undo the opening
    // and not stay in Browse on a file it cannot use.
    EXPECT_EQ(table.dataSet.state(), DataSetState::Inactive);
  }
}

TEST_F(SiteTableTest, ExtraColumnsAreIgnoredAndKept) {
  // Inserting at index 3 moves the later site columns up by one, so opening works only if columns
  // are matched by name and not by position.
  const std::string file = tableWithColumns("extra.db", [](auto& c) {
    c.insert(c.begin() + 3, {"Notes", platform::FieldKind::Text, 20});
  });
  {
    SiteTable table;
    table.openFile(file);
    appendSite(table, "Hobart", 42.88, "S");
  }
  // The site table has no field for Notes, so its value is written through the storage. Records
  // and values count from 0 here, and 3 is the index at which Notes was inserted. The lambda reads
  // the whole record first, because write takes a full set of values.
  auto storage = platform::paradoxOpener()(file);
  storage->write(0, [&] {
    auto values = storage->read(0);
    values[3] = std::string("keep me");
    return values;
  }());
  SiteTable table;
  table.openFile(file);
  table.dataSet.edit();
  // Changing another column makes the post rewrite the record; a post that built it from the site
  // fields alone would lose the Notes value.
  table.dataSet.fieldByName("Latitude").setFloat(43);
  table.dataSet.post();
  EXPECT_EQ(std::get<std::string>(platform::paradoxOpener()(file)->read(0)[3]), "keep me");
}

TEST_F(SiteTableTest, RangeAndConstraintMessagesThroughTheFile) {
  SiteTable table;
  table.openFile(newSiteTable("rules.db"));
  // The cases share this one unposted record and run in order, so an accepted value stays until a
  // later one replaces it. At the end Latitude, N or S and Date hold accepted values, which lets
  // the pending record be posted when the table is destroyed.
  table.dataSet.append();
  const struct {
    const char* column;
    const char* text;
    const char* message;
  } cases[] = {
      {"Latitude", "90", ""},
      {"Latitude", "90.5",
       "90.5 is not a valid value for field 'Latitude'. The allowed range is 0 to 90"},
      {"Latitude", "-33",
       "-33 is not a valid value for field 'Latitude'. The allowed range is 0 to 90"},
      {"Longitude", "180.25",
       "180.25 is not a valid value for field 'Longitude'. The allowed range is 0 to 180"},
      {"Reference Long.", "-1",
       "-1 is not a valid value for field 'Reference Long.'. The allowed range is 0 to 180"},
      {"Wall Bearing", "0", ""},
      {"Wall Bearing", "360", ""},
      {"Wall Bearing", "360.5",
       "360.5 is not a valid value for field 'Wall Bearing'. The allowed range is 0 to 360"},
      {"Mag. Variation", "-15", ""},
      {"X1", "-50", ""},
      // Every number a real site has is held to a range, with the same message.
      {"Mag. Variation", "1e19",
       "1E19 is not a valid value for field 'Mag. Variation'. The allowed range is -180 to 180"},
      {"Mag. Variation", "-180", ""},
      {"X1", "1.79e308",
       "1.79E308 is not a valid value for field 'X1'. The allowed range is -10000 to 10000"},
      {"Z8", "-10000", ""},
      {"Y3", "10000.5",
       "10000.5 is not a valid value for field 'Y3'. The allowed range is -10000 to 10000"},
      {"Azimuth angle", "-1e308",
       "-1E308 is not a valid value for field 'Azimuth angle'. The allowed range is -360 to 360"},
      {"Azimuth angle", "270", ""},
      {"Elevation angle", "90.5",
       "90.5 is not a valid value for field 'Elevation angle'. The allowed range is -90 to 90"},
      // Nearer 0 than a millionth of the unit, the drawings' 32-bit floats would lose the point.
      {"X2", "1e-50",
       "1E-50 is not a valid value for field 'X2'. The allowed range is -10000 to 10000, and a "
       "value other than 0 is at least 1E-6 away from 0"},
      {"Z4", "-1e-300",
       "-1E-300 is not a valid value for field 'Z4'. The allowed range is -10000 to 10000, and a "
       "value other than 0 is at least 1E-6 away from 0"},
      {"Y1", "0.000001", ""},
      {"X1", "0", ""},
      // The calculation counts days from 22 December of the year before.
      {"Date", "0001-03-01",
       "1 Mar 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec 0001 to "
       "31 Dec 9999"},
      {"Date", "0001-12-21",
       "21 Dec 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec 0001 to "
       "31 Dec 9999"},
      {"Date", "0001-12-22", ""},
      {"Date", "9999-12-31", ""},
      {"N or S", "E", "must enter N or S"},
      {"N or S", "N", ""},
      {"Date", "2023-13-01", "'2023-13-01' is not a valid date"},
      {"Time", "9h", "'9h' is not a valid time"},
      {"Daylight saving?", "yes",
       "'yes' is not a valid boolean value for field 'Daylight saving?'"},
      {"Elevation angle", "high",
       "'high' is not a valid floating point value for field 'Elevation angle'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " <- " + c.text);
    // The check happens in setText, before any post; an empty expected message means the text was
    // accepted.
    EXPECT_EQ(messageOf([&] { table.dataSet.fieldByName(c.column).setText(c.text); }), c.message);
  }
  EXPECT_EQ(table.dataSet.fieldByName("Latitude").asFloat(),
            90);  // refused values left the accepted ones
  // Wall Bearing took 0, then 360, then refused 360.5, so 360 is what remains.
  EXPECT_EQ(table.dataSet.fieldByName("Wall Bearing").asFloat(), 360);
}

TEST_F(SiteTableTest, RequiredColumnsAreCheckedInColumnOrderAtPost) {
  // Declared before the table, so the list outlives the callback that holds a reference to it.
  std::vector<std::string> focus;
  SiteTable table;
  table.openFile(newSiteTable("required.db"));
  table.dataSet.onFocusField = [&](platform::Field& f) { focus.push_back(f.fieldName()); };
  table.dataSet.append();
  // Nothing is set yet, and the post stops at the first column that lacks a value instead of
  // gathering them.
  EXPECT_EQ(messageOf([&] { table.dataSet.post(); }), "Field 'Latitude' must have a value");
  table.dataSet.fieldByName("Latitude").setFloat(33.87);
  table.dataSet.fieldByName("Date").setText("2023-12-22");
  EXPECT_EQ(messageOf([&] { table.dataSet.post(); }), "Field 'N or S' must have a value");
  // One entry for each failed post: the field named in the message is also the one given the
  // focus.
  EXPECT_EQ(focus, (std::vector<std::string>{"Latitude", "N or S"}));
  // A refused post keeps the record open with its values, so the user can fill the gap and post
  // again.
  EXPECT_EQ(table.dataSet.state(), DataSetState::Insert);
  EXPECT_EQ(table.dataSet.fieldByName("Latitude").asFloat(), 33.87);
  // Without this the table would try to post the record when destroyed, and N or S is still empty.
  table.dataSet.cancel();
}

TEST_F(SiteTableTest, ValuesSurviveTheFile) {
  const std::string file = newSiteTable("values.db");
  {
    SiteTable table;
    table.openFile(file);
    table.dataSet.append();
    table.dataSet.fieldByName("Address").setText("Circular Quay, Sydney");
    table.dataSet.fieldByName("Latitude").setText("33.8688");
    table.dataSet.fieldByName("N or S").setText("S");
    // Dates are read in this form as well as in the year-month-day form used elsewhere, and a leap
    // day checks the calendar.
    table.dataSet.fieldByName("Date").setText("29 Feb 2024");
    table.dataSet.fieldByName("Time").setText("09:30:15.250");
    table.dataSet.fieldByName("Daylight saving?").setText("True");
    table.dataSet.fieldByName("Z8").setFloat(-2.5);
    table.dataSet.post();
  }
  SiteTable table;
  table.openFile(file);
  EXPECT_EQ(table.dataSet.fieldByName("Address").asText(), "Circular Quay, Sydney");
  EXPECT_EQ(table.dataSet.fieldByName("Date").asText(), "29 Feb 2024");
  // Days counted from 30 December 1899 as day 0, which makes 29 February 2024 day 45351.
  EXPECT_EQ(table.dataSet.fieldByName("Date").asDateTime(), 45351);
  // A time is a fraction of a day: 9 h 30 min 15.25 s is 34215250 ms out of 86400000. The
  // comparison is exact, so the milliseconds must survive the file although the text below leaves
  // them out.
  EXPECT_EQ(table.dataSet.fieldByName("Time").asDateTime(), 34215250 / 86400000.0);
  EXPECT_EQ(table.dataSet.fieldByName("Time").asText(), "09:30:15");
  EXPECT_EQ(table.dataSet.fieldByName("Daylight saving?").asText(), "True");
  EXPECT_EQ(table.dataSet.fieldByName("Z8").asFloat(), -2.5);
  // A column left unset comes back as null, not as a stored 0; asFloat gives 0 for null, so
  // callers that care must ask isNull.
  EXPECT_TRUE(table.dataSet.fieldByName("X1").isNull());
  EXPECT_EQ(table.dataSet.fieldByName("X1").asFloat(), 0);
}

TEST_F(SiteTableTest, EmptyTimeAndDaylightSavingReadAsMidnightAndFalse) {
  SiteTable table;
  table.openFile(newSiteTable("empty.db"));
  appendSite(table, "Nowhere", 10, "N");
  EXPECT_TRUE(table.dataSet.fieldByName("Time").isNull());
  EXPECT_EQ(table.dataSet.fieldByName("Time").asDateTime(), 0);
  EXPECT_FALSE(table.dataSet.fieldByName("Daylight saving?").asBoolean());
  // The text tells an empty boolean apart from a stored False, which asBoolean does not.
  EXPECT_EQ(table.dataSet.fieldByName("Daylight saving?").asText(), "");
}

TEST_F(SiteTableTest, ChoosingAnotherFilePostsThePendingEdit) {
  const std::string first = newSiteTable("first.db");
  const std::string second = newSiteTable("second.db");
  SiteTable table;
  table.openFile(first);
  appendSite(table, "Sydney", 33.87, "S");
  table.dataSet.edit();
  table.dataSet.fieldByName("Address").setText("Sydney Harbour");
  // The edit has not been posted here; openFile has to post it to the first file before it moves
  // to the second.
  table.openFile(second);
  EXPECT_TRUE(table.dataSet.isEmpty());
  table.openFile(first);
  EXPECT_EQ(table.dataSet.fieldByName("Address").asText(), "Sydney Harbour");
}

TEST_F(SiteTableTest, AnUnpostableEditKeepsThePreviousFileOpen) {
  const std::string first = newSiteTable("first.db");
  SiteTable table;
  table.openFile(first);
  appendSite(table, "Sydney", 33.87, "S");
  table.dataSet.edit();
  // Clears a required column, so the post that openFile makes first must fail.
  table.dataSet.fieldByName("N or S").clear();
  EXPECT_EQ(messageOf([&] { table.openFile(newSiteTable("second.db")); }),
            "Field 'N or S' must have a value");
  // The record is still being edited in the first file, so the user's changes are not lost with
  // the failed switch.
  EXPECT_EQ(table.dataSet.state(), DataSetState::Edit);
  EXPECT_EQ(table.dataSet.tableName(), first);
}

TEST_F(SiteTableTest, EndingTheProgramPostsThePendingEdit) {
  const std::string file = newSiteTable("end.db");
  {
    SiteTable table;
    table.openFile(file);
    // No post follows: the end of this scope destroys the table, and that has to store the record.
    table.dataSet.edit();  // an empty table: a new record
    table.dataSet.fieldByName("Latitude").setFloat(51.5);
    table.dataSet.fieldByName("N or S").setText("N");
    table.dataSet.fieldByName("Date").setText("2026-06-21");
  }
  SiteTable table;
  table.openFile(file);
  // Stops the test here if nothing was stored, since the value check below needs a current record.
  ASSERT_EQ(table.dataSet.recordCount(), 1);
  EXPECT_EQ(table.dataSet.fieldByName("Latitude").asFloat(), 51.5);
}

TEST_F(SiteTableTest, EndingTheProgramWithAnUnpostableEditSaysSo) {
  // Declared before the table so that it is still recording when the table's destruction reports
  // the failure.
  kavintor::testing_support::RecordingMessages messages;
  const std::string file = newSiteTable("lost.db");
  {
    SiteTable table;
    table.openFile(file);
    table.dataSet.edit();
    // N or S and Date are both left empty. The destructor shows a message instead of throwing, and
    // it names N or S because that column comes first.
    table.dataSet.fieldByName("Latitude").setFloat(51.5);
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Kavintor");
  EXPECT_EQ(messages.shown[0].text, "Field 'N or S' must have a value");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
}

}  // namespace
}  // namespace kavintor::records
