// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace kavintor::platform {
namespace {

// Builds and runs file dialogs, the print dialog and message boxes, converting between the UTF-8
// strings of the interfaces and Qt's own. Opening and saving share one loop: the options become a
// QFileDialog, which runs until the user cancels or picks an acceptable path. Message boxes look
// up their owner at the moment they open, from the windows then active or visible. Each run blocks
// its caller until the user answers.
QString qt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Both letter cases of a pattern, since file names on Linux are case-sensitive and tables often
// come from systems that were not ("*.db" also shows "EXAMPLES.DB").
QString nameFilter(const FileDialogOptions& options) {
  const QString pattern = qt(options.filterPattern);
  QString patterns = pattern;
  // A pattern without letters, such as "*.*", is the same in both cases and is listed once; "*.db"
  // becomes "*.db *.DB".
  if (pattern.toLower() != pattern.toUpper())
    patterns = pattern.toLower() + ' ' + pattern.toUpper();
  return qt(options.filterName) + " (" + patterns + ")";
}

bool writable(const QString& path) {
  const QFileInfo info(path);
  // An existing file passes only when both it and its folder can be written; a name not yet on
  // disk passes at once.
  return !info.exists() || (info.isWritable() && QFileInfo(info.absolutePath()).isWritable());
}

}  // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const FileDialogOptions& options,
                                            bool save) {
  auto dialog = std::make_unique<QFileDialog>(parent, qt(options.title));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setOption(QFileDialog::ReadOnly, false);
  dialog->setNameFilter(nameFilter(options));
  if (!options.defaultSuffix.empty()) dialog->setDefaultSuffix(qt(options.defaultSuffix));
  if (!options.initialFile.empty()) dialog->selectFile(qt(options.initialFile));
  // A file that must be new is refused by its command; the dialog does not offer to replace it.
  if (options.newFileOnly) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

// The modal widget comes first because a modal dialog blocks input to the windows beneath it. With
// no window to be found the result is null, and the box opens without a parent.
QWidget* messageBoxOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* focus = QApplication::focusWidget(); focus && focus->window()->isVisible())
    return focus->window();
  // The type test leaves out dialogs, tool tips and popups, which are top-level widgets too.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  return nullptr;
}

namespace {

std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogOptions& options,
                                         bool save) {
  const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, options, save);
  // A refused path leads to the warning and then to the same dialog again; cancelling ends the
  // loop without a path.
  while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
    // Both file modes allow a single file, so the first selection is the whole answer.
    const QString path = QFileInfo(dialog->selectedFiles().first()).absoluteFilePath();
    if (!options.refuseReadOnly || writable(path)) return path.toStdString();
    // The dialog itself tells the user and stays open, as file dialogs do.
    QMessageBox::warning(dialog.get(), dialog->windowTitle(),
                         QObject::tr("%1\nThis file is read-only or lies in a write-protected "
                                     "folder. Choose another file.")
                             .arg(path));
  }
  return std::nullopt;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  // Reached only by a value outside the four cases above.
  return QMessageBox::NoIcon;
}

}  // namespace

std::optional<std::string> QtDialogs::openFile(QWidget* parent, const FileDialogOptions& options) {
  return runFileDialog(parent, options, false);
}

std::optional<std::string> QtDialogs::saveFile(QWidget* parent, const FileDialogOptions& options) {
  return runFileDialog(parent, options, true);
}

bool QtDialogs::print(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void QtMessages::show(std::string_view caption, std::string_view text, MessageIcon icon) {
  QMessageBox box(boxIcon(icon), qt(caption), qt(text), QMessageBox::Ok, messageBoxOwner());
  box.exec();
}

bool QtMessages::ask(std::string_view caption, std::string_view question) {
  // Escape or closing the box counts as No, so only an explicit Yes gives true.
  return QMessageBox::question(messageBoxOwner(), qt(caption), qt(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kavintor::platform
