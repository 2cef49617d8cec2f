// SPDX-License-Identifier: Apache-2.0
// The help viewer: a window that shows the topic of a context number from a help file (see
// HelpFile.h for the format), with back and forward through the topics seen, links between
// topics, a Contents button (F1 too: help on the help window is its contents) and printing of the
// topic shown.
//
// Nothing here throws or opens a box of its own: a help file that is missing or damaged, or a
// context number without a topic, is reported on the viewer's own page, and the request ends
// normally. Printing goes through the print dialog of dialogs(), which tests replace.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/ui/HelpFile.h"
#include "platform/ui/HelpFileLocator.h"

class QAction;
class QTextBrowser;

namespace kavintor::platform {

class HelpBrowser;

class HelpViewer : public QWidget {
 public:
  explicit HelpViewer(HelpFileLocator locator, QWidget* parent = nullptr);
  ~HelpViewer() override;

  // Opens `fileName` (a bare name is looked up in the locator's folders) and shows the topic of
  // `context`, then shows the window and brings it to the front.
  void showTopic(const QString& fileName, int context);

  // The context number of the topic on the page; nothing while the page reports a problem.
  std::optional<int> currentContext() const;
  // The title of the topic on the page; empty while the page reports a problem.
  QString currentTitle() const;
  // What the page reports when it shows no topic; empty while it shows one.
  QString problem() const;
  // The path of the help file in use; empty when none could be read.
  const QString& filePath() const { return filePath_; }

  void goBack();
  void goForward();
  void showContents();
  // Prints the page after the print dialog; false when the user cancels.
  bool printPage();

  QTextBrowser* browser() const;
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }
  QAction* contentsAction() const { return contents_; }
  QAction* printAction() const { return print_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createToolBar();
  bool openFile(const QString& fileName);
  void showFileProblem(const QString& message);
  void updateTitle();
  QString pageFor(int context) const;

  HelpFileLocator locator_;
  std::optional<HelpFile> file_;
  QString filePath_;
  QString fileProblem_;
  HelpBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* contents_ = nullptr;
  QAction* print_ = nullptr;

  friend class HelpBrowser;
};

}  // namespace kavintor::platform
