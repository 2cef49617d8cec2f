// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartPrint.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <optional>

#include "diagrams/ChartState.h"
#include "diagrams/TForm2.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetBackground.h"

namespace kavintor::diagrams {
namespace {

// White kept above and below the address and date line on the page, pixels.
constexpr int kLineMarginPx = 4;
// The chart's size as drawn; a window not yet given a chart prints that much white.
constexpr QSize kChartSize(1000, 500);

void showPrintLayout(TForm2& window, bool printing) {
  for (QWidget* line : {window.Label2, window.DBText1, window.Label3, window.DBText2})
    line->setVisible(printing);
  for (QWidget* button : {window.Button3, window.Button1, window.Button2})
    button->setVisible(!printing);
  platform::setBackground(*window.Label1, printing ? kWhite : kAqua);
}

// Puts the window back as it was before the print, whatever way the command ends.
class PrintLayout {
 public:
  explicit PrintLayout(TForm2& window) : window_(window) { showPrintLayout(window_, true); }
  ~PrintLayout() { showPrintLayout(window_, false); }
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

 private:
  TForm2& window_;
};

}  // namespace

QImage chartPrintPicture(TForm2& window) {
  const QImage picture = window.picture();
  const QSize pictureSize = picture.isNull() ? kChartSize : picture.size();
  const QPoint pictureCorner = window.Image1->pos();
  const std::initializer_list<QLabel*> line = {window.Label2, window.DBText1, window.Label3,
                                               window.DBText2};
  int lineHeight = 0;
  for (const QLabel* part : line) lineHeight = std::max(lineHeight, part->height());
  const int pictureTop = lineHeight + 2 * kLineMarginPx;

  QImage page(pictureSize.width(), pictureTop + pictureSize.height(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  if (!picture.isNull()) painter.drawImage(0, pictureTop, picture);
  platform::paintControl(painter, *window.Label1,
                         window.Label1->pos() - pictureCorner + QPoint(0, pictureTop));
  for (QLabel* part : line)
    platform::paintControl(painter, *part, {part->x() - pictureCorner.x(), kLineMarginPx});
  return page;
}

void printChartWindow(TForm2& window, const ChartRedraw& redraw,
                      const FollowingPages& followingPages) {
  std::optional<PrintLayout> layout(window);
  ChartState onPaper = chartState();
  onPaper.ChartColor = kWhite;
  if (redraw) redraw(onPaper);
  QPrinter printer(QPrinter::HighResolution);
  if (!platform::dialogs().print(&window, printer)) return;
  platform::PrintJob job(printer);
  job.printAcrossPage(chartPrintPicture(window));
  layout.reset();  // restored before the following pages, as the window would be on screen
  if (followingPages) followingPages(job);
  job.finish();
}

}  // namespace kavintor::diagrams
