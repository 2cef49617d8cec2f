// SPDX-License-Identifier: Apache-2.0
// A set of shadow diagrams written out: one PDF with a sheet a page (fonts embedded, lines at
// true scale on the paper), an SVG or a PNG per sheet, or the pages of a printer. The bytes are
// made whole before anything is written (platform::writeWholeFile writes them).
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "diagrams/DrawingFile.h"
#include "diagrams/ShadowSheets.h"

class QPrinter;

namespace kavintor::diagrams {

// Resolution of a PNG sheet when none is chosen, dots per inch.
inline constexpr int kDefaultSheetDpi = 150;
// Resolutions a PNG sheet may be asked for.
inline constexpr int kMinSheetDpi = 30, kMaxSheetDpi = 1200;

// All sheets as one PDF file. Throws DrawingFileError when it cannot be made.
QByteArray shadowSheetsPdf(const ShadowSheets& sheets);

// Page `page` as an SVG drawing sized in millimetres, or as a PNG picture at `dpi`.
QByteArray shadowSheetSvg(const ShadowSheets& sheets, std::size_t page);
QByteArray shadowSheetPng(const ShadowSheets& sheets, std::size_t page, int dpi);

// Page `page` as a white bitmap at `dpi`, for the preview and the PNG file.
QImage shadowSheetImage(const ShadowSheets& sheets, std::size_t page, int dpi);

// The sheets on the printer's pages, the paper set to the sheets' size in landscape; false
// when painting could not begin.
bool printShadowSheets(QPrinter& printer, const ShadowSheets& sheets);

// The name of sheet `page` (0-based) of `count` written one file a sheet: "plans.svg" gives
// "plans-1.svg", "plans-2.svg", ... with enough leading zeros for every number to be as long.
std::string numberedSheetPath(const std::string& path, std::size_t page, std::size_t count);

}  // namespace kavintor::diagrams
