// SPDX-License-Identifier: Apache-2.0
// Print preview: the pages a print command would put on paper, shown on the screen first, with
// the preview's own Print button sending exactly those pages to the printer. Behind an interface
// so that tests look at the pages instead of a person; the application uses QtPrintPreview.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace kavintor::platform {

// Paints the pages of one job on the printer it is given (the preview's or the real one).
using PrintPages = std::function<void(QPrinter& printer)>;

class PrintPreview {
 public:
  virtual ~PrintPreview() = default;
  // Shows the pages until the user closes the preview (modal); the user may print from it.
  virtual void preview(QWidget* parent, QPrinter& printer, const PrintPages& pages) = 0;
};

// Qt's preview dialog; errors of painting go to the error box, as a print command's would.
class QtPrintPreview : public PrintPreview {
 public:
  void preview(QWidget* parent, QPrinter& printer, const PrintPages& pages) override;
};

// The preview in force: the installed one, else Qt's.
PrintPreview& printPreview();

// Installs a preview (not owned); returns the previous one; nullptr restores Qt's.
PrintPreview* installPrintPreview(PrintPreview* replacement);

}  // namespace kavintor::platform
