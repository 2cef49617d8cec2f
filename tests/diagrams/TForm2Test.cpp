// SPDX-License-Identifier: Apache-2.0
// The chart window: its layout, texts shown whole, buttons that stay in view, opening scroll,
// Close and Zoom in/out, and the chart command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <string>
#include <vector>

#include "ChartRecords.h"
#include "WholeText.h"
#include "diagrams/ChartState.h"
#include "diagrams/SunPathChart.h"
#include "diagrams/SunPathChartCommand.h"
#include "diagrams/TForm2.h"
#include "platform/data/DataSet.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

using chart_records::Site;
using chart_records::siteRecord;

class TForm2Test : public testing::Test {
 protected:
  void SetUp() override { resetChartState(); }
  void TearDown() override { resetChartState(); }
  TForm2 form;
};

// Labels stand where designed in the scrolled content, the buttons in the window's top row (where
// the opening scroll puts their designed row 95); each is at least its designed size, and one
// that follows another on its line may stand further right.
TEST_F(TForm2Test, ControlsStandWhereTheWindowWasDesigned) {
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
       {Placed{form.Button3, {232, 0, 75, 25}, "Print", false, false},
        Placed{form.Button1, {352, 0, 75, 25}, "Close", false, false},
        Placed{form.Button2, {472, 0, 75, 25}, "Zoom in/out", false, false},
        Placed{form.Label1, {456, 472, 100, 16}, "Relative Bearing", false, false},
        Placed{form.Label2, {136, 64, 64, 16}, "Address = ", true, false},
        Placed{form.DBText1, {200, 64, 225, 17}, "", true, true},
        Placed{form.Label3, {600, 64, 42, 16}, "Date = ", true, true},
        Placed{form.DBText2, {648, 64, 65, 17}, "", true, true}}) {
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
    if (auto* label = qobject_cast<QLabel*>(p.control)) { EXPECT_EQ(label->text(), p.text); }
    if (auto* button = qobject_cast<QPushButton*>(p.control)) {
      EXPECT_EQ(button->text(), p.text);
      EXPECT_EQ(button->parentWidget(), &form);
    }
  }
  EXPECT_EQ(form.Label1->palette().color(QPalette::Window), QColor(0, 255, 255));
  EXPECT_EQ(form.Label2->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_EQ(form.Image1->pos(), QPoint(8, 0));
  auto nextTabStop = [](QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
  };
  EXPECT_EQ(nextTabStop(form.Button1), form.Button2);
  EXPECT_EQ(nextTabStop(form.Button2), form.Button3);
}

// Our font is wider than the one the window was laid out with: "Relative Bearing" and "Zoom
// in/out" keep their last letters, and the address and date line reads "Address = " with its
// blank before the address and the date to its last figure.
TEST_F(TForm2Test, EveryTextShowsWhole) {
  form.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Research Station, Ny-Alesund")
                               : QString("21 Dec 2020");
  });
  for (QWidget* control :
       std::initializer_list<QWidget*>{form.Button3, form.Button1, form.Button2, form.Label1,
                                       form.Label2, form.DBText1, form.Label3, form.DBText2})
    EXPECT_TRUE(testing_support::showsWholeText(control));
  const QLabel* line[] = {form.Label2, form.DBText1, form.Label3, form.DBText2};
  for (int i = 1; i < 4; ++i)
    EXPECT_GE(line[i]->x(), line[i - 1]->x() + line[i - 1]->width())
        << line[i]->text().toStdString();
  // The buttons keep clear of each other.
  EXPECT_LE(form.Button3->geometry().right(), form.Button1->x());
  EXPECT_LE(form.Button1->geometry().right(), form.Button2->x());
}

