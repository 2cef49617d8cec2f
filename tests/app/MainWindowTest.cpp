// SPDX-License-Identifier: Apache-2.0
// The main window through its real widgets: layout, menus, pop-up menu, start state, the grid's
// editing, the calculation, Exit and About.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <limits>

#include "MainWindowFixture.h"
#include "PlainSiteRecord.h"
#include "StoredNumbers.h"
#include "diagrams/SunHoursWindow.h"
#include "platform/data/DateTimeText.h"
#include "platform/data/DisplayFormat.h"
#include "platform/ui/FormScaling.h"
#include "solar/SunPosition.h"

namespace kavintor::app::testing {
namespace {

using platform::DataSetState;
using platform::NavigateButton;

// Gives the texts in menu order with their '&' marks, so one comparison checks captions, access
// keys and order together. A separator would show up as an empty caption.
QStringList captionsOf(const QMenu& menu) {
  QStringList captions;
  for (const QAction* a : menu.actions()) captions << a->text();
  return captions;
}

TEST_F(MainWindowTest, HasEveryControlWithItsCaptionAndTheDesignedLayoutScaledToTheScreen) {
  MainWindow& f = form();
  EXPECT_EQ(f.windowTitle(), "Kavintor");
  EXPECT_EQ(f.hintLabel->text(), "For help with individual items below click right mouse button");
  EXPECT_EQ(f.calculateButton->text(), "&Calculate Azimuth and Elevation angles");
  EXPECT_EQ(f.plotButton->text(), "&Plot Sun's path and obstruction");
  EXPECT_EQ(f.shadowButton->text(), "&Draw shadow diagram");
  EXPECT_EQ(f.exitButton->text(), "E&xit");
  EXPECT_FALSE(f.exitButton->icon().isNull());

  // One scale for the whole layout (the window font's size on this screen, grown so that the
  // captions fit), within a pixel of rounding.
  const double k = f.calculateButton->width() / 273.0;
  // k is measured from the calculate button, designed 273 wide. The 0.01 allows for that width
  // being a whole number of pixels.
  EXPECT_GE(k, platform::formScaleFactor(f) - 0.01);
  // Tests x, y, width and height against the design value times k, with 2 pixels of slack. With k
  // at 1.5 a design x of 136 becomes 204, and 202 to 206 pass.
  const auto near = [k](QRect actual, QRect design) {
    const auto close = [k](int a, int d) { return std::abs(a - d * k) <= 2.0; };
    return close(actual.x(), design.x()) && close(actual.y(), design.y()) &&
           close(actual.width(), design.width()) && close(actual.height(), design.height());
  };
  const struct {
    QWidget* control;
    QRect design;
  } layout[] = {
      {f.hintLabel, {104, 32, 349, 16}},     {f.grid, {8, 48, 529, 153}},
      {f.navigator, {144, 0, 240, 25}},      {f.calculateButton, {136, 208, 273, 25}},
      {f.plotButton, {136, 248, 273, 25}},   {f.exitButton, {456, 248, 75, 25}},
      {f.shadowButton, {136, 288, 273, 25}},
  };
  for (const auto& c : layout)
    EXPECT_TRUE(near(c.control->geometry(), c.design)) << c.control->metaObject()->className();
  // The caption is measured with its '&' and 8 pixels are kept free beside it, so the drawn text
  // needs a little less room than is asked for here.
  for (QPushButton* b : {f.calculateButton, f.plotButton, f.shadowButton})
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
        << b->text().toStdString();
  EXPECT_LE(f.hintLabel->fontMetrics().horizontalAdvance(f.hintLabel->text()),
            f.hintLabel->width());

  // Tab order: grid, navigator, calculate, plot, exit, shadow.
  const auto nextTabStop = [](const QWidget* w) {
    // The focus chain also runs through widgets that Tab passes by and through the inner widgets
    // of a control such as the grid. Both kinds are skipped, so the result is the next control a
    // user would reach.
    const QWidget* next = w->nextInFocusChain();
    while (next && (!(next->focusPolicy() & Qt::TabFocus) || w->isAncestorOf(next)))
      next = next->nextInFocusChain();
    return next;
  };
  const QWidget* chain[] = {f.grid,       f.navigator,  f.calculateButton,
                            f.plotButton, f.exitButton, f.shadowButton};
  for (size_t i = 0; i + 1 < std::size(chain); ++i)
    EXPECT_EQ(nextTabStop(chain[i]), chain[i + 1]) << i;
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndThePopUpItsDisabledHeading) {
  MainWindow& f = form();
  QStringList bar;
  for (const QAction* a : f.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, QStringList({"&File", "&Site", "&Options", "&Help"}));
  EXPECT_EQ(captionsOf(*f.fileMenu),
            QStringList({"&New", "&Open", "&Save", "&Print", "Print Pre&view", "E&xit"}));
  EXPECT_EQ(captionsOf(*f.helpMenu),
            QStringList({"&Overview", "Tutorial &1", "Tutorial &2", "About"}));
  const QStringList popup = captionsOf(*f.helpPopup);
  // Asserted and not just expected, since front() and back() need a list that is not empty.
  ASSERT_EQ(popup.size(), 16);
  EXPECT_EQ(popup.front(), "Help with");
  EXPECT_FALSE(f.helpPopup->actions().front()->isEnabled());
  EXPECT_EQ(popup.back(), "Xn, Yn, Zn");
}

TEST_F(MainWindowTest, ARightClickOnAnyControlOpensThePopUpMenu) {
  MainWindow& f = form();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // A scroll area gets its mouse and context menu events on the viewport, hence the grid's
  // viewport here. The casts give the list one element type.
  for (QWidget* target :
       {static_cast<QWidget*>(f.grid->viewport()), static_cast<QWidget*>(f.calculateButton),
        static_cast<QWidget*>(f.hintLabel)}) {
    // Qt wants the position both in the widget's own coordinates and on the screen. sendEvent()
    // returns after the event is handled, so the menu's state can be read at once.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(f.helpPopup->isVisible()) << target->metaObject()->className();
    // Closed again so that the next control has to open it itself.
    f.helpPopup->hide();
  }
}

TEST_F(MainWindowTest, StartsClosedWithAnEmptyGridADisabledNavigatorAndTheOtherWindowsHidden) {
  MainWindow& f = form();
  EXPECT_EQ(f.siteTable().dataSet.state(), DataSetState::Inactive);
  EXPECT_EQ(f.grid->gridModel().rowCount(), 0);
  // The columns exist before a table is opened; the rows come with it.
  EXPECT_EQ(f.grid->gridModel().columnCount(), 38);
  for (int b = 0; b < platform::kNavigateButtonCount; ++b)
    EXPECT_FALSE(f.navigator->button(static_cast<NavigateButton>(b))->isEnabled()) << b;
  EXPECT_EQ(windows->chartWindow().windowTitle(), "Sun's Path and Obstruction");
  EXPECT_EQ(windows->dataSheet().windowTitle(), "Kavintor data");
  EXPECT_EQ(windows->dataSheet().size(), QSize(800, 469));
  EXPECT_EQ(windows->planWindow().windowTitle(), "Plan View of Shadow");
  for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(&windows->chartWindow()),
                     static_cast<QWidget*>(&windows->dataSheet()),
                     static_cast<QWidget*>(&windows->planWindow())})
    EXPECT_FALSE(w->isVisible());

