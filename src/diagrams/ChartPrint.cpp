// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartPrint.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <optional>

#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "platform/ui/Canvas.h"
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

namespace {

std::array<QLabel*, 4> printLine(const ChartWindow& window) {
  return {window.addressCaption, window.addressText, window.dateCaption, window.dateText};
}

int pictureTop(ChartWindow& window) {
  int lineHeight = 0;
  for (const QLabel* part : printLine(window)) lineHeight = std::max(lineHeight, part->height());
  return lineHeight + 2 * kLineMarginPx;
}

QSize pictureSize(const ChartWindow& window) {
  return window.painting().empty() ? kChartSize : window.painting().sizePx;
}

}  // namespace

QSize chartPageSize(ChartWindow& window) {
  return pictureSize(window) + QSize(0, pictureTop(window));
}

void paintChartPage(QPainter& painter, ChartWindow& window) {
  const QPoint pictureCorner = window.image->pos();
  const int top = pictureTop(window);
  painter.fillRect(QRect(QPoint(0, 0), chartPageSize(window)), Qt::white);
  if (!window.painting().empty()) {
    painter.save();
    painter.translate(0, top);
    {
      platform::Canvas canvas(painter);
      window.painting().paint(canvas);
    }
    painter.restore();
  }
  platform::paintLabel(painter, *window.bearingLabel,
                       window.bearingLabel->pos() - pictureCorner + QPoint(0, top));
  for (QLabel* part : printLine(window))
    platform::paintLabel(painter, *part, {part->x() - pictureCorner.x(), kLineMarginPx});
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
  job.paintPage(job.acrossPage(chartPageSize(window).width()),
                [&window](QPainter& painter) { paintChartPage(painter, window); });
  layout.reset();  // restored before the following pages, as the window would be on screen
  if (followingPages) followingPages(job);
  job.finish();
}

}  // namespace kavintor::diagrams
