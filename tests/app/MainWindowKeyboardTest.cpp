// SPDX-License-Identifier: Apache-2.0
// The main window by keyboard and by size: moving through the grid (the navigator follows every
// move, the grid keeps its column), leaving it, access keys, the Site menu, Shift+F10, and the
// grid growing with the window.
#include <QMenuBar>

#include "MainWindowFixture.h"

namespace kavintor::app::testing {
namespace {

using platform::DataSetState;
using platform::NavigateButton;

using MoveButtons = std::array<bool, 4>;  // first, prior, next, last

// Packs the four enabled states into one value, so that a single comparison checks the whole set
// of buttons. The order is that of the alias above: on the first of several records the result is
// {false, false, true, true}.
MoveButtons moveButtons(const platform::DBNavigator& navigator) {
  return {navigator.button(NavigateButton::First)->isEnabled(),
          navigator.button(NavigateButton::Prior)->isEnabled(),
          navigator.button(NavigateButton::Next)->isEnabled(),
          navigator.button(NavigateButton::Last)->isEnabled()};
}

class MainWindowKeyboardTest : public MainWindowTest {
 protected:
  // Fails the test if the window does not come up, but an ASSERT in a helper leaves the helper and
  // not the test that called it. It also needs the void return type.
  void openShown(std::vector<Site> sites) {
    chooseOpen(siteTable("sites.db", sites));
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    // Qt reports a focus widget and fires window shortcuts just for the active window, and
    // activation arrives later from the window system, so the request has to be followed by a
    // wait.
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  void clickCell(int row, int column) {
    platform::DBGrid& grid = *form().grid;
    const QModelIndex index = grid.gridModel().index(row, column);
    // visualRect() is in viewport coordinates and a cell scrolled out of view lies outside the
    // viewport, so the cell is brought into view before its centre is taken.
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
  }

  int lastColumn() { return form().grid->gridModel().columnCount() - 1; }
};

// Three records are the fewest that give a first, a middle and a last position. Grid rows count
// from 0 and recNo() from 1, so row 2 is record 3.
TEST_F(MainWindowKeyboardTest, TheNavigatorFollowsEveryMoveOfTheGridWrapAroundIncluded) {
  openShown({kSydney, kGreenwich, kSydney});
  platform::DBGrid& grid = *form().grid;
  const MoveButtons atFirst{false, false, true, true}, inMiddle{true, true, true, true},
      atLast{true, true, false, false};
  clickCell(1, 0);
  EXPECT_EQ(moveButtons(*form().navigator), inMiddle);
  clickCell(2, lastColumn());
  EXPECT_EQ(moveButtons(*form().navigator), atLast);
  QTest::keyClick(&grid, Qt::Key_Tab);  // wraps to the first record
  EXPECT_EQ(form().siteTable().dataSet.recNo(), 1);
  EXPECT_EQ(grid.currentIndex().column(), 0);
  EXPECT_EQ(moveButtons(*form().navigator), atFirst);
  QTest::keyClick(&grid, Qt::Key_Backtab);  // and back round to the last
  EXPECT_EQ(form().siteTable().dataSet.recNo(), 3);
  EXPECT_EQ(moveButtons(*form().navigator), atLast);
  // The plain case beside the wrap: Tab in the last cell of row 0 goes to row 1, which is record 2
  // and has a neighbour on both sides.
  clickCell(0, lastColumn());
  QTest::keyClick(&grid, Qt::Key_Tab);  // to the next record
  EXPECT_EQ(form().siteTable().dataSet.recNo(), 2);
  EXPECT_EQ(moveButtons(*form().navigator), inMiddle);
  // The same position reached through the navigator itself, from record 2 to 1 and back to 2. Had
  // First alone been ignored, Next would have gone to record 3 and left the buttons at atLast.
  form().navigator->button(NavigateButton::First)->click();
  form().navigator->button(NavigateButton::Next)->click();
  EXPECT_EQ(moveButtons(*form().navigator), inMiddle);
}

TEST_F(MainWindowKeyboardTest, TheGridKeepsItsColumnAfterANavigatorMoveAndAPost) {
  openShown({kSydney, kGreenwich});
  platform::DBGrid& grid = *form().grid;
  const int latitude = form().siteTable().dataSet.fieldByName("Latitude").index();
  clickCell(0, latitude);
  form().navigator->button(NavigateButton::Next)->click();
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(grid.currentIndex().column(), latitude);
  typeIntoCell(1, "Latitude", "50");
  form().navigator->button(NavigateButton::Post)->click();
  // The post has to have gone through before the column check means anything; a refused post would
  // leave the state at Edit.
  ASSERT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(grid.currentIndex().column(), latitude);
}

TEST_F(MainWindowKeyboardTest, TabMovesBetweenCellsAndCtrlTabLeavesTheGrid) {
  openShown({kSydney, kGreenwich});
  platform::DBGrid& grid = *form().grid;
  clickCell(0, 0);
  QTest::keyClick(&grid, Qt::Key_Tab);
  EXPECT_EQ(grid.currentIndex().column(), 1);
  EXPECT_TRUE(grid.hasFocus());
  QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form().navigator);
  grid.setFocus();
  // Shift+Tab can arrive as Key_Tab with Shift or as Key_Backtab, so both forms are sent.
  // Backwards from the grid, the first stop in the tab order, the focus wraps to the shadow
  // button, the last one.
  QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form().shadowButton);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form().shadowButton);

