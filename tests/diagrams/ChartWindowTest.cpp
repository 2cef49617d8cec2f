// SPDX-License-Identifier: Apache-2.0
// The chart window: its layout, texts shown whole, buttons that stay in view, opening scroll,
// Close and Zoom in/out, and the chart command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <string>
#include <vector>

#include "ChartRecords.h"
#include "PdfPrinting.h"
#include "WholeText.h"
#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/DayNote.h"
#include "diagrams/SunPathChart.h"
#include "diagrams/SunPathChartCommand.h"
#include "platform/data/DataSet.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

using chart_records::Site;
using chart_records::siteRecord;

class ChartWindowTest : public testing::Test {
 protected:
  ChartState chart;  // the state the window is handed, as the program hands it its own
  ChartWindow form{chart};
};

// Labels stand where designed in the scrolled content, the buttons in the window's top row (where
// the opening scroll puts their designed row 95); each is at least its designed size, and one
// that follows another on its line may stand further right.
TEST_F(ChartWindowTest, ControlsStandWhereTheWindowWasDesigned) {
  EXPECT_EQ(form.windowTitle(), "Sun's Path and Obstruction");
  EXPECT_EQ(form.scrollArea()->widget()->size(), QSize(1000, 500));
  struct Placed {
    QWidget* control;
    QRect geometry;
    QString text;
    bool hidden;
    bool follows;
  };
  for (const Placed& p :
       {Placed{form.printButton, {232, 0, 75, 25}, "Print", false, false},
        Placed{form.closeButton, {352, 0, 75, 25}, "Close", false, false},
        Placed{form.zoomButton, {472, 0, 75, 25}, "Zoom in/out", false, false},
        Placed{form.bearingLabel, {456, 472, 100, 16}, "Relative Bearing", false, false},
        Placed{form.addressCaption, {136, 64, 64, 16}, "Address = ", true, false},
        Placed{form.addressText, {200, 64, 225, 17}, "", true, true},
        Placed{form.dateCaption, {600, 64, 42, 16}, "Date = ", true, true},
        Placed{form.dateText, {648, 64, 65, 17}, "", true, true}}) {
    const std::string name = p.text.toStdString();
    const QRect& at = p.control->geometry();
    if (p.follows) {
      EXPECT_GE(at.x(), p.geometry.x()) << name;
    } else {
      EXPECT_EQ(at.x(), p.geometry.x()) << name;
    }
    EXPECT_EQ(at.y(), p.geometry.y()) << name;
    EXPECT_GE(at.width(), p.geometry.width()) << name;
    EXPECT_GE(at.height(), p.geometry.height()) << name;
    EXPECT_EQ(p.control->isHidden(), p.hidden) << name;
    if (auto* label = qobject_cast<QLabel*>(p.control)) {
      EXPECT_EQ(label->text(), p.text);
    }
    if (auto* button = qobject_cast<QPushButton*>(p.control)) {
      EXPECT_EQ(button->text(), p.text);
      EXPECT_EQ(button->parentWidget(), &form);
    }
  }
  EXPECT_EQ(form.bearingLabel->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_EQ(form.addressCaption->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_EQ(form.image->pos(), QPoint(8, 0));
  auto nextTabStop = [](QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
  };
  EXPECT_EQ(nextTabStop(form.closeButton), form.zoomButton);
  EXPECT_EQ(nextTabStop(form.zoomButton), form.printButton);
}

// Our font is wider than the one the window was laid out with: "Relative Bearing" and "Zoom
// in/out" keep their last letters, and the address and date line reads "Address = " with its
// blank before the address and the date to its last figure.
TEST_F(ChartWindowTest, EveryTextShowsWhole) {
  form.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Research Station, Ny-Alesund")
                               : QString("21 Dec 2020");
  });
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.printButton, form.closeButton, form.zoomButton, form.bearingLabel,
           form.addressCaption, form.addressText, form.dateCaption, form.dateText})
    EXPECT_TRUE(testing_support::showsWholeText(control));
  const QLabel* line[] = {form.addressCaption, form.addressText, form.dateCaption, form.dateText};
  for (int i = 1; i < 4; ++i)
    EXPECT_GE(line[i]->x(), line[i - 1]->x() + line[i - 1]->width())
        << line[i]->text().toStdString();
  // The buttons keep clear of each other.
  EXPECT_LE(form.printButton->geometry().right(), form.closeButton->x());
  EXPECT_LE(form.closeButton->geometry().right(), form.zoomButton->x());
}

