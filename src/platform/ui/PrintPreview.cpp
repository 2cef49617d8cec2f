// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/ui/ErrorBox.h"

namespace kavintor::platform {
namespace {
QtPrintPreview gQtPreview;
PrintPreview* gCurrent = &gQtPreview;
}  // namespace

void QtPrintPreview::preview(QWidget* parent, QPrinter& printer, const PrintPages& pages) {
  QPrintPreviewDialog dialog(&printer, parent);
  // Called from Qt's event loop, where an exception must not pass: the error box takes it.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&pages](QPrinter* target) { runCommand([&] { pages(*target); }); });
  dialog.exec();
}

PrintPreview& printPreview() { return *gCurrent; }

PrintPreview* installPrintPreview(PrintPreview* replacement) {
  PrintPreview* previous = gCurrent;
  gCurrent = replacement ? replacement : &gQtPreview;
  return previous;
}

}  // namespace kavintor::platform
