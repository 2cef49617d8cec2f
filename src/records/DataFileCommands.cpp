// SPDX-License-Identifier: Apache-2.0
#include "records/DataFileCommands.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace kavintor::records {
namespace {

constexpr const char* kFilterName = "Kavintor data files";
constexpr const char* kFilterPattern = "*.db";
constexpr const char* kNewFileTitle = "New Kavintor data file";
constexpr const char* kTableSuffix = "db";

}  // namespace

InOutError::InOutError(int code) : std::runtime_error(inOutMessage(code)), code_(code) {}

std::string inOutMessage(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

std::optional<int> inOutCode(int osError) {
  switch (osError) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;  // a folder cannot be opened as a file: access denied
    case ENOSPC: return 101;
    case EWOULDBLOCK:
    case ETXTBSY: return kSharingViolation;
    default: return std::nullopt;
  }
}

InOutError inOutErrorFor(int osError) {
  if (const auto code = inOutCode(osError)) return InOutError(*code);
  return InOutError(osError, "I/O error " + std::to_string(osError));
}

void testOpenFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) throw inOutErrorFor(errno);
  // Other programs may read and write the file at the same time; only one that holds it
  // exclusively refuses us, as a sharing violation.
  int lockError = 0;
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0) lockError = errno;
  else ::flock(fd, LOCK_UN);
  const int closeError = ::close(fd) != 0 ? errno : 0;
  if (lockError != 0) throw inOutErrorFor(lockError);
  if (closeError != 0) throw inOutErrorFor(closeError);
}

platform::FileDialogOptions openDialogOptions() {
  platform::FileDialogOptions options;
  options.filterName = kFilterName;
  options.filterPattern = kFilterPattern;
  options.refuseReadOnly = true;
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
  testOpenFile(fullPath);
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
  saveCommand(table);
  const std::string fullPath = std::filesystem::absolute(path).lexically_normal().string();
  createSiteTable(fullPath);
  openDataFile(table, fullPath);
}

void newCommand(SiteTable& table, QWidget* parent) {
  const auto chosen = platform::dialogs().saveFile(parent, newDialogOptions());
  if (chosen) newDataFile(table, *chosen);
}

}  // namespace kavintor::records