  QTest::mouseClick(f.calculateButton, Qt::LeftButton);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"Cannot perform this operation on a closed dataset."});
  EXPECT_EQ(messages.shown.at(0).caption, "Kavintor");
}

// Row 1, Greenwich, takes the refused values one after another. Each must raise exactly one
// message and leave the old text in the cell, and the record must still take a good value at the
// end.
TEST_F(MainWindowTest,
       TheGridShowsTheOpenedTableAndRefusedValuesShowTheirMessageAndKeepTheOldValue) {
  chooseOpen(siteTable("sites.db", {kSydney, kGreenwich}));
  // The text after << is evaluated on failure alone, so at(0) is not reached while the list is
  // empty.
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
  MainWindow& f = form();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.grid->gridModel().rowCount(), 2);
  EXPECT_EQ(cell(0, "Address"), "Opera House forecourt, Sydney");
  EXPECT_EQ(cell(1, "Address"), "Royal Observatory, Greenwich");
  EXPECT_EQ(cell(1, "Latitude"), "51.4769");
  EXPECT_EQ(cell(1, "Date"), "21 Jun 2026");
  EXPECT_EQ(cell(0, "Daylight saving?"), "True");
  EXPECT_EQ(f.grid->gridModel().headerData(9, Qt::Horizontal).toString(), "Azimuth angle");
  auto& model = f.grid->gridModel();
  // The role gives horizontal and vertical flags together; the mask picks out the one in question.
  // Column 1 is right-aligned, while column 9, the azimuth angle, is left-aligned although it
  // holds a number.
  EXPECT_EQ(
      model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
      Qt::AlignRight);
  EXPECT_EQ(
      model.data(model.index(0, 9), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft,
      Qt::AlignLeft);

  // The refusals come from different rules: range, number format, the choice of N or S, and the
  // calendar. The hemisphere has its own column, so -33 is outside 0 to 90 just as 90.5 is.
  const struct {
    const char* column;
    const char* typed;
    const char* message;
    const char* kept;
  } refused[] = {
      {"Latitude", "90.5",
       "90.5 is not a valid value for field 'Latitude'. The allowed range is 0 to 90.", "51.4769"},
      {"Latitude", "-33",
       "-33 is not a valid value for field 'Latitude'. The allowed range is 0 to 90.", "51.4769"},
      {"Latitude", "north", "'north' is not a valid floating point value for field 'Latitude'",
       "51.4769"},
      {"N or S", "E", "must enter N or S.", "N"},
      {"Date", "31 Feb 2026", "'31 Feb 2026' is not a valid date.", "21 Jun 2026"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.typed);
    messages.shown.clear();
    typeIntoCell(1, r.column, r.typed);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{r.message});
    EXPECT_EQ(cell(1, r.column), r.kept);
  }
  // 31,000 typed digits are refused like any bad number, quoting only their start.
  messages.shown.clear();
  typeIntoCell(1, "Latitude", QString(31000, QLatin1Char('1')));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{
                              "'" + std::string(40, '1') +
                              "...' is not a valid floating point value for field 'Latitude'"});
  EXPECT_EQ(cell(1, "Latitude"), "51.4769");
  // An accepted value after all the refusals: row 1 is still current, as record 2, and is now
  // being edited.
  typeIntoCell(1, "Wall Bearing", "360");
  EXPECT_EQ(cell(1, "Wall Bearing"), "360");
  EXPECT_EQ(f.siteTable().dataSet.state(), DataSetState::Edit);
  EXPECT_EQ(f.siteTable().dataSet.recNo(), 2);
}