// The buttons do not scroll with the picture: scrolled to any corner they stand where the window
// opened with them, in view.
TEST_F(ChartWindowTest, ButtonsStayInViewWhenThePictureIsScrolled) {
  form.show();
  QApplication::processEvents();
  QScrollBar& across = *form.scrollArea()->horizontalScrollBar();
  QScrollBar& down = *form.scrollArea()->verticalScrollBar();
  ASSERT_GT(across.maximum(), 300);  // the default window shows a part of the chart
  const QRect view(form.scrollArea()->viewport()->mapTo(&form, QPoint()),
                   form.scrollArea()->viewport()->size());
  const auto placed = [&](QWidget* button) {
    return QRect(button->mapTo(&form, QPoint()), button->size());
  };
  const QRect opened[] = {placed(form.closeButton), placed(form.zoomButton),
                          placed(form.printButton)};
  for (const QPoint scroll :
       {QPoint(across.maximum(), 0), QPoint(across.maximum(), down.maximum()), QPoint(0, 0)}) {
    across.setValue(scroll.x());
    down.setValue(scroll.y());
    QApplication::processEvents();
    int i = 0;
    for (QWidget* button : {form.closeButton, form.zoomButton, form.printButton}) {
      EXPECT_TRUE(button->isVisible());
      EXPECT_EQ(placed(button), opened[i++]) << "scrolled to " << scroll.x() << ", " << scroll.y();
      EXPECT_TRUE(view.contains(placed(button)));
    }
  }
}

TEST_F(ChartWindowTest, OpensScrolledDownToItsButtons) {
  form.show();
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 95);
  form.scrollArea()->verticalScrollBar()->setValue(10);
  form.hide();
  form.show();  // later openings keep where the user scrolled
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 10);
}

TEST_F(ChartWindowTest, PlotShowsTheWindowWithTheChart) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  plotSunPathChart(form, record);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.picture(), drawSunPathChart(record, ChartState{}));
  EXPECT_EQ(form.image->size(), QSize(1000, 500));
}

// An error of the record leaves the window showing its previous picture.
TEST_F(ChartWindowTest, FailedPlotKeepsThePreviousPicture) {
  plotSunPathChart(form, siteRecord(Site{}));
  const QImage before = form.picture();
  form.hide();
  records::PlainSiteRecord yearOne = siteRecord(Site{});
  yearOne.set("Date", solar::encodeDate(1, 6, 1));
  EXPECT_THROW(plotSunPathChart(form, yearOne), solar::CalendarError);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.picture(), before);
}

// The window shows before the record is read; the table's controls hold still while it is read
// and follow the table again also when the record cannot be used.
TEST_F(ChartWindowTest, PlotShowsTheWindowThenReadsWithTheControlsHeld) {
  platform::DataSet table("Sites");
  std::vector<std::string> seen;
  solar::Site site = siteRecord(Site{});
  const auto read = [&] {
    seen.push_back(std::string(form.isVisible() ? "shown" : "hidden") +
                   (table.controlsDisabled() ? ", held" : ", free"));
    return site;
  };
  plotSunPathChart(form, {read, &table});
  EXPECT_FALSE(table.controlsDisabled());
  const QImage before = form.picture();
  form.hide();
  site.clock.date = solar::encodeDate(1, 6, 1);  // its 22 December would fall in year 0
  EXPECT_THROW(plotSunPathChart(form, {read, &table}), solar::CalendarError);
  EXPECT_FALSE(table.controlsDisabled());
  EXPECT_EQ(seen, (std::vector<std::string>{"shown, held", "shown, held"}));
  EXPECT_EQ(form.picture(), before);

  const auto refuse = [&]() -> solar::Site { throw solar::NotFiniteError("refused"); };
  EXPECT_THROW(plotSunPathChart(form, {refuse, &table}), solar::NotFiniteError);
  EXPECT_FALSE(table.controlsDisabled());
  EXPECT_EQ(form.picture(), before);
}

TEST_F(ChartWindowTest, ZoomStepsAndRedrawsThroughTheMainWindowsCommand) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  int redraws = 0;
  form.setRedraw([&] {
    ++redraws;
    plotSunPathChart(form, record);
  });
  form.zoomInOut();
  EXPECT_EQ(redraws, 1);
  EXPECT_NEAR(chart.ChartZoom, 0.3535f, 0.00006f);
  // The 10-degree line now lies at 480 - round(0.3535 x 480 x 0.1745) = 450.
  EXPECT_EQ(form.picture().pixel(700, 450), qRgb(0, 0, 0));
  EXPECT_EQ(form.picture().pixel(700, 459), qRgb(0, 255, 255));
}

