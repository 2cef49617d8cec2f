// SPDX-License-Identifier: Apache-2.0
// The help file the program ships: the viewer shows the right topic for every context number
// the menus ask for, and every link between topics leads somewhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>

#include "platform/data/DateTimeText.h"
#include "platform/ui/HelpFile.h"
#include "platform/ui/HelpFileLocator.h"
#include "platform/ui/HelpViewer.h"

namespace kavintor::app {
namespace {

// Checks the help file in the source tree in two ways: through the viewer, one topic at a time,
// and as loaded data, across all its topics. The table of expected topics feeds both, once as test
// parameters and once as the full list of context numbers, so a topic added to or removed from the
// file needs the same change in the table. The later tests search the topics' HTML for links,
// wording and dates. Each test loads the file afresh, so they share no state and can run in any
// order.
QString shippedHelpFolder() { return QString(KAVINTOR_SOURCE_DIR "/help"); }

struct Topic {
  int context;
  // Compared whole, punctuation included, and also expected at the start of the viewer's window
  // title.
  const char* title;
  const char* mentions;  // a phrase the topic must hold
};

// Contexts run from 100 to 154 without a gap. Each may appear once only: a repeated number would
// give two tests the same name and put an extra entry in the list compared with the file.
const Topic kTopics[] = {
    {100, "Kavintor overview", "whose hours follow the true, straight edges"},
    {101, "Address", "30 characters"},
    {102, "Latitude", "Range 0 to 90"},
    {103, "N or S", "must enter N or S"},
    {104, "Longitude", "Range 0 to 180"},
    {105, "E or W", "longitude correction"},
    {106, "Reference Long.", "UTC+10"},
    {107, "Date", "22 December"},
    {108, "Time", "To calculate a single azimuth and elevation angle you must enter a Time"},
    {109, "Daylight saving?", "one hour"},
    {110, "Azimuth angle", "-90 to 0"},
    {111, "Elevation angle", "exactly 90"},
    {112, "Wall Bearing", "How to measure it"},
    {113, "Mag. Variation", "declination"},
    {114, "E or W Var.", "Only the capital letters count"},
    {115, "Xn, Yn, Zn: the obstruction's corners", "Positive to the right"},
    {116, "Tutorial 1: a winter day at a north-facing window", "File, New"},
    {117, "Tutorial 2: a summer evening on a west-facing patio", "Daylight saving?"},
    {118, "Sun Hours", "the obstruction's true edges"},
    {119, "Solar-access checks", "confirm the current wording of the rule"},
    {120, "Outline modes", "Closed outline"},
    {121, "The sun's two models: classic and precise", "Options, Precise sun position"},
    {122, "File, New", "never replaces a file"},
    {123, "File, Open", "stays open"},
    {124, "File, Save", "puts the cursor on it"},
    {125, "File, Print", "data sheet"},
    {126, "File, Print Preview", "before anything is printed"},
    {127, "Exit", "Cancel edit"},
    {128, "Calculate Azimuth and Elevation angles", "midnight"},
    {129, "Plot Sun's path and obstruction", "quarter of an hour"},
    {130, "Draw shadow diagram", "seen from above"},
    {131, "About Kavintor", "version"},
    {132, "Zoom in/out", "first size"},
    {133, "Printing the chart", "second page"},
    {134, "Closing the chart", "zoom back"},
    {135, "Move Left/Right", "100 pixels"},
    {136, "Printing the plan", "one page"},
    {137, "Closing the plan", "centres the next drawing"},
    {138, "Copying the sun hours", "clipboard"},
    {139, "Saving the sun hours", "CSV file"},
    {140, "Saving the year plot", "SVG"},
    {141, "Printing the sun hours", "one-page report"},
    {142, "Closing the Sun Hours window", "hides it"},
    {143, "First record", "Ctrl+Tab"},
    {144, "Prior record", "record above"},
    {145, "Next record", "record below"},
    {146, "Last record", "last record"},
    {147, "Insert record", "new, empty record"},
    {148, "Delete record", "Delete record?"},
    {149, "Edit record", "typing into a cell"},
    {150, "Post edit", "File, Save"},
    {151, "Cancel edit", "Esc"},
    {152, "Refresh data", "another program"},
    {153, "Shadow diagrams", "Trees are drawn as the outline of their crown's shadow"},
    {154, "Saving the year's numbers", "a row for each day"},
};

class ShippedTopic : public testing::TestWithParam<Topic> {};

TEST_P(ShippedTopic, ViewerShowsItForItsContextNumber) {
  const Topic& topic = GetParam();
  // The locator gets this one folder, so the bare file name passed to showTopic is looked up there
  // and not in an installed copy.
  platform::HelpViewer viewer(platform::HelpFileLocator({shippedHelpFolder()}));
  viewer.showTopic("Kavintor.hlp", topic.context);
  // A load or lookup problem ends the test here with the viewer's own message, before the title
  // and text checks add failures that only follow from it.
  ASSERT_TRUE(viewer.problem().isEmpty()) << viewer.problem().toStdString();
  EXPECT_EQ(viewer.currentContext(), topic.context);
  EXPECT_EQ(viewer.currentTitle(), topic.title);
  // For context 102 this expects "Latitude - Kavintor Help".
  EXPECT_EQ(viewer.windowTitle(), QString("%1 - Kavintor Help").arg(topic.title));
  // Searches the text as rendered, so bold or link tags inside a phrase do not break the match.
  // The search is case-sensitive.
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(topic.mentions))
      << "topic " << topic.context << " lacks \"" << topic.mentions << "\"";
}

INSTANTIATE_TEST_SUITE_P(Contexts, ShippedTopic, testing::ValuesIn(kTopics),
                         [](const testing::TestParamInfo<Topic>& info) {
                           // Names the test by number, such as Context102, because titles hold
                           // spaces and punctuation that test names cannot.
                           return "Context" + std::to_string(info.param.context);
                         });

TEST(ShippedHelpFile, HoldsOnlyTheMenusTopicsAndEveryLinkLeadsToOne) {
  const auto file = platform::HelpFile::load(QDir(shippedHelpFolder()).filePath("Kavintor.hlp"));
  EXPECT_EQ(file.contentsContext(), 100);
  std::vector<int> contexts;
  for (const auto* topic : file.topics()) contexts.push_back(topic->context);
  std::vector<int> expected;
  for (const Topic& topic : kTopics) expected.push_back(topic.context);
  // Only the expected list is sorted, so the file must hand out its topics in ascending order of
  // context. A missing, extra or repeated topic makes the lists differ too.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(contexts, expected);

  // The group stops at the first closing quote, so two links on one line give two matches. The
  // pattern itself contains a bracket followed by a quote, which would end a plain raw string; the
  // "re" delimiter prevents that.
  static const QRegularExpression link(R"re(href="([^"]*)")re");
  for (const auto* topic : file.topics()) {
    for (const auto& match : link.globalMatch(topic->html)) {
      const auto target = platform::topicContextOf(match.captured(1));
      // A link that is not a topic reference gives no value, and the test must stop before the
      // lines below read it.
      ASSERT_TRUE(target.has_value())
          << "topic " << topic->context << " links outside: " << match.captured(1).toStdString();
      EXPECT_NE(file.topic(*target), nullptr)
          << "topic " << topic->context << " links to missing topic " << *target;
    }
  }
}

// "Daylight saving?" is a True/False cell that the user types into; there is nothing to tick.
TEST(ShippedHelpFile, SaysWhatToTypeInTheDaylightSavingCell) {
  const auto file = platform::HelpFile::load(QDir(shippedHelpFolder()).filePath("Kavintor.hlp"));
  // The word boundary stands only in front, so "tick", "Ticked" and "ticking" are caught while
  // "sticky" is not.
  static const QRegularExpression tick(QStringLiteral("\\btick"),
                                       QRegularExpression::CaseInsensitiveOption);
  for (const auto* topic : file.topics())
    EXPECT_FALSE(tick.match(topic->html).hasMatch()) << "topic " << topic->context;
  // Topic 108 is Time, so the instruction on what to type is looked for there and not under
  // Daylight saving?, topic 109.
  const auto* time = file.topic(108);
  ASSERT_NE(time, nullptr);
  // Looks in the HTML and not the plain text, so True must also be set in bold.
  EXPECT_TRUE(time->html.contains(QStringLiteral("type <b>True</b>"))) << time->html.toStdString();
}

// A date the help tells the user to type must be taken on any system, whatever its order of
// day and month; the Date topic names the forms that are.
TEST(ShippedHelpFile, EveryDateTheTutorialsGiveIsTakenWhateverTheLocale) {
  const auto file = platform::HelpFile::load(QDir(shippedHelpFolder()).filePath("Kavintor.hlp"));
  // Matches a table row whose first cell is exactly "Date" and captures the next cell up to its
  // closing tag. Attributes on the cells or tags around the date would stop the match, which the
  // count at the end would reveal.
  static const QRegularExpression dateRow(R"re(<tr><td>Date</td><td>([^<]*)</td>)re");
  // Month first, day first with slashes, day first with dots, and year first. A date such as
  // 05/06/2026 can mean 6 May or 5 June, so a tutorial using it would depend on the form.
  const char* const localeForms[] = {"%m/%d/%y", "%d/%m/%Y", "%d.%m.%Y", "%Y/%m/%d"};
  int dates = 0;
  for (const int tutorial : {116, 117}) {
    for (const auto& match : dateRow.globalMatch(file.topic(tutorial)->html)) {
      ++dates;
      const std::string typed = match.captured(1).toStdString();
      // The month-first result is the reference; the loop below requires the other forms to give
      // the same date.
      const auto inCLocale = platform::parseDate(typed, localeForms[0]);
      ASSERT_TRUE(inCLocale.has_value()) << "tutorial " << tutorial << ": " << typed;
      for (const char* form : localeForms)
        EXPECT_EQ(platform::parseDate(typed, form), inCLocale) << typed << " in " << form;
    }
  }
  // Guards against an empty pass: if the rows were no longer found, the loops above would check
  // nothing and still succeed.
  EXPECT_EQ(dates, 2);
  const QString dateTopic = file.topic(107)->html;
  // The two slashed examples show the same day in both orders, which is clear only because 21
  // cannot be a month. The last entry is the wording for a rejected date.
  for (const char* example :
       {"21 Jun 2026", "2026-06-21", "21/06/2026", "6/21/2026", "is not a valid date"})
    EXPECT_TRUE(dateTopic.contains(example)) << example;
}

}  // namespace
}  // namespace kavintor::app
