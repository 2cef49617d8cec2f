// SPDX-License-Identifier: Apache-2.0
// The File menu's commands on the site table: Open, Save and New.
//
// Open asks for a table file, test-opens it as a plain file (so a missing or forbidden file is
// reported with the run-time library's input-output message before the table is touched; a
// locked one is waited for by the table's open), then closes the table (posting a pending edit),
// points it at the file's full path under the alias "DATA" and opens it. Save posts a pending edit.
// New asks for a new file's name, posts a pending edit, creates an empty site table there and opens
// it as Open does.
//
// Every failure is an exception carrying the message the user sees; the plain-file test's is a
// platform::InOutError.
#pragma once

#include <string>

#include "platform/ui/Dialogs.h"
#include "records/SiteTable.h"

class QWidget;

namespace kavintor::records {

// The settings of the open dialog: the filter "Kavintor data files|*.db"; a read-only file is
// taken, and opened for reading.
platform::FileDialogOptions openDialogOptions();
// The save dialog of New: the same filter, ".db" added to a name typed without it, and no offer
// to replace an existing file (New refuses one with its own message).
platform::FileDialogOptions newDialogOptions();

// Open with the file already chosen: test, close (posting), alias, full path, open.
void openDataFile(SiteTable& table, const std::string& path);
// File, Open: shows the open dialog (which remembers the chosen file for the next time) and
// opens the chosen file. A cancelled dialog changes nothing.
void openCommand(SiteTable& table, platform::FileDialogOptions& dialog, QWidget* parent);
// File, Save: posts the record in edit or insert state; nothing in any other state.
void saveCommand(SiteTable& table);
// New with the new file's name chosen: settles a pending edit first as closing the table does
// (a refused post creates nothing), creates the table (never over an existing file), then opens
// it as Open does.
void newDataFile(SiteTable& table, const std::string& path);
// File, New: asks for the new file's name with a save dialog, then newDataFile.
void newCommand(SiteTable& table, QWidget* parent);

}  // namespace kavintor::records
