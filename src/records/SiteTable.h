// SPDX-License-Identifier: Apache-2.0
// The site table as the main window owns it: the table component `Varkelin` with its 38
// persistent field objects, the data source `dsVarkelin`, the session `Session1`, and the
// before-close handler `Post`, which posts a pending edit so that closing the table (another
// file chosen, the program ending) writes it rather than dropping it.
//
// `Varkelin` starts closed, on the alias "DATA" (the directory the program defines for it; the
// current directory unless defined otherwise) and the table name "Examples.DB". A table name
// that is a full path opens that file.
#pragma once

#include <string>

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Session.h"
#include "records/SiteReading.h"

namespace kavintor::records {

inline constexpr const char* kDatabaseAlias = "DATA";
inline constexpr const char* kInitialTableName = "Examples.DB";

class SiteTable {
 public:
  SiteTable();
  // Closes the table, posting a pending edit; a post that fails here is shown as an error
  // message rather than dropped silently. Owners should close() first to handle it themselves.
  ~SiteTable();
  SiteTable(const SiteTable&) = delete;
  SiteTable& operator=(const SiteTable&) = delete;

  // The before-close handler: posts the record of `Varkelin` when it is being edited or
  // inserted, and does nothing otherwise.
  void Post(platform::DataSet& dataSet);

  // Closes the table (posting a pending edit) and opens the file at `path` under the alias
  // "DATA". A failed post leaves the previous file open; a failed open leaves the table closed.
  void openFile(const std::string& path);

  // The current record as a site value, for the calculation and the drawings.
  solar::Site currentSite() const { return readSite(Varkelin); }

  platform::DataSet Varkelin;
  platform::DataSource dsVarkelin;
  platform::Session Session1;
  platform::Field& VarkelinAddress;
  platform::Field& VarkelinLatitude;
  platform::Field& VarkelinNorS;
  platform::Field& VarkelinLongitude;
  platform::Field& VarkelinEorW;
  platform::Field& VarkelinReferenceLong;
  platform::Field& VarkelinDate;
  platform::Field& VarkelinTime;
  platform::Field& VarkelinDaylightsaving;
  platform::Field& VarkelinAzimuthangle;
  platform::Field& VarkelinElevationangle;
  platform::Field& VarkelinWallBearing;
  platform::Field& VarkelinMagVariation;
  platform::Field& VarkelinEorWVar;
  platform::Field& VarkelinX1;
  platform::Field& VarkelinY1;
  platform::Field& VarkelinZ1;
  platform::Field& VarkelinX2;
  platform::Field& VarkelinY2;
  platform::Field& VarkelinZ2;
  platform::Field& VarkelinX3;
  platform::Field& VarkelinY3;
  platform::Field& VarkelinZ3;
  platform::Field& VarkelinX4;
  platform::Field& VarkelinY4;
  platform::Field& VarkelinZ4;
  platform::Field& VarkelinX5;
  platform::Field& VarkelinY5;
  platform::Field& VarkelinZ5;
  platform::Field& VarkelinX6;
  platform::Field& VarkelinY6;
  platform::Field& VarkelinZ6;
  platform::Field& VarkelinX7;
  platform::Field& VarkelinY7;
  platform::Field& VarkelinZ7;
  platform::Field& VarkelinX8;
  platform::Field& VarkelinY8;
  platform::Field& VarkelinZ8;
};

// Creates an empty site table file at `path` (an error when the file exists).
void createSiteTable(const std::string& path);

}  // namespace kavintor::records
