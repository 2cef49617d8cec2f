#include "diagrams/ChartPrint.h"

#include <QPrinter>
#include <QScrollBar>
#include <optional>

#include "diagrams/ChartState.h"
#include "diagrams/TForm2.h"
#include "platform/ui/Dialogs.h"

namespace kavintor::diagrams {
namespace {

// Room kept above the address and date line when the window has to scroll up to it, pixels.
constexpr int kLineMarginPx = 4;

void setBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

void showPrintLayout(TForm2& window, bool printing) {
  for (QWidget* line : {window.Label2, window.DBText1, window.Label3, window.DBText2})
    line->setVisible(printing);
  for (QWidget* button : {window.Button3, window.Button1, window.Button2})
    button->setVisible(!printing);
  const QColor colour = printing ? kWhite : kAqua;
  chartState().ChartColor = colour;
  setBackground(window.Label1, colour);
}

// Puts the window back as it was before the print, whatever way the command ends.
class PrintLayout {
 public:
  explicit PrintLayout(TForm2& window)
      : window_(window), scrollY_(window.scrollArea()->verticalScrollBar()->value()) {
    showPrintLayout(window_, true);
  }
  ~PrintLayout() {
    showPrintLayout(window_, false);
    window_.scrollArea()->verticalScrollBar()->setValue(scrollY_);
  }
  PrintLayout(const PrintLayout&) = delete;
  PrintLayout& operator=(const PrintLayout&) = delete;

  // The window opens scrolled below the address and date line, which is shown to be printed:
  // the page would lose it, so the window scrolls up to it for the print.
  void bringLineIntoView() {
    QScrollBar* bar = window_.scrollArea()->verticalScrollBar();
    const int lineTop = window_.Label2->y() - kLineMarginPx;
    if (bar->value() > lineTop) bar->setValue(lineTop);
  }

 private:
  TForm2& window_;
  int scrollY_;
};

}  // namespace

void printChartWindow(TForm2& window, const std::function<void()>& redraw,
                      const FollowingPages& followingPages) {
  std::optional<PrintLayout> layout(window);
  if (redraw) redraw();
  QPrinter printer(QPrinter::HighResolution);
  if (!platform::dialogs().print(&window, printer)) return;
  layout->bringLineIntoView();
  platform::PrintJob job(printer);
  job.printWindow(window);
  layout.reset();  // restored before the following pages, as the window would be on screen
  if (followingPages) followingPages(job);
  job.finish();
}

}  // namespace kavintor::diagrams
