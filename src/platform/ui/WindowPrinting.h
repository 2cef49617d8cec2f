// SPDX-License-Identifier: Apache-2.0
// Printing of a window as the platform does it for any window: the client area with all its
// controls, painted off-screen exactly as the screen would show it (the window need not be
// visible), put on a page at the top-left corner, stretched by the printer's dots per inch
// over the window's pixels per inch.
//
// The image is handed to the printer once at window resolution and stretched by the print
// engine, so a page at 600 dpi costs about what the window's own pixels cost, not a page-sized
// bitmap. Only a raster page (pageImage) is rendered at the printer's resolution, and then only
// the part of the stretched window that the page holds.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/errors/UserError.h"

class QPagedPaintDevice;
class QPdfWriter;
class QLabel;
class QPrinter;
class QWidget;

namespace kavintor::platform {

class OutputFile;

// A printer that cannot start or finish a job; the message is the error box's text.
class PrintError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The part of a window that prints: a window whose content scrolls keeps its scroll bars
// outside its client area, so that is the scroll area's viewport (what is scrolled into view);
// any other window is its own client area.
QWidget& clientArea(QWidget& window);

// The widget with every visible control, at its own pixel size.
QImage paintWindow(QWidget& window);

// One control with its children at `at` of the painter, as the screen would show it (it need
// not be visible): for pages that hold only some of a window's controls.
void paintControl(QPainter& painter, QWidget& control, QPoint at);

// A label as the screen shows it, but as text: its background when it fills one, then its words
// in its font, colour and alignment, cut at its box, with the box's corner at `at`. Through a
// scaled painter the text stays text.
void paintLabel(QPainter& painter, const QLabel& label, QPoint at);

// A window made of labels (the data sheet) as vectors: its background, then every label it shows,
// each where the window lays it out.
void paintLabels(QPainter& painter, QWidget& window);

// size * printerDpi / windowDpi in whole numbers, to the nearest dot (800 x 469 at 96 to 600
// dpi gives 5000 x 2931).
QSize printedSize(QSize windowPixels, int windowDpi, int printerDpi);

// One print job: each window printed goes on a page of its own, in order. The job is ended in
// every case, also when a page throws (the destructor ends a job that finish() did not).
// Several windows in one job keep all their pages when the printer is a file.
//
// A printer that prints to a PDF file prints through an OutputFile, with the printer's page,
// resolution and document name: the file appears complete when the job finishes, or not at all
// (a full disk is reported, not printed as an empty or cut file).
class PrintJob {
 public:
  // Starts the job; throws PrintError when the printer cannot print, OutputFileError when its
  // file cannot be made.
  explicit PrintJob(QPrinter& printer);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Paints the window's client area now and puts it on the next page.
  void printWindow(QWidget& window);
  // Puts a picture on the next page as wide as the page's printable area, its height in
  // proportion: a drawing larger than its window prints whole.
  void printAcrossPage(const QImage& picture);
  // Paints the next page through `paint`, whose pixels are scaled by `dotsPerPixel` to the
  // printer's dots from the page's origin: what it paints as lines and text stays lines and text
  // at the printer's own resolution.
  void paintPage(qreal dotsPerPixel, const std::function<void(QPainter&)>& paint);
  // The scale that puts `widthPx` across the page's printable width.
  qreal acrossPage(int widthPx) const;
  // The scale of a window at `windowDpi` printed at its own size.
  qreal atOwnSize(int windowDpi) const { return qreal(resolution_) / windowDpi; }
  // A window made of labels (the data sheet) at its own size, as text: paintLabels.
  void printLabels(QWidget& window);
  // Ends the job, which prints its pages; throws PrintError when the printer fails,
  // OutputFileError when its file cannot be written.
  void finish();

  int pageCount() const { return pages_; }

 private:
  void startPage();

  std::unique_ptr<OutputFile> file_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPagedPaintDevice* device_;
  int resolution_;
  QPainter painter_;
  int pages_ = 0;
};

// A job of one page holding the window. Throws PrintError when the printer cannot print.
void printWindow(QWidget& window, QPrinter& printer);

// A job of one page holding a window made of labels as text (PrintJob::printLabels).
void printLabels(QWidget& window, QPrinter& printer);

// The same page as a raster printer at `printerDpi` prints it on a page of `pageDots`: the labels
// drawn at the printer's dots, not a stretched window; at the window's own resolution, the
// window's pixels as the screen shows them.
QImage labelsPageImage(QWidget& window, int printerDpi, QSize pageDots);

// The page (of the window's client area) as a raster printer at `printerDpi` would print the window
// on a page of `pageDots`: only the part of the stretched window that the page holds, white beyond
// the window. Stretched nearest dot, no smoothing, as a printer stretches a bitmap; shrunk (a
// printer of fewer dots per inch than the screen's pixels) by averaging, so no stroke is lost.
QImage pageImage(QWidget& window, int printerDpi, QSize pageDots);

}  // namespace kavintor::platform
