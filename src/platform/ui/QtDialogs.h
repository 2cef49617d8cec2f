// SPDX-License-Identifier: Apache-2.0
// The real dialogs and message boxes, over Qt widgets. Tests never show them; they check how
// they are built and where they are placed.
#pragma once

#include <memory>

#include "platform/ui/Dialogs.h"
#include "platform/ui/MessageService.h"

class QFileDialog;

namespace kavintor::platform {

// The open or save dialog as `options` describe it, not yet shown.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const FileDialogOptions& options,
                                            bool save);

// The window a message box sits over: the modal dialog or window the user works in; when the
// program has none active (a message at start-up, before the window manager has activated the
// main window), the visible window that has the focus widget, else the first visible one.
QWidget* messageBoxOwner();

class QtDialogs : public Dialogs {
 public:
  std::optional<std::string> openFile(QWidget* parent, const FileDialogOptions& options) override;
  std::optional<std::string> saveFile(QWidget* parent, const FileDialogOptions& options) override;
  bool print(QWidget* parent, QPrinter& printer) override;
};

class QtMessages : public MessageService {
 public:
  void show(std::string_view caption, std::string_view text, MessageIcon icon) override;
  bool ask(std::string_view caption, std::string_view question) override;
};

}  // namespace kavintor::platform