// The buttons do not scroll with the picture: scrolled to any corner they stand where the window
// opened with them, in view.
TEST_F(TForm2Test, ButtonsStayInViewWhenThePictureIsScrolled) {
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
  const QRect opened[] = {placed(form.Button1), placed(form.Button2), placed(form.Button3)};
  for (const QPoint scroll :
       {QPoint(across.maximum(), 0), QPoint(across.maximum(), down.maximum()), QPoint(0, 0)}) {
    across.setValue(scroll.x());
    down.setValue(scroll.y());
    QApplication::processEvents();
    int i = 0;
    for (QWidget* button : {form.Button1, form.Button2, form.Button3}) {
      EXPECT_TRUE(button->isVisible());
      EXPECT_EQ(placed(button), opened[i++]) << "scrolled to " << scroll.x() << ", " << scroll.y();
      EXPECT_TRUE(view.contains(placed(button)));
    }
  }
}

TEST_F(TForm2Test, OpensScrolledDownToItsButtons) {
  form.show();
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 95);
  form.scrollArea()->verticalScrollBar()->setValue(10);
  form.hide();
  form.show();  // later openings keep where the user scrolled
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 10);
}

TEST_F(TForm2Test, PlotShowsTheWindowWithTheChart) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  plotSunPathChart(form, record);
  EXPECT_TRUE(form.isVisible());
  solar::SolarState state;
  EXPECT_EQ(form.picture(), drawSunPathChart(record, ChartState{}, state));
  EXPECT_EQ(form.Image1->size(), QSize(1000, 500));
}

// An error of the record leaves the window showing its previous picture.
TEST_F(TForm2Test, FailedPlotKeepsThePreviousPicture) {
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
TEST_F(TForm2Test, PlotShowsTheWindowThenReadsWithTheControlsHeld) {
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

TEST_F(TForm2Test, ZoomStepsAndRedrawsThroughTheMainWindowsCommand) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  int redraws = 0;
  form.setRedraw([&] {
    ++redraws;
    plotSunPathChart(form, record);
  });
  form.Button2Click();
  EXPECT_EQ(redraws, 1);
  EXPECT_NEAR(chartState().ChartZoom, 0.3535f, 0.00006f);
  // The 10-degree line now lies at 480 - round(0.3535 x 480 x 0.1745) = 450.
  EXPECT_EQ(form.picture().pixel(700, 450), qRgb(0, 0, 0));
  EXPECT_EQ(form.picture().pixel(700, 459), qRgb(0, 255, 255));
}

TEST_F(TForm2Test, CloseHidesAndReturnsToTheStartZoom) {
  const records::PlainSiteRecord record = siteRecord(Site{});
  form.setRedraw([&] { plotSunPathChart(form, record); });
  form.Button2Click();
  const QImage zoomed = form.picture();
  form.Button1Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.picture(), zoomed);  // the picture stays until the next chart
  EXPECT_FALSE(chartState().ChartZoomUsed);
  EXPECT_TRUE(chartState().ChartZoomOut);
  plotSunPathChart(form, record);
  EXPECT_EQ(form.picture().pixel(700, 459), qRgb(0, 0, 0));  // 10 degrees at zoom 0.25
  form.Button2Click();
  EXPECT_NEAR(chartState().ChartZoom, 0.1768f, 0.00006f);
}

TEST_F(TForm2Test, RecordTextsFollowTheBoundColumns) {
  QString address = "12 Hill Street";
  form.bindRecordTexts([&](std::string_view column) {
    return column == "Address" ? address : QString("22/12/2023");
  });
  EXPECT_EQ(form.DBText1->text(), "12 Hill Street");
  EXPECT_EQ(form.DBText2->text(), "22/12/2023");
  address = "3 Vale Road";
  form.refreshRecordTexts();
  EXPECT_EQ(form.DBText1->text(), "3 Vale Road");
}

TEST_F(TForm2Test, PrintRunsTheCommandSetForIt) {
  int prints = 0;
  form.Button3Click();  // nothing set: nothing happens
  form.setPrint([&] { ++prints; });
  form.Button3->click();
  EXPECT_EQ(prints, 1);
}

}  // namespace
}  // namespace kavintor::diagrams
