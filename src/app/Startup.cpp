// SPDX-License-Identifier: Apache-2.0
#include "app/Startup.h"

#include <QApplication>

#include "app/HelpFileSetting.h"
#include "app/HelpMenus.h"
#include "app/PrintCommands.h"
#include "diagrams/ChartState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/LockWaitDialog.h"
#include "platform/ui/QtDialogs.h"

namespace kavintor::app {

// Prepares the process for its windows and, as a separate step, opens the table named on the
// command line, which needs a main window to exist already. The message, dialog and lock-wait
// services are function-local statics: they are made by the first call that asks for them and last
// until the program exits, so the pointers installed here stay valid after the function returns.
void initialiseApplication(bool installPlatformServices) {
  diagrams::resetChartState();  // the chart's background colour, before anything else
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  platform::setApplicationTitle(kApplicationTitle);
  platform::registerDrawingFonts();
  initialiseApplicationHelp();
  installMenuHelpKey();
  if (installPlatformServices) {
    static platform::QtMessages qtMessages;
    static platform::QtDialogs qtDialogs;
    static platform::LockWaitDialog lockWait;
    platform::installMessages(&qtMessages);
    platform::installDialogs(&qtDialogs);
    paradox::installLockWaiter(&lockWait);
  }
}

void openTableArgument(MainWindow& form, const QStringList& arguments) {
  // Entry 0 is the program's name, so fewer than two entries means no table was named; entries
  // after the second are ignored.
  if (arguments.size() < 2) return;
  const std::string path = arguments.at(1).toStdString();
  platform::runCommand([&] { form.openTable(path); });
}

}  // namespace kavintor::app