// Follows two edits to the file by two routes: the first is posted by moving to row 1, the second
// by the Save item. No message may appear on the way.
TEST_F(MainWindowTest, MovingToAnotherRowPostsTheChangedRecord) {
  const std::string file = siteTable("sites.db", {kSydney, kGreenwich});
  chooseOpen(file);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(0, "Address", "Circular Quay");
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  typeIntoCell(1, "Address", "Greenwich Park");  // moving there posts the first
  EXPECT_EQ(cell(0, "Address"), "Circular Quay");
  form().saveItem->trigger();
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(storedAddresses(file), (std::vector<std::string>{"Circular Quay", "Greenwich Park"}));
}

TEST_F(MainWindowTest, EscapeInTheGridCancelsTheEditAndShowsTheStoredValuesAgain) {
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(0, "Address", "Bennelong Point");
  ASSERT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  // The typed text is in the record by now, so Escape goes to the grid and takes back the record's
  // edit, not the text of an open cell editor.
  QTest::keyClick(form().grid, Qt::Key_Escape);
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(cell(0, "Address"), kSydney.address.c_str());
  form().close();
  // Read after the window is closed, so a write made on closing would show here too.
  EXPECT_EQ(storedAddresses(file), std::vector<std::string>{kSydney.address});
}

// A latitude that is not a number (another program stored it): the calculation's error box
// names the column and the record gets no angles.
TEST_F(MainWindowTest, CalculateOnALatitudeThatIsNotANumberShowsTheErrorBox) {
  Site marked = kSydney;
  // An unusual value that serves as a marker: replaceStoredNumber() is given it to find the number
  // in the file and puts NaN in its place. This has to happen before the window opens the table.
  marked.latitude = 12.3456789;
  const std::string file = siteTable("sites.db", {marked});
  testing_support::replaceStoredNumber(file, marked.latitude,
                                       std::numeric_limits<double>::quiet_NaN());
  chooseOpen(file);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  QTest::mouseClick(form().calculateButton, Qt::LeftButton);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"Field 'Latitude' does not hold a finite number."});
  // Both angles stay empty, so a refused calculation leaves no half result behind.
  EXPECT_EQ(cell(0, "Elevation angle"), "");
  EXPECT_EQ(cell(0, "Azimuth angle"), "");
}

