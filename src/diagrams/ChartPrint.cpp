// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartPrint.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <optional>

#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetBackground.h"

namespace kavintor::diagrams {
namespace {

// White kept above and below the address and date line on the page, pixels.
constexpr int kLineMarginPx = 4;
// The chart's size as drawn; a window not yet given a chart prints that much white.
constexpr QSize kChartSize(1000, 500);

void showPrintLayout(ChartWindow& window, bool printing) {
  for (QWidget* line :
       {window.addressCaption, window.addressText, window.dateCaption, window.dateText})
    line->setVisible(printing);
  for (QWidget* button : {window.printButton, window.closeButton, window.zoomButton})
    button->setVisible(!printing);
  platform::setBackground(*window.bearingLabel, printing ? kWhite : kAqua);
}

// Puts the window back as it was before the print, whatever way the command ends.
class PrintLayout {
 public:
  explicit PrintLayout(ChartWindow& window) : window_(window) { showPrintLayout(window_, true); }
  ~PrintLayout() { showPrintLayout(window_, false); }
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

 private:
  ChartWindow& window_;
};

}  // namespace

QImage chartPrintPicture(ChartWindow& window) {
  const QImage picture = window.picture();
  const QSize pictureSize = picture.isNull() ? kChartSize : picture.size();
  const QPoint pictureCorner = window.image->pos();
  const std::initializer_list<QLabel*> line = {window.addressCaption, window.addressText,
                                               window.dateCaption, window.dateText};
  int lineHeight = 0;
  for (const QLabel* part : line) lineHeight = std::max(lineHeight, part->height());
  const int pictureTop = lineHeight + 2 * kLineMarginPx;

  QImage page(pictureSize.width(), pictureTop + pictureSize.height(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  if (!picture.isNull()) painter.drawImage(0, pictureTop, picture);
  platform::paintControl(painter, *window.bearingLabel,
                         window.bearingLabel->pos() - pictureCorner + QPoint(0, pictureTop));
  for (QLabel* part : line)
    platform::paintControl(painter, *part, {part->x() - pictureCorner.x(), kLineMarginPx});
  return page;
}

void printChartWindow(ChartWindow& window, const ChartRedraw& redraw,
                      const FollowingPages& followingPages) {
  std::optional<PrintLayout> layout(window);
  ChartState onPaper = window.state();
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