// Scrolled sideways the picture's own elevation numbers go out of view: a ruler at the view's
// left edge then shows each line's number on that line's row, following the vertical scroll.
TEST_F(ChartWindowTest, AnElevationRulerStaysBesideThePictureScrolledSideways) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  form.setRedraw([&] { plotSunPathChart(form, record); });
  form.show();
  form.zoomInOut();
  QApplication::processEvents();
  QScrollBar& across = *form.scrollArea()->horizontalScrollBar();
  EXPECT_FALSE(form.elevationRuler->isVisible());  // the picture's own numbers are in view
  across.setValue(300);
  for (const int down : {0, 95}) {
    SCOPED_TRACE(down);
    form.scrollArea()->verticalScrollBar()->setValue(down);
    QApplication::processEvents();
    ASSERT_TRUE(form.elevationRuler->isVisible());
    EXPECT_EQ(form.elevationRuler->height(), form.scrollArea()->viewport()->height());
    const QImage ruler = form.elevationRuler->grab().toImage();
    int inked = 0;
    for (const ElevationMark& mark : elevationMarks(chart.ChartZoom)) {
      const int row = form.scrollArea()->widget()->y() + form.image->y() + mark.row;
      if (row - 8 < 0 || row + 2 > ruler.height()) continue;
      // The number stands just above its line, and a tick marks the line itself.
      EXPECT_TRUE(testing_support::hasInk(ruler, {0, row - 8, 20, 8})) << mark.degrees;
      EXPECT_TRUE(testing_support::hasInk(ruler, {ruler.width() - 3, row, 3, 1})) << mark.degrees;
      ++inked;
    }
    EXPECT_GE(inked, 5);
  }
  across.setValue(0);
  QApplication::processEvents();
  EXPECT_FALSE(form.elevationRuler->isVisible());
}

// The scrolled content holds the picture where it stands, so its right edge (where the precise
// sun's note is written) is not cut off.
TEST_F(ChartWindowTest, TheScrolledContentHoldsTheWholePicture) {
  plotSunPathChart(form, siteRecord(Site{}));
  EXPECT_TRUE(form.scrollArea()->widget()->rect().contains(form.image->geometry()));
}

// When the sun never comes in front of the wall on the record's day, the window says so under
// the picture; otherwise nothing is said.
TEST_F(ChartWindowTest, SaysUnderThePictureWhenTheSunNeverComesInFront) {
  const struct {
    const char* name;
    double wallBearing;
    bool note;
  } walls[] = {{"north wall, northern December", 0, true}, {"south wall", 180, false}};
  for (const auto& wall : walls) {
    SCOPED_TRACE(wall.name);
    plotSunPathChart(form, siteRecord({.wallBearing = wall.wallBearing}));
    QApplication::processEvents();
    EXPECT_EQ(form.dayNote->isVisible(), wall.note);
    EXPECT_EQ(form.dayNote->text(), wall.note ? QString(kSunNeverInFrontNote) : QString());
    if (wall.note) {
      const QPoint noteAt = form.dayNote->mapTo(&form, QPoint());
      EXPECT_GE(noteAt.y(), form.scrollArea()->geometry().bottom());  // under the picture
      EXPECT_TRUE(testing_support::showsWholeText(form.dayNote));
    }
  }
}

TEST_F(ChartWindowTest, CloseHidesAndReturnsToTheStartZoom) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  form.setRedraw([&] { plotSunPathChart(form, record); });
  form.zoomInOut();
  const QImage zoomed = form.picture();
  form.closeChart();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.picture(), zoomed);  // the picture stays until the next chart
  EXPECT_FALSE(chart.ChartZoomUsed);
  EXPECT_TRUE(chart.ChartZoomOut);
  plotSunPathChart(form, record);
  EXPECT_EQ(form.picture().pixel(700, 459), qRgb(0, 0, 0));  // 10 degrees at zoom 0.25
  form.zoomInOut();
  EXPECT_NEAR(chart.ChartZoom, 0.1768f, 0.00006f);
}

TEST_F(ChartWindowTest, RecordTextsFollowTheBoundColumns) {
  QString address = "12 Hill Street";
  form.bindRecordTexts([&](std::string_view column) {
    return column == "Address" ? address : QString("22/12/2023");
  });
  EXPECT_EQ(form.addressText->text(), "12 Hill Street");
  EXPECT_EQ(form.dateText->text(), "22/12/2023");
  address = "3 Vale Road";
  form.refreshRecordTexts();
  EXPECT_EQ(form.addressText->text(), "3 Vale Road");
}

TEST_F(ChartWindowTest, PrintRunsTheCommandSetForIt) {
  int prints = 0;
  form.printChart();  // nothing set: nothing happens
  form.setPrint([&] { ++prints; });
  form.printButton->click();
  EXPECT_EQ(prints, 1);
}

}  // namespace
}  // namespace kavintor::diagrams
