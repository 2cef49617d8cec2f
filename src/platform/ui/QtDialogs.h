// The real dialogs and message boxes, over Qt widgets. Never used by tests.
#pragma once

#include "platform/ui/Dialogs.h"
#include "platform/ui/MessageService.h"

namespace kavintor::platform {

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