TEST_F(MainWindowTest, CalculateShowsBothAnglesInTheGridAtOnceInTheirDisplayFormats) {
  chooseOpen(siteTable("sites.db", {kSydney, kGreenwich}));
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  // Moving to record 2 shows that the calculation takes the current record and not the first one.
  form().navigator->button(NavigateButton::Next)->click();
  ASSERT_EQ(form().siteTable().dataSet.recNo(), 2);
  QTest::mouseClick(form().calculateButton, Qt::LeftButton);
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;

  // The same site worked out apart from the table.
  const solar::Site site = plainSite(kGreenwich);
  const solar::SunResult worked = solar::calculateSunPosition(site.place, site.clock, {});
  // Both angles are narrowed to float before formatting, as the expected text must match the grid
  // digit for digit; near a rounding limit a double could give another last digit.
  const std::string elevation =
      platform::formatWithPattern(static_cast<float>(worked.elevationAngle), "##.##");
  const std::string azimuth =
      platform::formatWithPattern(static_cast<float>(worked.azimuthAngle), "##0.##");

  EXPECT_EQ(cell(1, "Elevation angle").toStdString(), elevation);
  EXPECT_EQ(cell(1, "Azimuth angle").toStdString(), azimuth);
  EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d{1,2}$)").match(cell(1, "Elevation angle")).hasMatch());
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  EXPECT_EQ(cell(0, "Elevation angle"), "");  // the other record is untouched
}

// Exit leaves three traces: the closed signal, an inactive table and the edit in the file. The
// post has to come before the table closes, or the new address would be lost.
TEST_F(MainWindowTest, ExitPostsAPendingEditAndTheProgramEnds) {
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(0, "Address", "Bennelong Point");
  bool ended = false;
  QObject::connect(&form(), &MainWindow::closed, [&] { ended = true; });
  QTest::mouseClick(form().exitButton, Qt::LeftButton);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(form().isVisible());
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Inactive);
  EXPECT_EQ(storedAddresses(file), std::vector<std::string>{"Bennelong Point"});
}

TEST_F(MainWindowTest, ExitWithAnEditThatCannotBePostedShowsWhyAndKeepsTheProgramAndTheEdit) {
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(0, "Address", "Bennelong Point");
  // The cell accepts an empty text; that the column needs a value is checked at posting, so the
  // refusal appears when Exit tries to post.
  typeIntoCell(0, "Latitude", "");  // a required column emptied
  bool ended = false;
  QObject::connect(&form(), &MainWindow::closed, [&] { ended = true; });
  form().exitItem->trigger();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"Field 'Latitude' must have a value."});
  EXPECT_FALSE(ended);
  EXPECT_TRUE(form().isVisible());
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  EXPECT_EQ(cell(0, "Address"), "Bennelong Point");
  EXPECT_EQ(form().grid->currentIndex().column(),
            form().siteTable().dataSet.fieldByName("Latitude").index());

  // Corrected, the same exit goes through and writes the record.
  typeIntoCell(0, "Latitude", "33.86");
  form().exitItem->trigger();
  EXPECT_TRUE(ended);
  EXPECT_EQ(storedAddresses(file), std::vector<std::string>{"Bennelong Point"});
}

TEST_F(MainWindowTest, TheTitleNamesTheOpenTableBeforeTheProgram) {
  EXPECT_EQ(form().windowTitle(), "Kavintor");
  chooseOpen(siteTable("Harbour sites.db", {kSydney}));
  EXPECT_EQ(form().windowTitle(), "Harbour sites.db - Kavintor");
  // The answer for the save dialog is queued before New asks for a file name.
  dialogs.saveAnswers.push_back(path("fresh.db"));
  form().newItem->trigger();
  EXPECT_EQ(form().windowTitle(), "fresh.db - Kavintor");
  chooseOpen(path("missing.db"));  // refused before the table is touched
  EXPECT_EQ(form().windowTitle(), "fresh.db - Kavintor");
  // Closed on the data set itself and not through a menu item: the title follows the table's
  // state, whoever changes it.
  form().siteTable().dataSet.close();
  EXPECT_EQ(form().windowTitle(), "Kavintor");
}

