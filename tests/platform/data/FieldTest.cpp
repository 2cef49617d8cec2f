// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <limits>

#include "MemoryTable.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DateTimeText.h"
#include "platform/data/Field.h"

namespace kavintor::platform {
namespace {

// One field of each kind, with the site table's rules, on an open table in insert state.
class FieldTest : public ::testing::Test {
 protected:
  // Columns and fields are built from the same definitions, so the check of names, kinds and sizes
  // made by open passes whatever is added here.
  FieldTest() {
    std::vector<ColumnInfo> columns;
    auto add = [&](FieldDefinition d) {
      // The column must be recorded first, since the next statement moves the definition away and
      // its name could then be empty.
      columns.push_back({d.name, d.kind, d.size});
      data.addField(std::move(d));
    };
    add({"Address", FieldKind::Text, 5});
    add({"Latitude", FieldKind::Float, 0, true, 0, 90});
    FieldDefinition ns{"N or S", FieldKind::Text, 1, true};
    ns.allowedTexts = {"N", "S"};
    ns.constraintMessage = "must enter N or S";
    add(ns);
    add({"Mag. Variation", FieldKind::Float});
    add({"Date", FieldKind::Date});
    add({"Time", FieldKind::Time});
    add({"Daylight saving?", FieldKind::Boolean});
    data.setTableName("/tmp/memory.db");
    data.setStorageOpener(testing::openerOf(std::make_shared<MemoryStorage>(columns)));
    data.open();
    // The table has no records, so this starts an insert: the fields begin as null and accept
    // assignments. It has to follow open, as a closed data set refuses to edit.
    data.edit();
  }

  Field& field(const char* name) { return data.fieldByName(name); }

  // The message of a refused assignment, or "" when it was taken.
  std::string refusal(const char* name, const char* text) {
    try {
      field(name).setText(text);
      return "";
    } catch (const DataSetError& e) {
      return e.what();
    }
  }

