// SPDX-License-Identifier: Apache-2.0
// The help viewer on small help files in a temporary folder: the topic of a context number,
// links, back and forward, printing through the replaceable dialog, and problems reported on
// the viewer's own page without an exception or a box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpFileLocator.h"
#include "platform/ui/HelpViewer.h"

namespace kavintor::platform {
namespace {

const char* const kFile = R"(<helpfile title="Test Help" contents="1">
<topic context="1" title="Start page">
<p>Welcome. <a href="topic:2">Second</a></p>
</topic>
<topic context="2" title="Second page">
<p>The second topic.</p>
</topic>
)";

// A failed assertion here leaves only this helper, and the calling test goes on. The file is
// closed when the QFile goes out of scope, so the text is complete before a viewer opens it.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Answers the print dialog by printing to a PDF file; no other dialog is expected.
class PdfPrintDialog : public Dialogs {
 public:
  // The flag plays the user's choice: true prints, false cancels.
  PdfPrintDialog(QString path, bool confirm) : path_(std::move(path)), confirm_(confirm) {}
  std::optional<std::string> openFile(QWidget*, const FileDialogOptions&) override {
    // ADD_FAILURE notes the failure and goes on, which a function with a return value needs; FAIL
    // would return without one.
    ADD_FAILURE() << "open dialog";
    return std::nullopt;
  }
  std::optional<std::string> saveFile(QWidget*, const FileDialogOptions&) override {
    ADD_FAILURE() << "save dialog";
    return std::nullopt;
  }
  bool print(QWidget*, QPrinter& printer) override {
    ++shown;
    // The output is set even when the answer will be false. Pages printed in spite of a cancel
    // would then land at path_, where the cancel test looks for them.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    return confirm_;
  }
  int shown = 0;

 private:
  QString path_;
  bool confirm_;
};

class HelpViewerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test runs without its folder.
    ASSERT_TRUE(folder_.isValid());
    writeFile(folder_.filePath("Test.hlp"), kFile);
  }

  HelpFileLocator locator() const { return HelpFileLocator({folder_.path()}); }

  // Deletes the folder and its files when the fixture ends, after the viewers local to the tests
  // have gone.
  QTemporaryDir folder_;
};

TEST_F(HelpViewerTest, ShowsTheTopicOfAContextNumber) {
  HelpViewer viewer(locator());
  viewer.showTopic("Test.hlp", 2);
  EXPECT_EQ(viewer.currentContext(), 2);
  EXPECT_EQ(viewer.currentTitle(), "Second page");
  EXPECT_TRUE(viewer.problem().isEmpty());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains("The second topic."));
  // The topic's title comes first, then the title from the file's header.
  EXPECT_EQ(viewer.windowTitle(), "Second page - Test Help");
  EXPECT_EQ(viewer.filePath(), QDir(folder_.path()).filePath("Test.hlp"));
  EXPECT_TRUE(viewer.isVisible());
}

TEST_F(HelpViewerTest, FollowsALinkAndGoesBackAndForward) {
  HelpViewer viewer(locator());
  viewer.showTopic("Test.hlp", 1);
  EXPECT_FALSE(viewer.backAction()->isEnabled());
  // Tab moves the focus to the page's link, Return follows it, as a reader would.
  viewer.browser()->setFocus();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // sendEvent returns after the key has been handled, so the checks need no event loop.
  QApplication::sendEvent(viewer.browser(), &tab);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(viewer.browser(), &enter);
  ASSERT_EQ(viewer.currentContext(), 2);
  EXPECT_EQ(viewer.windowTitle(), "Second page - Test Help");  // the title follows the link
  EXPECT_TRUE(viewer.backAction()->isEnabled());

  viewer.backAction()->trigger();
  EXPECT_EQ(viewer.currentContext(), 1);
  EXPECT_EQ(viewer.windowTitle(), "Start page - Test Help");
  EXPECT_TRUE(viewer.forwardAction()->isEnabled());
  viewer.forwardAction()->trigger();
  EXPECT_EQ(viewer.currentContext(), 2);
  // The header names topic 1 as the contents. Going there is a step in the history like a link, so
  // Back below returns to topic 2, and F1 then has somewhere to come back from.
  viewer.contentsAction()->trigger();
  EXPECT_EQ(viewer.currentContext(), 1);
  // F1 in the help window: its contents, as help on the help.
  viewer.backAction()->trigger();
  ASSERT_EQ(viewer.currentContext(), 2);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(viewer.browser(), &f1);
  EXPECT_EQ(viewer.currentContext(), 1);
}

