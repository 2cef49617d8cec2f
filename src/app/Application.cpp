// SPDX-License-Identifier: Apache-2.0
#include "app/Application.h"

#include <QApplication>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "platform/errors/UserError.h"
#include "platform/ui/ErrorBox.h"

namespace kavintor::app {

int runApplication(int argc, char** argv) {
  if (auto status = answerHelpOrVersion({argv + std::min(argc, 1), argv + argc}, std::cout))
    return *status;
  QApplication application(argc, argv);
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments().mid(1))
    arguments.push_back(argument.toStdString());
  if (auto status = refuseUnknownOption(arguments, std::cerr)) return *status;
  try {
    initialiseApplication();
  } catch (const platform::UserError& error) {
    // Nothing can be drawn as designed without the font: said at once, not after the first chart.
    platform::showErrorBox(error.what());
    return 1;
  }
  ProgramWindows windows;
  MainWindow& main = windows.mainWindow();
  // Closing the main window ends the program even while the chart or plan window is open.
  QObject::connect(&main, &MainWindow::closed, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  main.show();
  openTableArgument(main, QApplication::arguments());
  return QApplication::exec();
  // The windows go when `windows` does; the table was closed, its edit posted, with the window.
}

}  // namespace kavintor::app
