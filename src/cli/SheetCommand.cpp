// SPDX-License-Identifier: Apache-2.0
// kavintor-cli sheet: the data sheet "Kavintor data" of one record of a site table, printed as
// File, Print prints it, onto a PDF file or a PNG picture of the printed part of the page.
//
// The page is A4 at the printer resolution given (600 dpi unless told). The angles show in the
// calculation's display formats; the table file is only read.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "cli/Command.h"
#include "cli/HeadlessApplication.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/DataSheet.h"
#include "diagrams/DrawingFile.h"
#include "platform/ui/OutputFile.h"
#include "platform/ui/WindowPrinting.h"
#include "records/SheetRecord.h"
#include "records/SiteCalculation.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

constexpr int kDefaultDotsPerInch = 600;
// Printer resolutions accepted, dots per inch: from a screen's to beyond any printer's.
constexpr int kMinDotsPerInch = 72, kMaxDotsPerInch = 2400;

// The sheet is a printed page: PDF, or a PNG picture of it; no SVG.
diagrams::DrawingFileKind sheetKind(const std::string& path) {
  const auto kind = diagrams::drawingFileKind(path);
  if (!kind || *kind == diagrams::DrawingFileKind::Svg)
    throw UsageError("--out: '" + path + "' does not end in .png or .pdf");
  return *kind;
}

QPageLayout a4Page() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// The printer's PDF goes through a file of our own, put in place once complete.
void printPdf(diagrams::DataSheet& sheet, const std::string& out, int dpi) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(out));
  printer.setResolution(dpi);
  printer.setPageLayout(a4Page());
  printer.setDocName(QStringLiteral("Kavintor data"));
  platform::printLabels(sheet, printer);
}

// Only the printed part of the page: the sheet drawn at the printer's dots, as far as the page
// reaches.
void printPng(diagrams::DataSheet& sheet, const std::string& out, int dpi) {
  const QSize printed = platform::printedSize(sheet.size(), sheet.logicalDpiX(), dpi);
  const QSize page = a4Page().paintRectPixels(dpi).size();
  const QImage image = platform::labelsPageImage(sheet, dpi, printed.boundedTo(page));
  platform::OutputFile file(out);
  file.check(image.save(&file, "PNG"));
  file.commit();
}

int runSheet(const Arguments& args) {
  const solar::SunModel model = parseModel(args);
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  const std::string out = args.required("--out");
  const diagrams::DrawingFileKind kind = sheetKind(out);
  const int record = parseRecordNumber(args.required("--record"));
  const int dpi = args.value("--dpi") ? parseWholeNumber("--dpi", *args.value("--dpi"),
                                                         kMinDotsPerInch, kMaxDotsPerInch)
                                      : kDefaultDotsPerInch;
  const auto application = headlessApplication();

  records::SiteTable table;
  openSiteTable(table, args.positional()[0]);
  selectRecord(table.dataSet, args.positional()[0], record);
  records::requireFiniteNumbers(table.dataSet);
  records::showAnglesAsCalculated(table.dataSet);
  // The precise sun's angles for the sheet only, as Calculate would give them with the precise
  // sun chosen: the edit is dropped again before closing.
  if (model == solar::SunModel::Precise)
    records::calculateCurrentRecord(table.dataSet, model, solar::SolarState{});
  {
    diagrams::DataSheet sheet(&table.dataSet);
    if (kind == diagrams::DrawingFileKind::Pdf)
      printPdf(sheet, out, dpi);
    else
      printPng(sheet, out, dpi);
  }
  if (table.dataSet.state() != platform::DataSetState::Browse) table.dataSet.cancel();
  table.dataSet.close();
  return 0;
}

const RegisterCommand kSheet(
    {"sheet",
     "TABLE --record N [--dpi D] [--model classic|precise] --out FILE.pdf|png",
     runSheet,
     {{"--record", "N", "the record to print (1-based)"},
      {"--dpi", "D", "printer resolution in dots per inch; 600 without it"},
      {"--out", "FILE", "the printed page: .pdf, or .png of its printed part"},
      kModelOption},
     "print a record's data sheet into a PDF or PNG file"});

}  // namespace
}  // namespace kavintor::cli
