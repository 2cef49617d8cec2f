// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <sstream>

#include "SiteTableFiles.h"
#include "records/SiteImport.h"

namespace kavintor::records {
namespace {

class SiteImportTest : public testing::SiteTableFiles {
 protected:
  SiteImportTest() { table.openFile(newSiteTable("import.db")); }

  // The error of importing `text`, or "" when every row went in.
  std::string importError(const std::string& text) {
    std::istringstream csv(text);
    try {
      importSites(table.dataSet, csv, "sites.csv");
      return "";
    } catch (const ImportError& e) {
      return e.what();
    }
  }

  SiteTable table;
};

TEST_F(SiteImportTest, RowsGoInThroughTheFieldsInAnyColumnOrder) {
  const std::string csv =
      "date,Time,Latitude,N or S,Address,Daylight saving?\r\n"
      "2023-12-22,09:00:30.5,33.8568,S,\"Opera House, \"\"Sydney\"\"\",True\r\n"
      "2024-02-29,18:00,51.5,N,\"two\nlines\",False\r\n"
      "\r\n";
  EXPECT_EQ(importError(csv), "");
  ASSERT_EQ(table.dataSet.recordCount(), 2);
  table.dataSet.first();
  EXPECT_EQ(table.dataSet.fieldByName("Address").asText(), "Opera House, \"Sydney\"");
  EXPECT_EQ(table.dataSet.fieldByName("Time").asDateTime(), 32430500 / 86400000.0);
  EXPECT_TRUE(table.dataSet.fieldByName("Daylight saving?").asBoolean());
  EXPECT_TRUE(table.dataSet.fieldByName("Longitude").isNull());
  table.dataSet.next();
  EXPECT_EQ(table.dataSet.fieldByName("Address").asText(), "two\nlines");
  EXPECT_EQ(table.dataSet.fieldByName("Date").asText(), "29 Feb 2024");
}

TEST_F(SiteImportTest, ABadRowStopsTheImportWithItsLineAndTheTablesMessage) {
  const struct {
    const char* name;
    std::string csv;
    const char* message;
    int kept;
  } cases[] = {
      {"unknown column", "Latitude,Height\n1,2\n",
       "sites.csv:1: Varkelin: Field 'Height' not found", 0},
      {"out of range after a quoted line break",
       "Address,Latitude,N or "
       "S,Date\n\"a\nb\",10,N,2023-01-01\nc,95,N,2023-01-01\nd,10,N,2023-01-01\n",
       "sites.csv:4: 95 is not a valid value for field 'Latitude'. The allowed range is 0 to 90",
       1},
      {"required column missing", "Latitude,N or S\n10,N\n",
       "sites.csv:2: Field 'Date' must have a value", 0},
      {"constraint", "Latitude,N or S,Date\n10,N,2023-01-01\n10,X,2023-01-01\n",
       "sites.csv:3: must enter N or S", 1},
      {"bad date", "Latitude,N or S,Date\n10,N,22/12/2023\n",
       "sites.csv:2: '22/12/2023' is not a valid date", 0},
      {"bad boolean", "Latitude,N or S,Date,Daylight saving?\n10,N,2023-01-01,Yes\n",
       "sites.csv:2: 'Yes' is not a valid boolean value for field 'Daylight saving?'", 0},
      {"short row", "Latitude,N or S,Date\n10,N\n", "sites.csv:2: expected 3 values, found 2", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = table.dataSet.recordCount();
    EXPECT_EQ(importError(c.csv), c.message);
    EXPECT_EQ(table.dataSet.recordCount() - before, c.kept);
    EXPECT_EQ(table.dataSet.state(), platform::DataSetState::Browse);
  }
}

}  // namespace
}  // namespace kavintor::records