  DataSet data{"Varkelin"};
};

// Zero is also a real latitude, midnight and the day 30 Dec 1899, so only isNull tells a missing
// value from a stored one.
TEST_F(FieldTest, NullFieldsReadAsZeroEmptyAndFalse) {
  EXPECT_TRUE(field("Latitude").isNull());
  EXPECT_EQ(field("Latitude").asFloat(), 0);
  EXPECT_EQ(field("Date").asDateTime(), 0);
  EXPECT_EQ(field("Time").asDateTime(), 0);
  EXPECT_EQ(field("Address").asText(), "");
  EXPECT_FALSE(field("Daylight saving?").asBoolean());
  EXPECT_EQ(field("Latitude").displayText(), "");
}

TEST_F(FieldTest, TypedTextIsConvertedOrRefusedWithTheSystemsMessage) {
  // The rows run in order on one record and build on each other. A refused text must leave the
  // earlier value, so after 90 is taken, 90.5 is refused and 90 is still shown. Moving or removing
  // a row can change what later rows of the same field should show.
  const struct {
    const char* field;
    const char* text;
    const char* message;  // "" when taken
    const char* shown;    // the text shown afterwards
  } cases[] = {
      {"Latitude", "90", "", "90"},
      {"Latitude", "90.5",
       "90.5 is not a valid value for field 'Latitude'. The allowed range is 0 to 90", "90"},
      {"Latitude", "-33",
       "-33 is not a valid value for field 'Latitude'. The allowed range is 0 to 90", "90"},
      {"Latitude", "0", "", "0"},
      {"Latitude", "abc", "'abc' is not a valid floating point value for field 'Latitude'", "0"},
      {"Latitude", "1e400", "'1e400' is not a valid floating point value for field 'Latitude'",
       "0"},
      {"Latitude", " 33.8688 ", "", "33.8688"},
      {"Mag. Variation", "-15", "", "-15"},
      {"Mag. Variation", "nan",
       "'nan' is not a valid floating point value for field 'Mag. Variation'", "-15"},
      {"N or S", "E", "must enter N or S", ""},
      {"N or S", "s", "must enter N or S", ""},
      {"N or S", "S", "", "S"},
      {"Daylight saving?", "maybe",
       "'maybe' is not a valid boolean value for field 'Daylight saving?'", ""},
      {"Daylight saving?", "true", "", "True"},
      {"Daylight saving?", "F", "", "False"},
      {"Date", "2023-02-30", "'2023-02-30' is not a valid date", ""},
      {"Date", "31 Dec 2023", "", "31 Dec 2023"},
      {"Date", "2024-02-29", "", "29 Feb 2024"},
      {"Date", "yesterday", "'yesterday' is not a valid date", "29 Feb 2024"},
      {"Time", "24:00", "'24:00' is not a valid time", ""},
      {"Time", "9:05", "", "09:05:00"},
      {"Time", "18:30:15.250", "", "18:30:15"},
      {"Address", "Gönül", "", "Gönül"},  // five characters, seven bytes
      {"Address", "42 Wallaby Way",
       "'42 Wallaby Way' is too long for field 'Address': it holds at most 5 characters",
       "Gönül"},  // refused whole, not cut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.text);
    // The assignment happens inside refusal, so it has to come before the check of the shown text,
    // which looks at the field as that assignment left it.
    EXPECT_EQ(refusal(c.field, c.text), c.message);
    EXPECT_EQ(field(c.field).displayText(), c.shown);
  }
}

// Numbers, dates and times are read in one pass whatever their length (a text of 30,000
// characters used to exhaust the stack); beyond 255 characters they are refused, and a message
// quotes only the first 40 characters of any value.
TEST_F(FieldTest, LongTextsAreRefusedWithAShortQuote) {
  const std::string digits(31000, '1');
  const std::string forty1(40, '1'), forty(40, ' ');
  // Exactly 255 characters, the longest number still read, with the value 45. One more leading
  // zero makes 256 and is refused although the value would be the same, so it is the length that
  // counts and not the size of the number.
  const std::string padded255 = std::string(253, '0') + "45";
  // The quote is cut from the text as typed, before blanks are trimmed. With a leading space it
  // holds that space and 39 ones, and for the time it holds "9:" and 38 zeros, 40 characters in
  // both.
  const struct {
    const char* field;
    std::string text;
    std::string message;  // "" when taken
  } cases[] = {
      {"Latitude", digits,
       "'" + forty1 + "...' is not a valid floating point value for field 'Latitude'"},
      {"Latitude", " " + digits + " ",
       "' " + forty1.substr(1) + "...' is not a valid floating point value for field 'Latitude'"},
      {"Latitude", padded255, ""},
      {"Latitude", "0" + padded255,
       "'" + std::string(40, '0') +
           "...' is not a valid floating point value for field 'Latitude'"},
      {"Date", std::string(30000, ' ') + "2023-12-22", "'" + forty + "...' is not a valid date"},
      {"Date", std::string(30000, '2'), "'" + std::string(40, '2') + "...' is not a valid date"},
      {"Time", std::string(30000, ' ') + "09:00", "'" + forty + "...' is not a valid time"},
      {"Time", "9:" + std::string(30000, '0'),
       "'9:" + std::string(38, '0') + "...' is not a valid time"},
      {"Daylight saving?", std::string(1000, 'x'),
       "'" + std::string(40, 'x') +
           "...' is not a valid boolean value for field 'Daylight saving?'"},
      {"Address", std::string(100000, 'A'),
       "'" + std::string(40, 'A') +
           "...' is too long for field 'Address': it holds at most 5 characters"},
  };
  for (const auto& c : cases) {
    // The trace is cut to 50 characters, or a failure would print texts of up to 100,000.
    SCOPED_TRACE(std::string(c.field) + " <- " + c.text.substr(0, 50));
    EXPECT_EQ(refusal(c.field, c.text.c_str()), c.message);
  }
  // Left by the 255-character text; the longer one refused after it has not disturbed the value.
  EXPECT_EQ(field("Latitude").asFloat(), 45);
}

// Numbers are decimal only, over the whole range of a double.
TEST_F(FieldTest, NumbersAreDecimalOverTheWholeDoubleRange) {
  // Values outside the range are refused at both ends, 1e309 as too large and 1e-400 as too small,
  // instead of turning into infinity or zero. 0e-999 is taken because it is exactly zero whatever
  // its exponent, and 4.9e-324 because it reads as the smallest subnormal double.
  const struct {
    const char* text;
    bool taken;
    double value;
  } cases[] = {
      {"0x10", false, 0},
      {"0X1p3", false, 0},
      {"inf", false, 0},
      {"-Infinity", false, 0},
      {"1e309", false, 0},
      {"1e-400", false, 0},
      {"1.", true, 1},
      {".5", true, 0.5},
      {"-.5e+1", true, -5},
      {"4.9e-324", true, std::numeric_limits<double>::denorm_min()},
      {"2.2250738585072011e-308", true, 2.2250738585072011e-308},
      {"1.7976931348623157e308", true, std::numeric_limits<double>::max()},
      {"0e-999", true, 0},
      {"1e", false, 0},
      {"+", false, 0},
      {"1 2", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts the row from null, so a value left by an earlier row cannot pass for the one just
    // read.
    field("Mag. Variation").clear();
    EXPECT_EQ(refusal("Mag. Variation", c.text).empty(), c.taken);
    if (c.taken) {
      EXPECT_EQ(field("Mag. Variation").asFloat(), c.value);
    }
  }
}

// The range rule sits in the assignment itself, so setFloat obeys it just as typed text does. The
// bounds 0 and 90 are inside the range, and the refused 90.000001 leaves the earlier 45 in place.
TEST_F(FieldTest, RangeRuleAppliesToCodeAssignmentsAndBoundsAreAccepted) {
  field("Latitude").setFloat(45);
  EXPECT_THROW(field("Latitude").setFloat(90.000001), DataSetError);
  EXPECT_EQ(field("Latitude").asFloat(), 45);
  field("Latitude").setFloat(0);
  EXPECT_EQ(field("Latitude").asFloat(), 0);
  field("Mag. Variation").setFloat(-1e9);  // no range when both bounds are 0
  EXPECT_EQ(field("Mag. Variation").asFloat(), -1e9);
}

// Blank text means no value rather than a bad number. It is accepted even though Latitude is
// required, because that rule is applied when the record is posted and not while fields are being
// filled.
TEST_F(FieldTest, EmptyTextClearsTheField) {
  field("Latitude").setFloat(12);
  field("Latitude").setText("  ");
  EXPECT_TRUE(field("Latitude").isNull());
  field("N or S").setText("N");
  field("N or S").setText("");
  EXPECT_TRUE(field("N or S").isNull());
}

// Day 0 is 30 Dec 1899 and a time is the fraction of a day, so 18:00 is 18/24 = 0.75. In the last
// case the 45282 days are dropped, and the excess of 0.0000000001 day, about 9 microseconds,
// disappears in the rounding to milliseconds, leaving exactly 0.5.
TEST_F(FieldTest, DatesAndTimesReadAsDayNumbersAndFractions) {
  field("Date").setText("1899-12-30");
  EXPECT_EQ(field("Date").asDateTime(), 0);
  field("Date").setText("2023-12-22");
  EXPECT_EQ(field("Date").asDateTime(), 45282);
  field("Time").setText("18:00");
  EXPECT_EQ(field("Time").asDateTime(), 0.75);
  field("Time").setDateTime(45282.5000000001);  // the date part dropped, whole milliseconds kept
  EXPECT_EQ(field("Time").asDateTime(), 0.5);
}

// The pattern changes displayText alone; asText keeps the full 49.024036, so a value read back
// through it is not rounded. Setting a pattern on a date field is a mistake in the calling code,
// hence std::logic_error.
TEST_F(FieldTest, DisplayFormatShowsFloatsByPatternAndOthersUnchanged) {
  field("Mag. Variation").setFloat(49.024036);
  EXPECT_EQ(field("Mag. Variation").displayText(), "49.024036");
  field("Mag. Variation").setDisplayFormat("##.##");
  EXPECT_EQ(field("Mag. Variation").displayText(), "49.02");
  EXPECT_EQ(field("Mag. Variation").asText(), "49.024036");
  EXPECT_THROW(field("Date").setDisplayFormat("##"), std::logic_error);
}

}  // namespace
}  // namespace kavintor::platform
