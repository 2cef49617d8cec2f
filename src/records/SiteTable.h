// SPDX-License-Identifier: Apache-2.0
// The site table as the main window holds it: the data set of sites with its 38 fields, the
// data source the grid, navigator and sheet show it through, the session, and the before-close
// handler, which posts a changed record so that closing the table (another file chosen, the
// program ending) writes it rather than dropping it. "Azimuth angle" and "Elevation angle" show
// in the calculation's display formats from the start.
//
// The data set starts closed, on the alias "DATA" (the directory the program defines for it;
// the current directory unless defined otherwise) and the table name "Examples.DB". A table name
// that is a full path opens that file. Its own name stays "Varkelin": messages about a missing
// column name it.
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

  // File, Save: posts the record when it is being edited or inserted, and does nothing
  // otherwise.
  void postPendingEdit();
  // The before-close handler: a record being edited or inserted is posted once anything was
  // typed or written into it (text still in a grid cell counts); one that nobody changed (a
  // blank record the Insert button started and the user left) is dropped without a word, since
  // there is nothing to keep and a blank record could not be posted.
  void settlePendingEdit();

  // Closes the table (posting a pending edit) and opens the file at `path` under the alias
  // "DATA". A failed post leaves the previous file open; a failed open leaves the table closed.
  void openFile(const std::string& path);

  // The current record as a site value, for the calculation and the drawings.
  solar::Site currentSite() const { return readSite(dataSet); }

  platform::DataSet dataSet;
  platform::DataSource dataSource;
  platform::Session session;
  // The two columns the calculation writes, whose display format a printed sheet sets.
  platform::Field& elevationAngle;
  platform::Field& azimuthAngle;
};

// What a site command says on a table without records instead of starting a blank one.
inline constexpr const char* kNoRecordsMessage =
    "The table has no records yet: add a site first by typing into the empty row or with the "
    "navigator's Insert button";

// Before a site command uses the current record: a closed table is refused with the data layer's
// message, a table without records (and none being entered) with kNoRecordsMessage.
void requireCurrentRecord(const platform::DataSet& table);

// Creates an empty site table file at `path` (an error when the file exists).
void createSiteTable(const std::string& path);

}  // namespace kavintor::records
