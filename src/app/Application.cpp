#include "app/Application.h"

#include <QApplication>

#include "app/Startup.h"

namespace kavintor::app {

int runApplication(int argc, char** argv) {
  QApplication application(argc, argv);
  initialiseApplication();
  ProgramWindows windows;
  TForm1& main = windows.form1();
  // Closing the main window ends the program even while the chart or plan window is open.
  QObject::connect(&main, &TForm1::closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
  main.show();
  openTableArgument(main, QApplication::arguments());
  return QApplication::exec();
  // The windows go when `windows` does; the table was closed, its edit posted, with the window.
}

}  // namespace kavintor::app
