// SPDX-License-Identifier: Apache-2.0
// The eighteen help commands: each handler asks for its own context number, each menu item
// carries the same number as its help context, the application's help file becomes the bare
// name at the first command, and F1 on the built menus opens the item's topic.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/HelpCommands.h"
#include "app/HelpFileSetting.h"
#include "app/HelpMenus.h"
#include "platform/ui/HelpContext.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/HelpService.h"

namespace kavintor::app {
namespace {

// Runs the help commands against a recorder that stands in for the help service, so each request
// can be read back as a pair of file name and context number. The fixture installs the recorder
// before a test and puts the earlier service back afterwards, because the service and the
// application's help file outlive a single test. One table of expected rows drives two
// parameterised tests: one calls the handler directly, the other looks up the menu item and builds
// its action. Other tests fill menus and reach the same recorder by triggering actions or sending
// F1.
class RecordingHelp : public platform::HelpService {
 public:
  void showTopic(const QString& file, int context) override {
    requests.emplace_back(file, context);
  }
  std::vector<std::pair<QString, int>> requests;
};

class HelpCommandsTest : public testing::Test {
 protected:
  // Installing returns the service that was in place before, which TearDown needs in order to
  // restore it.
  void SetUp() override { previous_ = platform::installHelpService(&help_); }
  void TearDown() override {
    platform::installHelpService(previous_);
    // Several tests set a full path; clearing it here keeps one test's path or shortened name out
    // of the next.
    platform::setApplicationHelpFile({});
  }
  RecordingHelp help_;
  platform::HelpService* previous_ = nullptr;
};

struct Row {
  // Serves as lookup key, action object name and test name suffix, so it must be unique and hold
  // only letters, digits or underscores. The captions, with their "&", "?" and spaces, could not
  // name a test.
  const char* item;
  const char* caption;
  // Need not follow from the item's name: item Tutorial21 goes with Tutorial2Click.
  const char* handlerName;
  void (*handler)();
  int context;
  HelpMenu menu;
};

// The commands as the main window offers them, in menu order.
const Row kRows[] = {
    {"Overview1", "&Overview", "Overview1Click", help::overview, 100, HelpMenu::Help},
    {"Tutorial1", "Tutorial &1", "Tutorial1Click", help::tutorial1, 116, HelpMenu::Help},
    {"Tutorial21", "Tutorial &2", "Tutorial2Click", help::tutorial2, 117, HelpMenu::Help},
    {"Address1", "Address", "Address1Click", help::address, 101, HelpMenu::Popup},
    {"Latitude1", "Latitude", "Latitude1Click", help::latitude, 102, HelpMenu::Popup},
    {"NorS1", "N or S", "NorS1Click", help::northOrSouth, 103, HelpMenu::Popup},
    {"Longitude1", "Longitude", "Longitude1Click", help::longitude, 104, HelpMenu::Popup},
    {"EorW1", "E or W", "EorW1Click", help::eastOrWest, 105, HelpMenu::Popup},
    {"ReferenceLong1", "Reference Long", "ReferenceLong1Click", help::referenceLongitude, 106,
     HelpMenu::Popup},
    {"Date1", "Date", "Date1Click", help::date, 107, HelpMenu::Popup},
    {"Time1", "Time", "Time1Click", help::time, 108, HelpMenu::Popup},
    {"Daylightsaving1", "Daylight saving?", "Daylightsaving1Click", help::daylightSaving, 109,
     HelpMenu::Popup},
    {"Azimuthangle1", "Azimuth angle", "Azimuthangle1Click", help::azimuthAngle, 110,
     HelpMenu::Popup},
    {"Elevationangle1", "Elevation angle", "Elevationangle1Click", help::elevationAngle, 111,
     HelpMenu::Popup},
    {"Wallbearing1", "Wall bearing", "Wallbearing1Click", help::wallBearing, 112, HelpMenu::Popup},
    {"MagVariation1", "Mag. Variation", "MagVariation1Click", help::magneticVariation, 113,
     HelpMenu::Popup},
    {"EorWVar1", "E or W Var.", "EorWVar1Click", help::eastOrWestVariation, 114, HelpMenu::Popup},
    {"XnYnZn1", "Xn, Yn, Zn", "XnYnZn1Click", help::obstructionPoints, 115, HelpMenu::Popup},
};

class HelpCommandRow : public HelpCommandsTest, public testing::WithParamInterface<Row> {};

TEST_P(HelpCommandRow, HandlerAsksForItsContextInTheBareFile) {
  const Row& row = GetParam();
  // The folders in this path give the handler something to strip; with a bare name here the checks
  // below would pass even if it stripped nothing.
  platform::setApplicationHelpFile("/usr/share/kavintor/Kavintor.hlp");
  row.handler();
  // Stops the test when the count is wrong, because the next lines index the first request.
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, row.context);
  EXPECT_EQ(help_.requests[0].first, "Kavintor.hlp");
  // The handler shortens the stored name as well as the one it sends, so later commands start from
  // the bare name.
  EXPECT_EQ(platform::applicationHelpFile(), "Kavintor.hlp");
}

TEST_P(HelpCommandRow, MenuItemCarriesTheSameContext) {
  const Row& row = GetParam();
  const HelpItem* item = findHelpItem(row.item);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->caption, row.caption);
  EXPECT_EQ(item->handlerName, row.handlerName);
  EXPECT_EQ(item->context, row.context);
  EXPECT_EQ(item->menu, row.menu);
  // Comparing function pointers ties the item to the very function that the other parameterised
  // test calls, so a menu entry wired to a neighbour's handler fails here.
  EXPECT_EQ(item->handler, row.handler);

