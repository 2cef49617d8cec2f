// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/LockWaitDialog.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace kavintor::platform {

// Waits for a table in two stages: a quiet loop that retries about every 10 ms, then a modal box
// whose event loop lets a timer retry every 50 ms. A limit of 200 ms ends the quiet stage at 200
// ms.
bool LockWaitDialog::wait(const std::string& table, const std::function<bool()>& attempt,
                          std::chrono::milliseconds limit) {
  QElapsedTimer clock;
  clock.start();
  const auto elapsed = [&] { return std::chrono::milliseconds(clock.elapsed()); };
  // Most waits end within moments (another of our own writers); those show nothing.
  while (elapsed() < std::min(kQuietWait, limit)) {
    if (attempt()) return true;
    QThread::msleep(10);
  }
  // Minimum and maximum are both 0, which makes the bar a busy indicator without a percentage.
  QProgressDialog box(QString::fromStdString("Waiting for the table " + table +
                                             ", which another program is using..."),
                      QStringLiteral("Cancel"), 0, 0);
  box.setWindowTitle(QStringLiteral("Table in use"));
  box.setWindowModality(Qt::ApplicationModal);
  box.setMinimumDuration(0);
  QEventLoop loop;
  bool granted = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Cancel is checked first, so no attempt is made after the user gives up. The limit is tested
    // after the attempt, so a grant on the last tick still counts.
    granted = !box.wasCanceled() && attempt();
    if (granted || box.wasCanceled() || elapsed() >= limit) loop.quit();
  });
  QObject::connect(&box, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  box.show();
  poll.start(static_cast<int>(kPollInterval.count()));
  if (!attempt())
    loop.exec();
  else
    granted = true;
  return granted;
}

}  // namespace kavintor::platform
