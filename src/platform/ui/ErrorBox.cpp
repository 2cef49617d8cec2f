// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/ErrorBox.h"

#include "platform/errors/UserError.h"
#include "platform/ui/MessageService.h"

namespace kavintor::platform {
namespace {
// A function-local static is built on first use, so the title can be set or read even while other
// files' globals are being initialised. It is empty until set.
std::string& title() {
  static std::string value;
  return value;
}
}  // namespace

const std::string& applicationTitle() { return title(); }

void setApplicationTitle(std::string newTitle) { title() = std::move(newTitle); }

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Without the cast, a platform with signed char would see the bytes of non-ASCII UTF-8 letters
  // as negative, and a message ending in "é" would get no full stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void showErrorBox(std::string_view message) {
  messages().show(applicationTitle(), errorBoxText(message), MessageIcon::Error);
}

// SilentAbort is itself a std::exception, so its handler must stay ahead of the general one or a
// silent stop would show as an internal error.
bool runCommand(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const SilentAbort&) {
  } catch (const UserError& error) {
    showErrorBox(error.what());
  } catch (const std::exception& error) {
    showErrorBox(internalErrorText(&error));
  } catch (...) {
    showErrorBox(internalErrorText(nullptr));
  }
  return false;
}

}  // namespace kavintor::platform
