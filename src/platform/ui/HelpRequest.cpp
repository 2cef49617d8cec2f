// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpRequest.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include "platform/ui/HelpService.h"

namespace kavintor::platform {
namespace {

// Stores the application's help file in one static string and a window's own in a dynamic
// property, and chooses between them at each request. The active window is looked up when help is
// asked for.
constexpr char kWindowHelpFileProperty[] = "kavintorHelpFile";

QString& storedApplicationHelpFile() {
  static QString file;
  return file;
}

}  // namespace

QString applicationHelpFile() { return storedApplicationHelpFile(); }

void setApplicationHelpFile(const QString& file) { storedApplicationHelpFile() = file; }

void setWindowHelpFile(QWidget* window, const QString& file) {
  window->setProperty(kWindowHelpFileProperty, file);
}

// A null window and one without the property both give empty text, which sends helpFileFor() to
// the application's file.
QString windowHelpFile(const QWidget* window) {
  return window ? window->property(kWindowHelpFileProperty).toString() : QString();
}

QString helpFileFor(const QWidget* activeWindow) {
  const QString own = windowHelpFile(activeWindow);
  return own.isEmpty() ? applicationHelpFile() : own;
}

void requestHelp(int context) {
  helpService().showTopic(helpFileFor(QApplication::activeWindow()), context);
}

}  // namespace kavintor::platform
