// SPDX-License-Identifier: Apache-2.0
// The plan window offscreen: its layout, the shadow diagram command that fills it, Move
// Left/Right through the 18-click cycle, and Close against the title bar's close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "PlainSiteRecord.h"
#include "PlanTestSite.h"
#include "RecordingMessages.h"
#include "WholeText.h"
#include "diagrams/DayNote.h"
#include "diagrams/PlanCommand.h"
#include "diagrams/PlanState.h"
#include "diagrams/PlanWindow.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace kavintor::diagrams {
namespace {

using records::PlainSiteRecord;

// The column of the plan's vertical axis: the only column inked on every row between the axis
// labels near the top and the observer's row, or -1 when the axis is off the picture.
int axisColumn(const QImage& picture) {
  const int top = 50, bottom = picture.height() / 2 - 10;
  for (int col = 0; col < picture.width(); ++col) {
    bool full = true;
    for (int row = top; row <= bottom && full; ++row)
      full = picture.pixel(col, row) != qRgb(255, 255, 255);
    if (full) return col;
  }
  return -1;
}

class PlanWindowTest : public ::testing::Test {
 protected:
  PlanWindowTest() {
    // A wall 4 units ahead, 3 high, at the morning site.
    record.set("X1", 4.0);
    record.set("Y1", -3.0);
    record.set("Z1", 3.0);
    record.set("X2", 4.0);
    record.set("Y2", 3.0);
    record.set("Z2", 3.0);
    setMorningSiteSouth(record);
    form.setRedraw([this] { drawShadowDiagram(record, form, calculate); });
  }

  QImage picture() const { return form.image->pixmap().toImage(); }
  int centreColumn() const { return form.clientSize().width() / 2; }

  testing_support::RecordingMessages messages;
  PlainSiteRecord record;
  int calculations = 0;
  solar::SolarState sun;
  CalculateSun calculate = [this] {
    ++calculations;
    calculateInto(record, sun);
    return sun;
  };
  PlanState plan;  // the state the window is handed, as the program hands it its own
  PlanWindow form{plan};
};

TEST_F(PlanWindowTest, LayoutFollowsTheDesign) {
  EXPECT_EQ(form.windowTitle(), "Plan View of Shadow");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.moveButton->text(), "Move Left/Right");
  EXPECT_EQ(form.printButton->text(), "Print");
  EXPECT_EQ(form.closeButton->text(), "Close");
  EXPECT_EQ(form.addressCaption->text(), "Address:");
  EXPECT_EQ(form.dateCaption->text(), "Date:");
  EXPECT_EQ(form.timeCaption->text(), "Time:");
  EXPECT_EQ(form.moveButton->nextInFocusChain(), form.printButton);
  EXPECT_EQ(form.printButton->nextInFocusChain(), form.closeButton);
  // The picture lies beneath every other control.
  const QObjectList& stack = form.image->parentWidget()->children();
  EXPECT_EQ(stack.indexOf(form.image), 0);
  // Controls keep their designed order across the picture, whatever the screen's scale.
  EXPECT_LT(form.addressCaption->x(), form.addressText->x());
  EXPECT_LT(form.moveButton->y(), form.printButton->y());
  EXPECT_LT(form.printButton->y(), form.closeButton->y());
}

// Our font is wider than the one the window was laid out with: every caption keeps its last
// letter, and a record text starts after its label's colon, not over it.
TEST_F(PlanWindowTest, EveryTextShowsWholeAndRecordTextsStartAfterTheirLabels) {
  form.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Station")
           : column == "Date"  ? QString("21 Dec 2020")
                               : QString("12:00");
  });
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.moveButton, form.printButton, form.closeButton, form.addressCaption,
           form.dateCaption, form.timeCaption, form.addressText, form.dateText, form.timeText})
    EXPECT_TRUE(testing_support::showsWholeText(control));
  const std::pair<QLabel*, QLabel*> lines[] = {{form.addressCaption, form.addressText},
                                               {form.dateCaption, form.dateText},
                                               {form.timeCaption, form.timeText}};
  for (const auto& [label, text] : lines)
    EXPECT_GE(text->x(), label->x() + label->width()) << label->text().toStdString();
}

TEST_F(PlanWindowTest, ClientSizeIsTheSameHiddenAndShownAndExcludesTheScrollBar) {
  const QSize hidden = form.clientSize();
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(form.clientSize(), hidden);
  EXPECT_LT(hidden.height(), form.height());
  EXPECT_EQ(hidden.width(), form.width());
}

TEST_F(PlanWindowTest, DrawingShowsTheWindowWithAPictureOfTheClientHeight) {
  drawShadowDiagram(record, form, calculate);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(calculations, 1);
  const QImage shown = picture();
  EXPECT_EQ(shown.width(), 1000);
  EXPECT_EQ(shown.height(), form.clientSize().height());
  EXPECT_EQ(axisColumn(shown), centreColumn());
}

