// The chart window: its layout, opening scroll, Close and Zoom in/out, and the chart command.
#include "diagrams/TForm2.h"

#include <gtest/gtest.h>

#include <QScrollBar>

#include "ChartRecords.h"
#include "diagrams/ChartState.h"
#include "diagrams/SunPathChartCommand.h"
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

TEST_F(TForm2Test, ControlsStandWhereTheWindowWasDesigned) {
  EXPECT_EQ(form.windowTitle(), "Sun's Path and Obstruction");
  EXPECT_EQ(form.scrollArea()->widget()->size(), QSize(1000, 500));
  struct Placed {
    QWidget* control;
    QRect geometry;
    QString text;
    bool hidden;
  };
  for (const Placed& p : {Placed{form.Button3, {232, 95, 75, 25}, "Print", false},
                          Placed{form.Button1, {352, 95, 75, 25}, "Close", false},
                          Placed{form.Button2, {472, 95, 75, 25}, "Zoom in/out", false},
                          Placed{form.Label1, {456, 472, 100, 16}, "Relative Bearing", false},
                          Placed{form.Label2, {136, 64, 64, 16}, "Address = ", true},
                          Placed{form.DBText1, {200, 64, 225, 17}, "", true},
                          Placed{form.Label3, {600, 64, 42, 16}, "Date = ", true},
                          Placed{form.DBText2, {648, 64, 65, 17}, "", true}}) {
    EXPECT_EQ(p.control->geometry(), p.geometry) << p.text.toStdString();
    EXPECT_EQ(p.control->isHidden(), p.hidden) << p.text.toStdString();
    if (auto* label = qobject_cast<QLabel*>(p.control)) { EXPECT_EQ(label->text(), p.text); }
    if (auto* button = qobject_cast<QPushButton*>(p.control)) { EXPECT_EQ(button->text(), p.text); }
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

TEST_F(TForm2Test, OpensScrolledDownToItsButtons) {
  form.show();
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 95);
  form.scrollArea()->verticalScrollBar()->setValue(10);
  form.hide();
  form.show();  // later openings keep where the user scrolled
  EXPECT_EQ(form.scrollArea()->verticalScrollBar()->value(), 10);
}

TEST_F(TForm2Test, PlotShowsTheWindowWithTheChart) {
  const solar::PlainSiteRecord record = siteRecord(Site{});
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
  solar::PlainSiteRecord yearOne = siteRecord(Site{});
  yearOne.set("Date", solar::encodeDate(1, 6, 1));
  EXPECT_THROW(plotSunPathChart(form, yearOne), solar::CalendarError);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.picture(), before);
}

TEST_F(TForm2Test, ZoomStepsAndRedrawsThroughTheMainWindowsCommand) {
  const solar::PlainSiteRecord record = siteRecord(Site{});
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
  const solar::PlainSiteRecord record = siteRecord(Site{});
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