  // From a cell being typed in: the text goes into the record as leaving a cell does.
  typeWithoutEnter(0, "Address", "Circular Quay");
  // While a cell is being typed in, the focus is in its editor, so the key goes to the focus
  // widget and not to the grid.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form().navigator);
  EXPECT_EQ(form().siteTable().dataSet.fieldByName("Address").asText(), "Circular Quay");
  // Leaving the cell fills the field but does not post the record.
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
}

// The mnemonic letter of a caption ("E&xit": x), lower case.
QChar accessKey(const QString& caption) {
  // In "E&xit" the mark is at 1 and the letter at 2. A caption without a mark, or with the mark as
  // its last character, gives a null QChar; the size test keeps at() within the string.
  const int amp = caption.indexOf('&');
  return amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1).toLower() : QChar();
}

TEST_F(MainWindowKeyboardTest, CommandButtonsHaveAccessKeysAndTheSiteMenuOffersTheirCommands) {
  MainWindow& f = form();
  QStringList bar;
  for (const QAction* a : f.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Site", "&Options", "&Help"}));

  QString keys;  // every access key of the menu bar and the buttons, once each
  // The menus bring f, s, o and h. Each button below must add a new letter, as one shared by two
  // of them would make Alt with that letter ambiguous.
  for (const QString& caption : bar) keys += accessKey(caption);
  for (QPushButton* b : {f.calculateButton, f.plotButton, f.shadowButton, f.exitButton}) {
    const QChar key = accessKey(b->text());
    ASSERT_FALSE(key.isNull()) << b->text().toStdString();
    EXPECT_FALSE(keys.contains(key)) << b->text().toStdString();
    keys += key;
  }

  const struct {
    QAction* item;
    QPushButton* button;
    QKeySequence shortcut;
  } items[] = {{f.calculateItem, f.calculateButton, QKeySequence(Qt::Key_F5)},
               {f.plotItem, f.plotButton, QKeySequence(Qt::Key_F6)},
               {f.shadowItem, f.shadowButton, QKeySequence(Qt::Key_F7)}};
  // The three commands, then the Sun Hours and Shadow diagrams windows.
  ASSERT_EQ(f.siteMenu->actions().size(), 5);
  EXPECT_EQ(f.siteMenu->actions()[3]->text(), QStringLiteral("Sun &Hours"));
  EXPECT_EQ(f.siteMenu->actions()[4]->text(), QStringLiteral("Shado&w diagrams..."));
  for (size_t i = 0; i < std::size(items); ++i) {
    EXPECT_EQ(f.siteMenu->actions()[static_cast<int>(i)], items[i].item);
    EXPECT_EQ(items[i].item->text(), items[i].button->text());
    EXPECT_EQ(items[i].item->shortcut(), items[i].shortcut);
  }

  // Each runs its command: on a closed table, the closed-table message.
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  for (const auto& item : items) {
    messages.shown.clear();
    QTest::keySequence(&f, item.shortcut);
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{"Cannot perform this operation on a closed dataset."})
        << item.item->text().toStdString();
  }
}

TEST_F(MainWindowKeyboardTest, ShiftF10OpensThePopUpHelpMenu) {
  openShown({kSydney});
  form().grid->setFocus();
  QTest::keyClick(form().grid, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(form().helpPopup->isVisible());
  form().helpPopup->hide();
}

TEST_F(MainWindowKeyboardTest, TheGridGrowsWithTheWindowAndTheButtonsKeepTheirPlacesBelowIt) {
  MainWindow& f = form();
  const QSize start = f.size();
  // The checks below rely on this order: 0 is the grid, 1 to 3 the command buttons, 4 Exit, 5 the
  // navigator and 6 the hint.
  QWidget* controls[] = {f.grid,       f.calculateButton, f.plotButton, f.shadowButton,
                         f.exitButton, f.navigator,       f.hintLabel};
  std::vector<QRect> before;
  for (QWidget* c : controls) before.push_back(c->geometry());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.size(), start);  // shown, the window keeps its start layout
  for (size_t i = 0; i < std::size(controls); ++i)
    EXPECT_EQ(controls[i]->geometry(), before[i]) << i;

  f.resize(start + QSize(200, 120));
  QCoreApplication::processEvents();
  EXPECT_EQ(f.grid->geometry(), before[0].adjusted(0, 0, 200, 120));
  // The 200 extra pixels of width are halved to 100, so the three buttons keep their place under
  // the middle of the grid; Exit takes the full 200 and keeps its distance from the right edge.
  for (size_t i = 1; i <= 3; ++i)
    EXPECT_EQ(controls[i]->geometry(), before[i].translated(100, 120)) << i;
  EXPECT_EQ(f.exitButton->geometry(), before[4].translated(200, 120));
  EXPECT_EQ(f.navigator->geometry(), before[5]);
  EXPECT_EQ(f.hintLabel->geometry(), before[6]);

  f.resize(start);
  QCoreApplication::processEvents();
  for (size_t i = 0; i < std::size(controls); ++i)
    EXPECT_EQ(controls[i]->geometry(), before[i]) << i;
}

TEST_F(MainWindowKeyboardTest, TheDrawingsOfAClosedTableSayItIsClosedAndShowNothing) {
  for (QPushButton* button : {form().plotButton, form().shadowButton}) {
    messages.shown.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{"Cannot perform this operation on a closed dataset."})
        << button->text().toStdString();
  }
  // The refusal comes without either drawing window being shown.
  EXPECT_FALSE(windows->chartWindow().isVisible());
  EXPECT_FALSE(windows->planWindow().isVisible());
}

}  // namespace
}  // namespace kavintor::app::testing
