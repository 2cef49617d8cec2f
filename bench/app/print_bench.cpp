// SPDX-License-Identifier: Apache-2.0
// Cost of printing the data sheet at 600 dpi: one page to a PDF printer (the window painted
// once at its own pixels and stretched by the engine), and the same page as a raster printer
// gets it (only the 5000 by 2931 dots the sheet covers). Counters give the bytes of the
// bitmaps each way needs.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "diagrams/DataSheet.h"
#include "platform/data/DataSet.h"
#include "platform/ui/WindowPrinting.h"

namespace {

using namespace kavintor;

constexpr int kPrinterDotsPerInch = 600;

void BM_DataSheetPdfPageAt600Dpi(benchmark::State& state) {
  QTemporaryDir dir;
  platform::DataSet closedTable("Varkelin");
  kavintor::diagrams::DataSheet sheet(&closedTable);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheet.pdf"));
    printer.setResolution(kPrinterDotsPerInch);
    platform::printWindow(sheet, printer);
  }
  state.counters["bitmap_bytes"] = static_cast<double>(sheet.width()) * sheet.height() * 4;
}
BENCHMARK(BM_DataSheetPdfPageAt600Dpi)->Unit(benchmark::kMillisecond);

void BM_DataSheetRasterPageAt600Dpi(benchmark::State& state) {
  platform::DataSet closedTable("Varkelin");
  kavintor::diagrams::DataSheet sheet(&closedTable);
  const QSize dots = platform::printedSize(sheet.size(), sheet.logicalDpiX(), kPrinterDotsPerInch);
  for (auto _ : state) {
    const QImage page = platform::pageImage(sheet, kPrinterDotsPerInch, dots);
    benchmark::DoNotOptimize(page.constBits());
  }
  state.counters["bitmap_bytes"] = static_cast<double>(dots.width()) * dots.height() * 4;
}
BENCHMARK(BM_DataSheetRasterPageAt600Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