// The drawing is defined by the client area: sized, the window draws the plan again for its new
// client area with the sun its drawing calculated (the record is not calculated again). Too
// small for its buttons it scrolls to them; wider than the picture, the picture follows.
TEST_F(PlanWindowTest, SizedTheWindowDrawsThePlanAgainForItsClientArea) {
  form.resize(1200, 800);
  drawShadowDiagram(record, form, calculate);
  const struct {
    const char* name;
    QSize window;
  } sizes[] = {{"small", {493, 316}}, {"wide", {1270, 760}}, {"short", {300, 200}}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    form.resize(size.window);
    QApplication::processEvents();
    const QSize client = form.clientSize();
    const QImage shown = picture();
    EXPECT_EQ(shown.height(), client.height());
    EXPECT_EQ(shown.width(), std::max(1000, client.width()));
    EXPECT_EQ(axisColumn(shown), client.width() / 2);
    // Every button can be scrolled to.
    const QWidget& content = *form.content();
    for (const QPushButton* button : {form.moveButton, form.printButton, form.closeButton})
      EXPECT_TRUE(content.rect().contains(button->geometry())) << button->text().toStdString();
    const auto* scroll = form.findChild<QScrollArea*>();
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(),
              client.height() < form.closeButton->geometry().bottom());
    EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), client.width() < 1000);
  }
  EXPECT_EQ(calculations, 1);
  EXPECT_TRUE(messages.shown.empty());
}

// A south wall in a southern June never has the sun in front: the plan says so under the
// picture, and the picture takes the rest of the client area.
TEST_F(PlanWindowTest, SaysUnderThePictureWhenTheSunNeverComesInFront) {
  record.set("Wall Bearing", 180.0);
  record.set("Date", solar::encodeDate(2023, 6, 21));
  drawShadowDiagram(record, form, calculate);
  QApplication::processEvents();
  EXPECT_TRUE(form.dayNote->isVisible());
  EXPECT_EQ(form.dayNote->text(), QString(kSunNeverInFrontNote));
  EXPECT_GE(form.dayNote->y(), form.findChild<QScrollArea*>()->geometry().bottom());
  EXPECT_EQ(picture().height(), form.clientSize().height());

  record.set("Wall Bearing", 0.0);  // the same June day, the north wall has the sun
  drawShadowDiagram(record, form, calculate);
  QApplication::processEvents();
  EXPECT_FALSE(form.dayNote->isVisible());
  EXPECT_EQ(picture().height(), form.clientSize().height());
}

TEST_F(PlanWindowTest, MoveLeftRightSwingsThePlanThroughTheEighteenClickCycle) {
  drawShadowDiagram(record, form, calculate);
  const std::vector<int> shifts{100, 200, 300, 400, 500,  600,  700,  600, 500, 400,
                                300, 200, 100, 0,   -100, -200, -100, 0,   100};
  for (size_t click = 0; click < shifts.size(); ++click) {
    form.moveButton->click();
    EXPECT_EQ(plan.PlanOffset, shifts[click]) << "click " << click + 1;
    const int expected = centreColumn() + shifts[click];
    EXPECT_EQ(axisColumn(picture()), expected < 1000 ? expected : -1) << "click " << click + 1;
  }
  EXPECT_EQ(calculations, 1 + static_cast<int>(shifts.size()));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanWindowTest, CloseButtonCentresTheNextDrawingWhileTheCloseBoxKeepsTheShift) {
  drawShadowDiagram(record, form, calculate);
  for (int click = 0; click < 3; ++click) form.moveButton->click();
  form.close();  // the title bar's close box
  EXPECT_FALSE(form.isVisible());
  drawShadowDiagram(record, form, calculate);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(axisColumn(picture()), centreColumn() + 300);
  form.moveButton->click();
  EXPECT_EQ(plan.PlanOffset, 400);

  form.closeButton->click();
  EXPECT_FALSE(form.isVisible());
  drawShadowDiagram(record, form, calculate);
  EXPECT_EQ(axisColumn(picture()), centreColumn());
  form.moveButton->click();
  EXPECT_EQ(plan.PlanOffset, 100);
}

TEST_F(PlanWindowTest, MoveWhoseDrawingStopsKeepsTheShiftAndThePicture) {
  drawShadowDiagram(record, form, calculate);
  const QImage before = picture();
  record.clear("X1");
  form.moveButton->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "To draw a shadow diagram you must enter X1, Y1, Z1 etc.");
  EXPECT_EQ(plan.PlanOffset, 100);
  EXPECT_TRUE(plan.PlanOffsetUsed);
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(calculations, 1);
}

TEST_F(PlanWindowTest, DivisionByZeroReachesTheErrorBoxAndLeavesTheWindowAlone) {
  record.set("X1", 0.0);
  record.set("X2", -1.0);
  EXPECT_THROW(drawShadowDiagram(record, form, calculate), PlanArithmeticError);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.image->pixmap().isNull());

  form.moveButton->click();  // the button's command: the error goes to the error box
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Floating point division by zero.");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
  EXPECT_EQ(calculations, 0);
}

TEST_F(PlanWindowTest, RecordTextsFollowTheCurrentRecordWhileThePictureStays) {
  const PlainSiteRecord* current = &record;
  form.bindRecordTexts(
      [&](std::string_view column) { return QString::fromStdString(current->asText(column)); });
  record.set("Address", std::string("12 Hill St"));
  form.refreshRecordTexts();
  drawShadowDiagram(record, form, calculate);
  const QImage drawn = picture();
  PlainSiteRecord other;
  other.set("Address", std::string("3 Long Rd"));
  current = &other;
  form.refreshRecordTexts();
  EXPECT_EQ(form.addressText->text(), "3 Long Rd");
  EXPECT_EQ(picture(), drawn);
}

}  // namespace
}  // namespace kavintor::diagrams