// Every date shows whole in its column, and stored angles show in the calculation's formats
// before any calculation of this run.
TEST_F(MainWindowTest, DatesShowWholeAndStoredAnglesInTheirFormatsFromTheStart) {
  const std::string file = siteTable("sites.db", {kSydney, kGreenwich});
  {
    // A table object of its own writes the angles and is closed before the window opens the same
    // file. After opening, edit() works on the first record, which is row 0 below.
    records::SiteTable table;
    table.openFile(file);
    table.dataSet.edit();
    // More decimals than the grid shows: 94.5264... becomes 94.53 and 38.4774... becomes 38.48.
    table.dataSet.fieldByName("Azimuth angle").setFloat(94.526430766133402);
    table.dataSet.fieldByName("Elevation angle").setFloat(38.477404949639087);
    table.dataSet.post();
    table.dataSet.close();
  }
  chooseOpen(file);
  EXPECT_EQ(cell(0, "Azimuth angle"), "94.53");
  EXPECT_EQ(cell(0, "Elevation angle"), "38.48");

  platform::DBGrid& grid = *form().grid;
  const platform::Field& date = form().siteTable().dataSet.fieldByName("Date");
  // Qt's item views leave the style's focus margin plus one pixel on either side of a cell's text,
  // which is why it is counted twice in the width below.
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  // Month names differ in width, so all twelve are tried, with a two-digit day that every month
  // has.
  for (int month = 1; month <= 12; ++month) {
    const QString text =
        QString::fromStdString(date.displayTextOf(*platform::dayNumber(2023, month, 22)));
    EXPECT_GE(grid.columnWidth(date.index()),
              grid.fontMetrics().horizontalAdvance(text) + 2 * margin)
        << text.toStdString();
  }
}

// A command on a table without records says so in one box and starts no record; a record the
// Insert button started and nobody typed into is dropped without a word when the window closes.
TEST_F(MainWindowTest, ATableWithoutRecordsIsSaidOnceAndNoBlankRecordStartsOrStays) {
  dialogs.saveAnswers.push_back(path("empty.db"));
  form().newItem->trigger();
  platform::DataSet& table = form().siteTable().dataSet;
  ASSERT_TRUE(table.active());
  // The box ends the message with a full stop that the constant does not have.
  const std::string said = std::string(records::kNoRecordsMessage) + ".";
  for (QAction* command : {form().calculateItem, form().plotItem, form().shadowItem}) {
    SCOPED_TRACE(command->text().toStdString());
    messages.shown.clear();
    command->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, said);
    EXPECT_EQ(messages.shown[0].caption, "Kavintor");
    // Browse here means that the command did not begin a new record on the empty table.
    EXPECT_EQ(table.state(), DataSetState::Browse);
  }
  EXPECT_FALSE(windows->chartWindow().isVisible());
  EXPECT_FALSE(windows->planWindow().isVisible());
  // The Sun Hours window says so in place of its numbers.
  messages.shown.clear();
  // The window is looked up after the command has been triggered, as a child of the main window.
  form().sunHoursItem->trigger();
  auto* sunHours = form().findChild<diagrams::SunHoursWindow*>();
  ASSERT_NE(sunHours, nullptr);
  // The work can go on after the command returns, so the event loop runs until busy() is false,
  // for at most 20 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sunHours->busy(); }, 20000)) << "still working";
  EXPECT_FALSE(sunHours->resultLabel->text().isEmpty());
  EXPECT_FALSE(sunHours->report());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(table.state(), DataSetState::Browse);
  sunHours->hide();

  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  form().navigator->click(NavigateButton::Insert);
  ASSERT_EQ(table.state(), DataSetState::Insert);
  bool ended = false;
  QObject::connect(&form(), &MainWindow::closed, [&] { ended = true; });
  // An emptied required column stops Exit with a message, yet this blank record must neither hold
  // up the close nor reach the file.
  form().close();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(storedAddresses(path("empty.db")).empty());
}

TEST_F(MainWindowTest, AboutShowsOneLineInAnInformationBox) {
  form().aboutItem->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Information");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Information);
  EXPECT_EQ(messages.shown[0].text, kAboutText);
  EXPECT_EQ(messages.shown[0].text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace kavintor::app::testing
