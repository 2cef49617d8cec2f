// SPDX-License-Identifier: Apache-2.0
// The File menu's commands on the site table: Open, Save and New.
//
// Open asks for a table file, test-opens it as a plain file (so a missing, forbidden or locked
// file is reported with the run-time library's input-output message before the table is
// touched), then closes the table (posting a pending edit), points it at the file's full path
// under the alias "DATA" and opens it. Save posts a pending edit. New asks for a new file's
// name, posts a pending edit, creates an empty site table there and opens it as Open does.
//
// Every failure is an exception carrying the message the user sees.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ui/Dialogs.h"
#include "records/SiteTable.h"

class QWidget;

namespace kavintor::records {

// An input-output error of the plain-file test, with its run-time error code.
class InOutError : public std::runtime_error {
 public:
  explicit InOutError(int code);
  InOutError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The run-time library's message for an input-output error code: "File not found" for 2 ...,
// "I/O error %d" for codes without a message of their own.
std::string inOutMessage(int code);

// The run-time error code for an operating-system error (errno): the codes of the platform the
// messages come from where one matches (ENOENT is 2, EACCES 5...); nothing otherwise.
std::optional<int> inOutCode(int osError);

// The error for an operating-system error: its run-time code and message where it has one,
// otherwise "I/O error %d" with the errno itself (never the message of a code that merely has
// the same number: EIO is 5 on Linux, which is not "File access denied").
InOutError inOutErrorFor(int osError);

// The code of a file that another program holds without sharing.
inline constexpr int kSharingViolation = 32;

// Opens the file for reading and writing, existing files only, sharing both with others, and
// closes it again; throws InOutError for a failure of either step. A file that another program
// holds under an exclusive lock fails with kSharingViolation.
void testOpenFile(const std::string& path);

// The settings of the open dialog: the filter "Kavintor data files|*.db",
// read-only files refused by the dialog.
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
// New with the new file's name chosen: posts a pending edit first (a refused post creates
// nothing), creates the table (never over an existing file), then opens it as Open does.
void newDataFile(SiteTable& table, const std::string& path);
// File, New: asks for the new file's name with a save dialog, then newDataFile.
void newCommand(SiteTable& table, QWidget* parent);

}  // namespace kavintor::records
