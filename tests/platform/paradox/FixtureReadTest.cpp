// SPDX-License-Identifier: Apache-2.0
// Every real table among the fixtures opens with the header facts and values its SOURCES.md
// records: record counts, fields, dates, times, negatives, nulls against zeros, code pages.
#include <gtest/gtest.h>

#include <functional>

#include "TestTables.h"
#include "platform/paradox/ValueText.h"

namespace kavintor::paradox {
namespace {

using testing::fixturePath;

// Opens real tables and compares what the reader reports with facts written down for each. A
// FixtureCase holds the expected header values, the field list and some Sample values, and the
// parameterized test checks them in that order before reading all the records. Values are compared
// as text, so one table of strings serves all field types. Two further tests cover refused writes
// to a keyed table and the error for a missing file.
struct Sample {
  std::int64_t record;
  std::string field;
  std::string text;  // formatValue of the value; "<null>" for null
};

// The path is relative to the fixture folder. An empty fieldList means the list is not compared,
// and keyed also decides whether the table is expected to be read-only.
struct FixtureCase {
  std::string name;
  std::string path;
  int version;
  int codePage;
  int blockSize;
  std::int64_t records;
  std::string fieldList;  // "name:type+size,..."
  bool keyed;
  std::vector<Sample> samples;
};

// Gives the notation of fieldList, such as DATE:D4,TIME:T4 for a date field and a time field of 4
// bytes each. The comma goes in front of each field but the first, so none is left at the end.
std::string describeFields(const Schema& fields) {
  std::string text;
  for (const auto& f : fields)
    text +=
        (text.empty() ? "" : ",") + f.name + ":" + fieldTypeLetter(f.type) + std::to_string(f.size);
  return text;
}

const std::string kLeonhad = "leonhad__paradoxdriver/src/test/resources/";

// Each row follows the member order of FixtureCase, and record numbers in the samples count from
// 0. An empty sample text is not a null: the BCD and memo samples expect a value that is present
// but formats to nothing. Trailing spaces count too, as in the padded country name Egypt. The last
// row sets zeros beside nulls in its record 3 and puts negative numbers in its record 4.
std::vector<FixtureCase> fixtureCases() {
  // One case a row, as the fixtures list them: the formatter would put every value on a line.
  // clang-format off
  return {
      {"Films30", kLeonhad + "mtdemo/FILMS.DB", 3, 0, 1024, 36,
       "Film #:A5,Film Title:A30,# in Stock:S2,Actors:A20,Category:A9,Year:N8,Rating:A2,Rental Fee:$8,# of Copies:S2",
       true,
       {{0, "Film Title", "It Happened One Night"}, {0, "# in Stock", "15"}, {0, "Year", "1934"},
        {0, "Rental Fee", "2"}, {0, "Actors", "C.Gable,C.Colbert"}}},
      {"Rental30FreeBlock", kLeonhad + "mtdemo/RENTAL.DB", 3, 0, 1024, 198, "", true,
       {{0, "Date", "1989-01-01"}, {0, "Date Returned", "1989-01-09"}, {0, "Rental Fee", "1.5"},
        {0, "Film Title", "The Blob"}}},
      {"TaxRateStaleSlots", kLeonhad + "mtdemo/TAXRATE.DB", 3, 0, 1024, 9, "", true,
       {{0, "Sales Tax Rate", "6.5"}, {1, "Customer State", "NV"}, {1, "Sales Tax Rate", "6"}}},
      {"AreaCode30Unkeyed", kLeonhad + "areas/AREACODE.DB", 3, 0, 1024, 239, "", false,
       {{0, "Country", "Egypt               "}, {0, "AC", "20"}, {0, "State", "<null>"}}},
      {"Date35", kLeonhad + "fields/date35.db", 4, 0, 2048, 3, "DATE:D4", false,
       {{0, "DATE", "2018-01-01"}, {1, "DATE", "2018-02-01"}, {2, "DATE", "2018-01-02"}}},
      {"Date4", kLeonhad + "fields/date4.db", 9, 850, 2048, 3, "DATE:D4", false,
       {{1, "DATE", "2018-02-01"}}},
      {"Date5Time", kLeonhad + "fields/date5.db", 11, 850, 2048, 3, "DATE:D4,TIME:T4", false,
       {{0, "TIME", "10:00:00.000"}, {1, "TIME", "10:30:00.000"}, {2, "TIME", "09:25:25.000"}}},
      {"TimestampNull", kLeonhad + "fields/timestamp.db", 11, 850, 2048, 2, "Timestamp:@8", false,
       {{0, "Timestamp", "<null>"}, {1, "Timestamp", "2020-02-01T01:00:01.000"}}},
      {"Logical", kLeonhad + "fields/logical.db", 11, 1252, 2048, 4, "BOOL:L1", false,
       {{0, "BOOL", "True"}, {1, "BOOL", "False"}, {3, "BOOL", "True"}}},
      {"LongAutoIncrement", kLeonhad + "fields/long.db", 11, 850, 2048, 3, "Id:+4,LONG:I4", true,
       {{0, "LONG", "1"}, {2, "Id", "3"}, {2, "LONG", "<null>"}}},
      {"BcdUndecoded", kLeonhad + "fields/bcd.db", 11, 850, 2048, 3, "A:#2,B:#0,C:#32", false,
       {{0, "A", ""}}},
      {"MemoUndecoded", kLeonhad + "fields/memo.db", 11, 850, 2048, 2, "Id:+4,MEMO:M250", true,
       {{1, "Id", "2"}, {1, "MEMO", ""}}},
      {"Roman8CodePage0", kLeonhad + "db/ROMAN8.db", 9, 0, 2048, 1, "A:A20", false,
       {{0, "A", "Š½ƒ¶"}}},
      {"General936", kLeonhad + "db/GENERAL.DB", 11, 936, 2048, 3, "ID:I4,NAME:A25,MONEYS:$8", true,
       {{2, "ID", "333333333"}, {2, "NAME", "Elizabet"}, {1, "MONEYS", "150"}}},
      {"AreaCode4Cp437", kLeonhad + "db/AREACODE.DB", 9, 437, 2048, 135, "", true,
       {{0, "Full State", "New Jersey"}}},
      {"Customer7", kLeonhad + "db/CUSTOMER.DB", 12, 1252, 2048, 20, "", true,
       {{0, "DateEntered", "1996-02-02"}, {0, "EMail", "luke@fun.com"}, {19, "CustNo", "20"}}},
      {"Orders7Cp437", kLeonhad + "db/ORDERS.DB", 12, 437, 2048, 224, "", true,
       {{0, "Sale Date", "1988-04-03"}, {0, "Total Invoice", "7320"}, {0, "Balance Due", "0"}}},
      {"AreaCodes16K", kLeonhad + "db/AREACODES.DB", 12, 1252, 16384, 370, "AC:A5,State:A3,Cities:A157",
       true, {{0, "Cities", "Hackensack, Jersey City (201/551 overlay)"}}},
      {"States16K", kLeonhad + "geog/tblsttes.DB", 12, 437, 16384, 58, "", true,
       {{1, "Date Admitted", "1819-12-14"}, {1, "Rank in Area", "30"}, {0, "Time Zone", "<null>"}}},
      {"EmptyKeyed5", kLeonhad + "joins/two.db", 11, 850, 2048, 0, "ID1:I4,ID2:I4,Name:A3", true, {}},
      {"Country4Cp850", "celebithil__Rparadox/inst/extdata/country.db", 9, 850, 2048, 18, "", true,
       {{0, "Name", "Argentina"}, {0, "Area", "2777815"}, {0, "Population", "32300003"}}},
      {"EmptyTable7", "celebithil__Rparadox/inst/extdata/empty.db", 12, 1252, 2048, 0,
       "ID:I4,ScientificName:A30,CommonName:A30,Order:A20,Genus:A20,Notes:M20,Picture:G11", false, {}},
      {"TypSammlung7", "steinm__pxlib/testdata/TypSammlung.DB", 12, 1252, 2048, 5,
       "Alpha:A30,Numerisch:N8,Währung:$8,Integer kurz:S2,Integer lang:I4,BCD:#6,Datum:D4,Zeit:T4,"
       "Datum/Zeit:@8,Memo:M11,Logisch:L1,Zähler:+4,Binär:B10,Bytes:Y255",
       true,
       {{0, "Datum/Zeit", "1970-01-01T11:00:00.000"},
        {1, "Währung", "<null>"},
        {1, "Logisch", "False"},
        {2, "Alpha", "Fünfter Datensatz"},
        {2, "Datum", "-0001-12-31"},
        {2, "Zeit", "01:10:12.000"},
        {3, "Numerisch", "0"},
        {3, "Integer kurz", "0"},
        {3, "Datum", "<null>"},
        {4, "Integer kurz", "-40"},
        {4, "Integer lang", "-40"},
        {4, "Numerisch", "-40"},
        {4, "Datum", "1999-09-09"},
        {4, "Zeit", "11:11:11.000"},
        {4, "Datum/Zeit", "2003-06-10T11:11:11.000"},
        {4, "Zähler", "2"}}},
  };
  // clang-format on
}

class FixtureRead : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureRead, HeaderFieldsAndValuesMatchTheFile) {
  const FixtureCase& c = GetParam();
  // This opens the fixture itself and not a copy, so the test must not write to the table.
  const Table table = Table::open(fixturePath(c.path));
  EXPECT_EQ(table.info().version, c.version);
  EXPECT_EQ(table.info().codePage, c.codePage);
  EXPECT_EQ(table.info().blockSize, c.blockSize);
  EXPECT_EQ(table.info().keyed, c.keyed);
  EXPECT_EQ(table.recordCount(), c.records);
  if (!c.fieldList.empty()) {
    EXPECT_EQ(describeFields(table.fields()), c.fieldList);
  }
  for (const auto& sample : c.samples) {
    const auto field = table.fieldIndex(sample.field);
    // A field that is not found must end the case here, because the next line dereferences the
    // optional.
    ASSERT_TRUE(field) << sample.field;
    // The checked at() throws if the record holds fewer values than the field's index calls for,
    // where plain indexing would read past the end.
    const Value value = table.read(sample.record).at(static_cast<std::size_t>(*field));
    // Nulls get a text of their own, so a null read as 0 or as an empty string shows up as a
    // mismatch.
    EXPECT_EQ(isNull(value) ? "<null>" : formatValue(value), sample.text)
        << "record " << sample.record << " field " << sample.field;
  }
  // The samples touch few records, and in the rental table only the first of 198. This loop reads
  // the rest too, so a record that cannot be read fails the case.
  for (std::int64_t i = 0; i < table.recordCount(); ++i)
    EXPECT_EQ(table.read(i).size(), table.fields().size());
  // Among these fixtures a primary index is the only thing that makes a table read-only. The
  // unkeyed ones with BCD, memo or graphic fields must still count as writable. The reason is an
  // optional, so it is dereferenced for keyed tables alone.
  EXPECT_EQ(table.isReadOnly(), c.keyed);
  if (c.keyed) {
    EXPECT_EQ(*table.readOnlyReason(), "Table is read-only: it has a primary index");
  }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRead, ::testing::ValuesIn(fixtureCases()),
                         [](const auto& info) { return info.param.name; });

// Works on a scratch copy, so a write that did get through would not spoil the fixture for other
// tests.
TEST(FixtureRead, KeyedTableRefusesEveryWriteWithTheExactMessage) {
  testing::ScratchFolder folder;
  Table table = Table::open(folder.copyFixture(kLeonhad + "mtdemo/TAXRATE.DB", "TAXRATE.DB"));
  // The bytes are taken after the open, so the comparison at the end covers just the four
  // attempts.
  const auto before = testing::fileBytes(table.path());
  // A record from the table itself fits its fields, so a refusal cannot be put down to unsuitable
  // values.
  const Record record = table.read(0);
  for (const auto& attempt : std::vector<std::function<void()>>{
           [&] { table.update(0, record); }, [&] { table.append(record); },
           [&] { table.insert(0, record); }, [&] { table.remove(0); }}) {
    try {
      // Updating record 0 with its own values could leave the bytes equal, so a call that returns
      // normally is reported here as well. ADD_FAILURE does not leave the test, and the remaining
      // attempts still run.
      attempt();
      ADD_FAILURE() << "a write to a keyed table was accepted";
    } catch (const ReadOnlyTable& e) {
      EXPECT_STREQ(e.what(), "Table is read-only: it has a primary index");
    }
  }
  EXPECT_EQ(testing::fileBytes(table.path()), before);
}

// The text looked for is the system's own for ENOENT, which also applies when the folder on the
// way is missing, as here. It is searched for within the message, which may say more.
TEST(FixtureRead, MissingFileGivesTheSystemReason) {
  try {
    Table::open("/nonexistent/folder/SITES.DB");
    FAIL() << "opened a missing file";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace kavintor::paradox
