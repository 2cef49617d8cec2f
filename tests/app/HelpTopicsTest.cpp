// SPDX-License-Identifier: Apache-2.0
// F1 everywhere: every menu item, window and control the user can reach leads to a topic of the
// shipped help file, and no two commands share one (a button that gives a menu command again
// shares that command's topic; a window's Help button opens the window's own).
#include <QAbstractButton>
#include <QComboBox>
#include <QMenuBar>
#include <map>
#include <set>

#include "MainWindowFixture.h"
#include "RecordingHelp.h"
#include "app/HelpTopics.h"
#include "diagrams/SunHoursWindow.h"
#include "platform/ui/HelpContext.h"
#include "platform/ui/HelpFile.h"

namespace kavintor::app::testing {
namespace {

using testing_support::RecordingHelp;

// A command as the user tells it apart: the window it acts in and its caption, without the
// access key's "&" and a trailing "...".
struct Command {
  const QWidget* window;
  QString caption;
  bool operator<(const Command& other) const {
    return std::tie(window, caption) < std::tie(other.window, other.caption);
  }
};

QString plainCaption(QString caption) {
  caption.remove('&');
  if (caption.endsWith("...")) caption.chop(3);
  return caption;
}

class HelpTopicsTest : public MainWindowTest {
 protected:
  HelpTopicsTest() {
    const auto file = platform::HelpFile::load(KAVINTOR_SOURCE_DIR "/help/Kavintor.hlp");
    for (const auto* topic : file.topics()) shipped.insert(topic->context);
  }

  // Every item of a menu and of its submenus, with the window the menu belongs to.
  void walk(const QWidget* window, const QMenu& menu) {
    for (QAction* item : menu.actions()) {
      if (item->isSeparator()) continue;
      expectTopic(item->text(), platform::resolveHelpContext(item));
      if (item->menu()) {
        walk(window, *item->menu());
      } else if (item->isEnabled()) {
        noteCommand({window, plainCaption(item->text())}, platform::resolveHelpContext(item));
      }
    }
  }

  // The window, and every control in it that the user can reach: by the keyboard or by a click.
  void walk(const QWidget& window) {
    expectTopic(window.windowTitle(), platform::resolveHelpContext(&window));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (control->window() != &window || control->isHidden()) continue;
      const auto* button = qobject_cast<const QAbstractButton*>(control);
      if (!button && control->focusPolicy() == Qt::NoFocus) continue;
      // A button is named by its hint where it shows a glyph (the navigator's).
      const QString caption =
          !button ? QString()
                  : plainCaption(button->toolTip().isEmpty() ? button->text() : button->toolTip());
      expectTopic(control->metaObject()->className() + (" " + caption),
                  platform::resolveHelpContext(control));
      // A window's Help button opens the window's topic: that is its topic too. A button with
      // no caption (the grid's corner) is no command.
      if (!caption.isEmpty() && caption != "Help")
        noteCommand({&window, caption}, platform::resolveHelpContext(control));
    }
  }

  void expectTopic(const QString& what, int context) {
    ++walked;
    EXPECT_NE(context, 0) << what.toStdString() << " has no topic";
    EXPECT_TRUE(shipped.count(context))
        << what.toStdString() << ": topic " << context << " is not in the help file";
  }

  void noteCommand(const Command& command, int context) { commandsOf[context].insert(command); }

  std::set<int> shipped;
  std::map<int, std::set<Command>> commandsOf;
  int walked = 0;
};

TEST_F(HelpTopicsTest, EveryItemWindowAndControlHasATopicAndNoTwoCommandsShareOne) {
  chooseOpen(siteTable("sites.db", {kSydney, kGreenwich}));
  MainWindow& main = form();
  main.sunHoursItem->trigger();  // the Sun Hours window exists from its first use
  auto* sunHours = main.findChild<diagrams::SunHoursWindow*>();
  ASSERT_NE(sunHours, nullptr);

  for (QAction* menu : main.menuBar()->actions()) {
    expectTopic(menu->text(), platform::resolveHelpContext(menu));
    walk(&main, *menu->menu());
  }
  walk(&main, *main.helpPopup);
  for (const QWidget* window : std::initializer_list<const QWidget*>{
           &main, &windows->chartWindow(), &windows->planWindow(), sunHours})
    walk(*window);
  // The walk reached the windows' controls, not only the menus.
  EXPECT_GT(walked, 70);

  for (const auto& [context, commands] : commandsOf) {
    if (commands.size() == 1) continue;
    std::string names;
    for (const Command& c : commands)
      names += " [" + c.window->windowTitle().toStdString() + ": " + c.caption.toStdString() + "]";
    ADD_FAILURE() << "topic " << context << " is shared by" << names;
  }
}

// F1 as the user presses it: on a highlighted menu item, in the grid (the column's topic), on
// the navigator (its chosen button's), in the Sun Hours window and in the chart window.
TEST_F(HelpTopicsTest, F1OpensTheTopicOfWhatHasTheFocus) {
  RecordingHelp help;
  chooseOpen(siteTable("sites.db", {kSydney}));
  MainWindow& main = form();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  main.fileMenu->popup({0, 0});
  main.fileMenu->setActiveAction(main.newItem);
  QTest::keyClick(main.fileMenu, Qt::Key_F1);
  main.siteMenu->popup({0, 0});
  main.siteMenu->setActiveAction(main.sunHoursItem);
  QTest::keyClick(main.siteMenu, Qt::Key_F1);
  EXPECT_EQ(help.contexts, (std::vector<int>{topic::kNew, topic::kSunHours}));

  const auto pressF1 = [&help](QWidget* where) {
    help.contexts.clear();
    QTest::keyClick(where, Qt::Key_F1);
    return help.contexts.size() == 1 ? help.contexts[0] : -1;
  };
  platform::DBGrid& grid = *main.grid;
  const auto& table = main.siteTable().dataSet;
  grid.setCurrentIndex(grid.gridModel().index(0, table.fieldByName("Reference Long.").index()));
  EXPECT_EQ(pressF1(&grid), 106);
  grid.setCurrentIndex(grid.gridModel().index(0, table.fieldByName("Y5").index()));
  EXPECT_EQ(pressF1(&grid), 115);
  main.navigator->setFocus();
  EXPECT_EQ(pressF1(main.navigator),
            topic::kNavigator[static_cast<size_t>(main.navigator->keyboardButton())]);
  EXPECT_EQ(pressF1(main.calculateButton), topic::kCalculate);

  main.sunHoursItem->trigger();
  auto* sunHours = main.findChild<diagrams::SunHoursWindow*>();
  ASSERT_NE(sunHours, nullptr);
  EXPECT_EQ(pressF1(sunHours), topic::kSunHours);
  EXPECT_EQ(pressF1(sunHours->outlineList), topic::kOutlineModes);
  EXPECT_EQ(pressF1(&windows->chartWindow()), topic::kPlot);
  EXPECT_EQ(pressF1(windows->planWindow().moveButton), topic::kPlanMove);
}

}  // namespace
}  // namespace kavintor::app::testing