TEST_F(HelpViewerTest, UnknownContextIsReportedOnThePageWithTheTopicsToGoOn) {
  HelpViewer viewer(locator());
  // The parser refuses topics numbered 0, so this request cannot match one. The page must then
  // offer the titles of the topics that do exist.
  EXPECT_NO_THROW(viewer.showTopic("Test.hlp", 0));
  EXPECT_EQ(viewer.currentContext(), std::nullopt);
  const QString expected = QString("The help file %1 has no topic for context number 0.")
                               .arg(QDir(folder_.path()).filePath("Test.hlp"));
  EXPECT_EQ(viewer.problem(), expected);
  const QString page = viewer.browser()->toPlainText();
  EXPECT_TRUE(page.contains(expected));
  EXPECT_TRUE(page.contains("Start page"));
  EXPECT_TRUE(page.contains("Second page"));
  // No modal window is open: the report stands on the page and waits for no answer.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpViewerTest, MissingFileIsReportedOnThePageWithoutAnException) {
  HelpViewer viewer(locator());
  EXPECT_NO_THROW(viewer.showTopic("Absent.hlp", 100));
  EXPECT_EQ(viewer.currentContext(), std::nullopt);
  const QString expected =
      QString("The help file Absent.hlp was not found. Looked in: %1.").arg(folder_.path());
  EXPECT_EQ(viewer.problem(), expected);
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(expected));
  EXPECT_TRUE(viewer.filePath().isEmpty());
  // Without a loaded file there is no contents topic to go to.
  EXPECT_FALSE(viewer.contentsAction()->isEnabled());
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpViewerTest, DamagedFileIsReportedWithTheLine) {
  writeFile(folder_.filePath("Bad.hlp"), "<helpfile title=\"T\" contents=\"1\">\nstray text\n");
  HelpViewer viewer(locator());
  EXPECT_NO_THROW(viewer.showTopic("Bad.hlp", 1));
  EXPECT_TRUE(viewer.problem().contains("line 2: expected <topic"))
      << viewer.problem().toStdString();
}

TEST_F(HelpViewerTest, AFileRepairedSinceTheLastRequestIsReadAgain) {
  HelpViewer viewer(locator());
  // The file does not exist yet, so the first request fails. The second must look on disk again
  // instead of repeating the remembered failure.
  viewer.showTopic("Later.hlp", 1);
  ASSERT_FALSE(viewer.problem().isEmpty());
  writeFile(folder_.filePath("Later.hlp"), kFile);
  viewer.showTopic("Later.hlp", 1);
  EXPECT_EQ(viewer.currentContext(), 1);
  EXPECT_TRUE(viewer.problem().isEmpty());
}

TEST_F(HelpViewerTest, PrintsTheTopicThroughTheDialog) {
  const QString pdf = folder_.filePath("topic.pdf");
  PdfPrintDialog dialog(pdf, true);
  // The previous dialogs are put back before this local one is destroyed, or the installed pointer
  // would be left dangling. No assertion that can leave the test stands between the two calls.
  Dialogs* previous = installDialogs(&dialog);
  HelpViewer viewer(locator());
  viewer.showTopic("Test.hlp", 2);
  EXPECT_TRUE(viewer.printPage());
  installDialogs(previous);
  EXPECT_EQ(dialog.shown, 1);
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  // A PDF file begins with these five bytes, so pages were really written and not just an empty
  // file.
  EXPECT_TRUE(printed.read(5) == "%PDF-");
}

TEST_F(HelpViewerTest, CancelledPrintPrintsNothing) {
  const QString pdf = folder_.filePath("cancelled.pdf");
  PdfPrintDialog dialog(pdf, false);
  Dialogs* previous = installDialogs(&dialog);
  HelpViewer viewer(locator());
  viewer.showTopic("Test.hlp", 2);
  viewer.printAction()->trigger();
  installDialogs(previous);
  EXPECT_EQ(dialog.shown, 1);
  // The dialog has already set this path as the output, so a missing file means that nothing was
  // printed.
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(HelpViewerTest, LocatorSearchesItsFoldersInOrder) {
  QTemporaryDir second;
  ASSERT_TRUE(second.isValid());
  writeFile(second.filePath("Test.hlp"), kFile);
  writeFile(second.filePath("Only.hlp"), kFile);
  // Test.hlp is in both folders and must come from the first; Only.hlp is just in the second,
  // which shows that the search goes on.
  const HelpFileLocator search({folder_.path(), second.path()});
  EXPECT_EQ(search.locate("Test.hlp"), QDir(folder_.path()).filePath("Test.hlp"));
  EXPECT_EQ(search.locate("Only.hlp"), QDir(second.path()).filePath("Only.hlp"));
  EXPECT_EQ(search.locate("None.hlp"), std::nullopt);
  // A path is taken as it stands, not searched for.
  EXPECT_EQ(search.locate(second.filePath("Test.hlp")), QDir(second.path()).filePath("Test.hlp"));
  // Both folders hold a Test.hlp, yet a full path that does not exist finds nothing: its file name
  // alone is not searched for.
  EXPECT_EQ(search.locate("/nonexistent/Test.hlp"), std::nullopt);
}

}  // namespace
}  // namespace kavintor::platform
