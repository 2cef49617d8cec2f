// SPDX-License-Identifier: Apache-2.0
#include "records/DataFileCommands.h"

#include <filesystem>

#include "platform/files/TestOpen.h"
#include "platform/paradox/TableLock.h"

namespace kavintor::records {
namespace {

constexpr const char* kFilterName = "Kavintor data files";
constexpr const char* kFilterPattern = "*.db";
constexpr const char* kNewFileTitle = "New Kavintor data file";
constexpr const char* kTableSuffix = "db";

}  // namespace

platform::FileDialogOptions openDialogOptions() {
  platform::FileDialogOptions options;
  options.filterName = kFilterName;
  options.filterPattern = kFilterPattern;
  // A table the user may not change opens for reading; the window's title says so.
  options.refuseReadOnly = false;
  return options;
}

platform::FileDialogOptions newDialogOptions() {
  platform::FileDialogOptions options;
  options.title = kNewFileTitle;
  options.filterName = kFilterName;
  options.filterPattern = kFilterPattern;
  options.defaultSuffix = kTableSuffix;
  options.newFileOnly = true;
  return options;
}

void openDataFile(SiteTable& table, const std::string& path) {
  const std::string fullPath = std::filesystem::absolute(path).lexically_normal().string();
  platform::testOpenFile(fullPath);
  // Before the open table closes: a table another program holds is waited for, and when the
  // wait gives up the table open now is still there.
  paradox::waitUntilReadable(fullPath);
  table.openFile(fullPath);
}

void openCommand(SiteTable& table, platform::FileDialogOptions& dialog, QWidget* parent) {
  const auto chosen = platform::dialogs().openFile(parent, dialog);
  if (!chosen) return;
  dialog.initialFile = *chosen;
  openDataFile(table, *chosen);
}

void saveCommand(SiteTable& table) { table.postPendingEdit(); }

void newDataFile(SiteTable& table, const std::string& path) {
  table.settlePendingEdit();
  const std::string fullPath = std::filesystem::absolute(path).lexically_normal().string();
  createSiteTable(fullPath);
  openDataFile(table, fullPath);
}

void newCommand(SiteTable& table, QWidget* parent) {
  const auto chosen = platform::dialogs().saveFile(parent, newDialogOptions());
  if (chosen) newDataFile(table, *chosen);
}

}  // namespace kavintor::records
