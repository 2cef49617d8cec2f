// SPDX-License-Identifier: Apache-2.0
// How the real dialogs are built and where message boxes sit, without showing any of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QTest>

#include "platform/ui/QtDialogs.h"

namespace kavintor::platform {
namespace {

TEST(QtDialogsTest, ASaveDialogForANewFileDoesNotOfferToReplaceOne) {
  FileDialogOptions options;
  options.filterName = "Kavintor data files";
  options.filterPattern = "*.db";
  const auto ordinary = makeFileDialog(nullptr, options, true);
  EXPECT_FALSE(ordinary->testOption(QFileDialog::DontConfirmOverwrite));
  options.newFileOnly = true;
  const auto newFile = makeFileDialog(nullptr, options, true);
  EXPECT_TRUE(newFile->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(newFile->acceptMode(), QFileDialog::AcceptSave);
}

TEST(QtDialogsTest, AMessageBoxSitsOverTheProgramsWindowEvenBeforeItIsActive) {
  QMainWindow hidden;
  EXPECT_EQ(messageBoxOwner(), nullptr);
  QMainWindow main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QApplication::setActiveWindow(nullptr);  // not yet activated, as at start-up
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  EXPECT_EQ(messageBoxOwner(), &main);
  QMainWindow other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(messageBoxOwner(), &other);
}

}  // namespace
}  // namespace kavintor::platform
