// Printing of a window as the platform does it for any window: the client area with all its
// controls, painted off-screen exactly as the screen would show it (the window need not be
// visible), put on one page at the top-left corner, stretched by the printer's dots per inch
// over the window's pixels per inch.
//
// The image is handed to the printer once at window resolution and scaled by the print engine,
// so a page at 600 dpi costs about what the window's own pixels cost, not a page-sized bitmap.
#pragma once

#include <QImage>
#include <QSize>
#include <stdexcept>

class QPrinter;
class QWidget;

namespace kavintor::platform {

// A printer that cannot start or finish a job; the message is the error box's text.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window's client area with every visible control, at the window's own pixel size.
QImage paintWindow(QWidget& window);

// size * printerDpi / windowDpi in whole numbers, to the nearest dot (800 x 469 at 96 to 600
// dpi gives 5000 x 2931).
QSize printedSize(QSize windowPixels, int windowDpi, int printerDpi);

// One print job of one page holding the window. Throws PrintError when the printer cannot
// print; the job is ended in every case.
void printWindow(QWidget& window, QPrinter& printer);

}  // namespace kavintor::platform
