// SPDX-License-Identifier: Apache-2.0
// F1 on a highlighted menu item: the item's help context, or its nearest enclosing item's, or
// 0; the request goes to the active window's own help file, else the application's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/ui/HelpContext.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/HelpService.h"

namespace kavintor::platform {
namespace {

class RecordingHelp : public HelpService {
 public:
  void showTopic(const QString& file, int context) override {
    requests.emplace_back(file, context);
  }
  std::vector<std::pair<QString, int>> requests;
};

class HelpContextTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = installHelpService(&help_);
    setApplicationHelpFile("/opt/test/App.hlp");
    installMenuHelpKey(qApp);

    // Outer menu > submenu "Columns" (context 50) > item without a context; and an item of
    // its own context directly in the outer menu.
    outer_ = new QMenu("Outer", &window_);
    own_ = outer_->addAction("Own");
    setHelpContext(own_, 106);
    plain_ = outer_->addAction("Plain");
    columns_ = outer_->addMenu("Columns");
    setHelpContext(columns_->menuAction(), 50);
    inner_ = columns_->addAction("Inner");
    deeper_ = columns_->addMenu("Deeper");
    deepest_ = deeper_->addAction("Deepest");
  }
  void TearDown() override {
    installHelpService(previous_);
    setApplicationHelpFile({});
  }

  void pressF1(QWidget* menu) {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(menu, &f1);
  }

  // Opens the menu, highlights the item and presses F1 on it.
  void pressF1On(QMenu* menu, QAction* item) {
    menu->popup({0, 0});
    menu->setActiveAction(item);
    ASSERT_EQ(menu->activeAction(), item);
    pressF1(menu);
  }

  RecordingHelp help_;
  HelpService* previous_ = nullptr;
  QWidget window_;
  QMenu* outer_ = nullptr;
  QMenu* columns_ = nullptr;
  QMenu* deeper_ = nullptr;
  QAction* own_ = nullptr;
  QAction* plain_ = nullptr;
  QAction* inner_ = nullptr;
  QAction* deepest_ = nullptr;
};

TEST_F(HelpContextTest, ResolvesOwnThenEnclosingThenZero) {
  EXPECT_EQ(resolveHelpContext(own_), 106);
  EXPECT_EQ(resolveHelpContext(inner_), 50);
  EXPECT_EQ(resolveHelpContext(deepest_), 50);  // two levels up
  EXPECT_EQ(resolveHelpContext(plain_), 0);
  EXPECT_EQ(resolveHelpContext(static_cast<const QAction*>(nullptr)), 0);
}

TEST_F(HelpContextTest, F1OnTheHighlightedItemRequestsItsContext) {
  pressF1On(outer_, own_);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 106);
  EXPECT_EQ(help_.requests[0].first, "/opt/test/App.hlp");
  EXPECT_FALSE(outer_->isVisible());  // the menu closes, as choosing would close it
}

TEST_F(HelpContextTest, F1InASubmenuFallsBackToTheEnclosingItem) {
  pressF1On(columns_, inner_);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 50);
}

TEST_F(HelpContextTest, F1OnAnItemWithoutContextAnywhereRequestsZero) {
  pressF1On(outer_, plain_);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 0);
}

TEST_F(HelpContextTest, F1DoesNotRunTheItemsCommand) {
  int chosen = 0;
  QObject::connect(own_, &QAction::triggered, [&] { ++chosen; });
  pressF1On(outer_, own_);
  EXPECT_EQ(chosen, 0);
}

TEST_F(HelpContextTest, F1OverAnOrdinaryWidgetDoesNothing) {
  pressF1(&window_);
  EXPECT_TRUE(help_.requests.empty());
}

// F1 over a control: its own context, a changing one while it gives one, else the nearest
// control or window around it that has one, a dialog's owner window included.
TEST_F(HelpContextTest, F1OverAControlAsksForItsOwnContextOrWhatSurroundsIt) {
  QWidget window;
  setHelpContext(&window, 100);
  auto* panel = new QWidget(&window);
  auto* plainControl = new QWidget(panel);
  auto* ownControl = new QWidget(panel);
  setHelpContext(ownControl, 128);
  int column = 0;
  auto* grid = new QWidget(panel);
  setHelpContext(grid, [&column] { return column; });
  auto* cellEditor = new QWidget(grid);
  QWidget dialog(&window, Qt::Dialog);
  auto* dialogButton = new QWidget(&dialog);

  const std::pair<QWidget*, int> cases[] = {
      {ownControl, 128}, {plainControl, 100}, {cellEditor, 100}, {dialogButton, 100}};
  for (const auto& [control, context] : cases) {
    help_.requests.clear();
    pressF1(control);
    ASSERT_EQ(help_.requests.size(), 1u);
    EXPECT_EQ(help_.requests[0].second, context);
  }
  column = 102;
  help_.requests.clear();
  pressF1(cellEditor);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 102);
  setHelpContext(grid, [] { return 107; });  // a new source replaces the old one
  EXPECT_EQ(resolveHelpContext(grid), 107);
  EXPECT_EQ(resolveHelpContext(static_cast<const QWidget*>(nullptr)), 0);
}

TEST_F(HelpContextTest, F1OnAMenuBarItem) {
  QMenuBar bar(&window_);
  QMenu* helpMenu = bar.addMenu("&Help");
  QAction* overview = helpMenu->addAction("&Overview");
  setHelpContext(overview, 100);
  EXPECT_EQ(resolveHelpContext(overview), 100);
  // The Help menu's own item has no context, so nothing above it lends one.
  EXPECT_EQ(resolveHelpContext(helpMenu->menuAction()), 0);
  pressF1(&bar);  // nothing highlighted in the bar
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 0);
}

TEST(HelpRequest, ActiveWindowsOwnFileComesFirst) {
  setApplicationHelpFile("/opt/test/App.hlp");
  QWidget plain;
  QWidget main;
  setWindowHelpFile(&main, "Kavintor.hlp");
  EXPECT_EQ(helpFileFor(&main), "Kavintor.hlp");
  EXPECT_EQ(helpFileFor(&plain), "/opt/test/App.hlp");
  EXPECT_EQ(helpFileFor(nullptr), "/opt/test/App.hlp");
  setApplicationHelpFile({});
}

}  // namespace
}  // namespace kavintor::platform
