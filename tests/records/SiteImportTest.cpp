// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FaultyFileSystem.h"
#include "SiteTableFiles.h"
#include "platform/paradox/Table.h"
#include "records/SiteImport.h"

namespace kavintor::records {
namespace {

// Imports CSV text into a site table file and checks that the rows go in together or not at all.
// importError() feeds the text to importSites() and returns the refusal, or an empty string on
// success, so a test compares one string and then looks at the table. Byte comparisons through
// fileBytes() show that a refused import left the file alone. The last test swaps the table's file
// operations for ones that stop partway, then reopens the file with the real ones to see what was
// kept.
std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows of `count` valid sites after the header "Address,Latitude,N or S,Date".
std::string siteRows(int count) {
  // The latitude wraps at 90 so that a long run stays within 0 to 90: row 89 gets 89 and row 90
  // gets 0 again.
  std::string rows;
  for (int n = 0; n < count; ++n)
    rows += "Site " + std::to_string(n) + "," + std::to_string(n % 90) + ",N,2023-01-01\n";
  return rows;
}

class SiteImportTest : public testing::SiteTableFiles {
 protected:
  SiteImportTest() : file(newSiteTable("import.db")) { table.openFile(file); }

  // The error of importing `text`, or "" when every row went in.
  std::string importError(const std::string& text) {
    // Exceptions other than ImportError pass through and fail the test, so an error that lacks the
    // import's own wrapping is noticed.
    std::istringstream csv(text);
    try {
      importSites(table.dataSet, csv, "sites.csv");
      return "";
    } catch (const ImportError& e) {
      return e.what();
    }
  }

  // Reads the current record, so a test moves to the wanted row first.
  std::string field(const char* name) { return table.dataSet.fieldByName(name).asText(); }