  QWidget window;
  QAction* action = createHelpAction(*item, &window);
  EXPECT_EQ(action->objectName(), row.item);
  EXPECT_EQ(action->text(), row.caption);
  EXPECT_EQ(platform::helpContext(action), row.context);
  EXPECT_EQ(platform::resolveHelpContext(action), row.context);
}

INSTANTIATE_TEST_SUITE_P(Items, HelpCommandRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           // The item name ends the test's name, as in
                           // Items/HelpCommandRow.MenuItemCarriesTheSameContext/Latitude1, so a
                           // failure points at its row.
                           return std::string(info.param.item);
                         });

TEST_F(HelpCommandsTest, TableHoldsTheEighteenItemsInMenuOrder) {
  const auto items = helpItems();
  // Equal sizes must hold before the loop, which uses one index for both tables.
  ASSERT_EQ(items.size(), std::size(kRows));
  for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].itemName, kRows[i].item);
  // A name outside the table gives a null pointer, so callers must check the result before using
  // it.
  EXPECT_EQ(findHelpItem("About1"), nullptr);
}

TEST_F(HelpCommandsTest, HelpFileStaysTheBareNameAfterTheFirstCommand) {
  initialiseApplicationHelp("/opt/kavintor/share/kavintor/Kavintor.hlp");
  // Start-up keeps the full path; it is the first command that cuts it down.
  EXPECT_EQ(platform::applicationHelpFile(), "/opt/kavintor/share/kavintor/Kavintor.hlp");
  help::tutorial2();
  EXPECT_EQ(platform::applicationHelpFile(), "Kavintor.hlp");
  // A second command meets a name that is already bare and must leave it unchanged.
  help::obstructionPoints();
  EXPECT_EQ(platform::applicationHelpFile(), "Kavintor.hlp");
  ASSERT_EQ(help_.requests.size(), 2u);
  EXPECT_EQ(help_.requests[0], std::make_pair(QString("Kavintor.hlp"), 117));
  EXPECT_EQ(help_.requests[1], std::make_pair(QString("Kavintor.hlp"), 115));
}

TEST_F(HelpCommandsTest, DefaultHelpFileIsAnAbsolutePathToTheHelpFile) {
  const QString path = defaultHelpFilePath();
  // Only the form of the path is tested, so the help file need not exist where the path points.
  EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
  EXPECT_TRUE(path.endsWith("/Kavintor.hlp")) << path.toStdString();
}

TEST_F(HelpCommandsTest, PopupHasTheDisabledHeadingThenTheFifteenTopics) {
  QWidget window;
  QMenu popup(&window);
  addPopupHelpItems(popup);
  const auto actions = popup.actions();
  // QMenu counts separators among its actions, so 16 is the heading plus fifteen topics with no
  // room for a separator.
  ASSERT_EQ(actions.size(), 16);
  EXPECT_EQ(actions[0]->objectName(), "Helpwith1");
  EXPECT_EQ(actions[0]->text(), "Help with");
  EXPECT_FALSE(actions[0]->isEnabled());
  // Zero stands for no topic, so the heading has none of its own.
  EXPECT_EQ(platform::helpContext(actions[0]), 0);
  actions[0]->trigger();  // a disabled item cannot be chosen
  EXPECT_TRUE(help_.requests.empty());
  // The heading takes index 0, so index 6 is the sixth topic: Address, Latitude, N or S,
  // Longitude, E or W, then Reference Long, whose context is 106.
  EXPECT_EQ(actions[6]->text(), "Reference Long");
  actions[6]->trigger();
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 106);
}

TEST_F(HelpCommandsTest, HelpMenuItemsTriggerTheirTopics) {
  QWidget window;
  QMenu menu(&window);
  addHelpMenuItems(menu);
  const auto actions = menu.actions();
  ASSERT_EQ(actions.size(), 3);
  // Index 2 is the third item, Tutorial 2, hence context 117 below.
  actions[2]->trigger();
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 117);
}

TEST_F(HelpCommandsTest, F1OnAHighlightedPopupItemOpensItsTopicWithoutTheCommand) {
  platform::setApplicationHelpFile("/opt/kavintor/share/kavintor/Kavintor.hlp");
  // Must come before the key event, since this call sets up the F1 handling that the test relies
  // on.
  installMenuHelpKey();
  QWidget window;
  QMenu popup(&window);
  addPopupHelpItems(popup);
  QAction* wall = popup.findChild<QAction*>("Wallbearing1");
  ASSERT_NE(wall, nullptr);
  // popup() returns at once, where exec() would wait for the user to choose and hold up the test.
  popup.popup({0, 0});
  popup.setActiveAction(wall);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the request can be checked straight away, and
  // the event may live on the stack.
  QApplication::sendEvent(&popup, &f1);
  ASSERT_EQ(help_.requests.size(), 1u);
  EXPECT_EQ(help_.requests[0].second, 112);
  // No handler ran, so the application's help file is still the path set at start.
  EXPECT_EQ(platform::applicationHelpFile(), "/opt/kavintor/share/kavintor/Kavintor.hlp");
}

}  // namespace
}  // namespace kavintor::app
