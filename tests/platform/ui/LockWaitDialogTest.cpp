// SPDX-License-Identifier: Apache-2.0
// Waiting for a locked table in the window: nothing shows for a short wait; after half a second
// a modal box with Cancel shows while the window goes on answering (the timers below fire), and
// goes when the lock comes free, Cancel is pressed, or the limit passes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/LockWaitDialog.h"

namespace kavintor::platform {
namespace {

using std::chrono::milliseconds;

QProgressDialog* shownBox() {
  return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
}

// Counts the boxes shown while it lives.
class ShownBoxes : public QObject {
 public:
  ShownBoxes() { qApp->installEventFilter(this); }
  ~ShownBoxes() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched)) ++count;
    return false;
  }
};

TEST(LockWaitDialog, AShortWaitShowsNothing) {
  LockWaitDialog waiter;
  ShownBoxes boxes;
  int attempts = 0;
  EXPECT_TRUE(waiter.wait(
      "/data/t.db", [&] { return ++attempts == 3; }, milliseconds(5000)));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(boxes.count, 0);
}

TEST(LockWaitDialog, ALongerWaitShowsAModalBoxUntilTheLockComesFree) {
  LockWaitDialog waiter;
  QElapsedTimer clock;
  clock.start();
  bool free = false;
  QString text;
  qint64 shownAt = -1;
  QTimer::singleShot(800, [&] {
    if (QProgressDialog* box = shownBox()) {
      text = box->labelText();
      shownAt = clock.elapsed();
    }
    free = true;
  });
  ShownBoxes boxes;
  EXPECT_TRUE(waiter.wait(
      "/data/t.db", [&] { return free; }, milliseconds(5000)));
  EXPECT_EQ(boxes.count, 1);
  EXPECT_GE(shownAt, 500);
  EXPECT_TRUE(text.contains("/data/t.db")) << text.toStdString();
  EXPECT_EQ(shownBox(), nullptr);
}

TEST(LockWaitDialog, CancelGivesUpAtOnce) {
  LockWaitDialog waiter;
  QElapsedTimer clock;
  clock.start();
  bool cancelled = false;
  QTimer::singleShot(700, [&] {
    if (QProgressDialog* box = shownBox()) {
      if (auto* button = box->findChild<QPushButton*>()) {
        cancelled = button->text() == "Cancel";
        button->click();
      }
    }
  });
  EXPECT_FALSE(waiter.wait(
      "/data/t.db", [] { return false; }, milliseconds(5000)));
  EXPECT_TRUE(cancelled);
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(LockWaitDialog, GivesUpWhenTheLimitPasses) {
  LockWaitDialog waiter;
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(waiter.wait(
      "/data/t.db", [] { return false; }, milliseconds(900)));
  EXPECT_GE(clock.elapsed(), 900);
}

}  // namespace
}  // namespace kavintor::platform