  const std::string file;
  SiteTable table;
};

TEST_F(SiteImportTest, RowsGoInThroughTheFieldsInAnyColumnOrder) {
  // Column names match regardless of case, quoted values may hold commas, doubled quotes and line
  // breaks, and the blank last line adds no row.
  const std::string csv =
      "date,Time,Latitude,N or S,Address,Daylight saving?\r\n"
      "2023-12-22,09:00:30.5,33.8568,S,\"Opera House, \"\"Sydney\"\"\",True\r\n"
      "2024-02-29,18:00,51.5,N,\"two\nlines\",False\r\n"
      "\r\n";
  EXPECT_EQ(importError(csv), "");
  ASSERT_EQ(table.dataSet.recordCount(), 2);
  table.dataSet.first();
  EXPECT_EQ(field("Address"), "Opera House, \"Sydney\"");
  // 09:00:30.5 is 32430.5 seconds, so 32,430,500 of the day's 86,400,000 milliseconds; the half
  // second survives the import.
  EXPECT_EQ(table.dataSet.fieldByName("Time").asDateTime(), 32430500 / 86400000.0);
  EXPECT_TRUE(table.dataSet.fieldByName("Daylight saving?").asBoolean());
  EXPECT_TRUE(table.dataSet.fieldByName("Longitude").isNull());
  table.dataSet.next();
  EXPECT_EQ(field("Address"), "two\nlines");
  EXPECT_EQ(field("Date"), "29 Feb 2024");
}

// Old spreadsheets end lines with CR alone and save text as Latin-1.
TEST_F(SiteImportTest, ReadsCrLineEndsAndLatin1Text) {
  // The byte FC is a u with two dots in Latin-1 and is not valid UTF-8; it comes back as the two
  // UTF-8 bytes C3 BC. A CR ends a row except inside quotes.
  EXPECT_EQ(importError("Address,Latitude,N or S,Date,Time\r"
                        "M\xFCller,10,N,2023-01-01,09:30\r"
                        "\"a\rb\",20,S,2023-01-02,10:00\r"),
            "");
  ASSERT_EQ(table.dataSet.recordCount(), 2);
  table.dataSet.first();
  EXPECT_EQ(field("Address"), "M\xC3\xBCller");
  EXPECT_EQ(field("Time"), "09:30:00");
  table.dataSet.next();
  EXPECT_EQ(field("Address"), "a\rb");
  EXPECT_EQ(field("Latitude"), "20");
}

TEST_F(SiteImportTest, ABadRowStopsTheImportWithItsLineAndStoresNothing) {
  const struct {
    const char* name;
    std::string csv;
    std::string message;
  } cases[] = {
      {"unknown column", "Latitude,Height\n1,2\n",
       "sites.csv:1: import.db: Field 'Height' not found"},
      {"column named twice", "Latitude,N or S,Date,latitude\n1,N,2023-01-01,2\n",
       "sites.csv:1: Field 'latitude' is named twice in the header"},
      {"out of range after a quoted line break",
       "Address,Latitude,N or "
       "S,Date\n\"a\nb\",10,N,2023-01-01\nc,95,N,2023-01-01\nd,10,N,2023-01-01\n",
       "sites.csv:4: 95 is not a valid value for field 'Latitude'. The allowed range is 0 to 90"},
      {"required column missing", "Latitude,N or S\n10,N\n",
       "sites.csv:2: Field 'Date' must have a value"},
      {"constraint", "Latitude,N or S,Date\n10,N,2023-01-01\n10,X,2023-01-01\n",
       "sites.csv:3: must enter N or S"},
      {"bad date", "Latitude,N or S,Date\n10,N,22/12/2023\n",
       "sites.csv:2: '22/12/2023' is not a valid date"},
      {"bad boolean", "Latitude,N or S,Date,Daylight saving?\n10,N,2023-01-01,Yes\n",
       "sites.csv:2: 'Yes' is not a valid boolean value for field 'Daylight saving?'"},
      {"short row", "Latitude,N or S,Date\n10,N\n", "sites.csv:2: expected 3 values, found 2"},
      {"text the table's code page lacks",
       "Address,Latitude,N or S,Date\nok,1,N,2023-01-01\n\xE2\x86\x92,1,N,2023-01-01\n",
       "sites.csv:3: Field 'Address' cannot hold '\xE2\x86\x92': not representable in CP1252"},
      {"NUL byte in a value", std::string("Latitude,N or S,Date\n10,N\0S,2023-01-01\n", 41),
       "sites.csv:2: The value for field 'N or S' holds a NUL byte, which is not text"},
      {"NUL byte in a column name", std::string("Latitude,N\0S\n", 13),
       "sites.csv:1: A column name holds a NUL byte, which is not text"},
      {"UTF-16 with its mark",
       std::string("\xFF\xFE"
                   "A\0d\0d\0",
                   8),
       "sites.csv:1: the file is UTF-16 text; only UTF-8 and Latin-1 are read"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0A\0d", 6),
       "sites.csv:1: the file is UTF-16 text; only UTF-8 and Latin-1 are read"},
      {"UTF-16 without a mark", std::string("A\0d\0d\0", 6),
       "sites.csv:1: the file is UTF-16 text; only UTF-8 and Latin-1 are read"},
      {"a bad row after 2,000 good ones",
       "Address,Latitude,N or S,Date\n" + siteRows(2000) + "bad,95,N,2023-01-01\n",
       "sites.csv:2002: 95 is not a valid value for field 'Latitude'. The allowed range is 0 to "
       "90"},
  };
  EXPECT_EQ(importError("Address,Latitude,N or S,Date\nfirst,1,N,2023-01-01\n"), "");
  table.dataSet.close();
  // The baseline is read with the table closed. One open table then serves the whole list, so a
  // refused import must also leave it ready for the next one.
  const auto before = fileBytes(file);
  table.openFile(file);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(importError(c.csv), c.message);
    EXPECT_EQ(table.dataSet.recordCount(), 1);
    // Browse shows that the half-filled new record was dropped and not left open.
    EXPECT_EQ(table.dataSet.state(), platform::DataSetState::Browse);
    EXPECT_EQ(fileBytes(file), before);
  }
}

// The import is one write: cut off at any of its file operations, the table opens again holding
// what it held before or every imported row, never some of them.
TEST_F(SiteImportTest, AnImportCutOffAnywhereLeavesTheTableAsItWasOrWithEveryRow) {
  const std::string csv = "Address,Latitude,N or S,Date\n" + siteRows(40);
  table.dataSet.close();
  const std::string base = path("base.db");
  std::filesystem::copy_file(file, base);
  int cutOff = 0;
  // Run haltAt is set to stop at file operation haltAt. The loop ends with the first run that
  // finishes without a fault, so cutOff ends as haltAt - 1.
  for (int haltAt = 1;; ++haltAt) {
    std::filesystem::copy_file(base, file, std::filesystem::copy_options::overwrite_existing);
    // Lives outside the inner block because the storage works through it and faulted() is asked
    // after that table is gone.
    paradox::testing::FaultyFileSystem files(haltAt, paradox::testing::FaultMode::Halt);
    {
      SiteTable faulty;
      faulty.dataSet.setStorageOpener([&](const std::string& at) {
        return std::make_unique<platform::ParadoxStorage>(paradox::Table::open(at, files));
      });
      faulty.openFile(file);
      std::istringstream in(csv);
      try {
        importSites(faulty.dataSet, in, "sites.csv");
      } catch (const paradox::testing::InjectedFault&) {
      }
      faulty.dataSet.close();
    }
    table.openFile(file);  // the real files, as after a restart
    const int count = table.dataSet.recordCount();
    table.dataSet.close();
    EXPECT_TRUE(count == 0 || count == 40) << count << " rows after halting at call " << haltAt;
    if (!files.faulted()) {
      EXPECT_EQ(count, 40);
      break;
    }
    ++cutOff;
  }
  // Guards against a loop that proves little because hardly a run was cut off.
  EXPECT_GE(cutOff, 5);
}

}  // namespace
}  // namespace kavintor::records
