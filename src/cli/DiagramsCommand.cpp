// SPDX-License-Identifier: Apache-2.0
// kavintor-cli diagrams: the shadow diagrams of one record for a planning application: a plan a
// date and time on A4 or A3 at a standard scale, and a summary sheet a date, written as one PDF
// or as an SVG or PNG per sheet; the areas' table also as CSV.
#include <string>

#include "cli/Command.h"
#include "cli/HeadlessApplication.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/ShadowSheetFiles.h"
#include "diagrams/ShadowSummary.h"
#include "platform/ui/OutputFile.h"
#include "records/SiteReading.h"
#include "records/SiteScenes.h"
#include "records/SiteTable.h"
#include "shading/ShadowStudy.h"
#include "shading/StudyInput.h"

namespace kavintor::cli {
namespace {

// Turns a record's site and scene into a shadow study, then writes the study as a CSV table, as
// drawing sheets or as both. The small parsers reduce the options to one study request and one set
// of sheet options, and report bad text as UsageError; this template does so for the shading
// parsers, whose own error type it catches and prefixes with the option's name. All of that comes
// before the table is opened and the study computed, so a mistyped option costs no work.
template <typename Parse>
auto parseInput(const std::string& option, const std::string& text, Parse parse) {
  try {
    return parse(text);
  } catch (const shading::StudyInputError& e) {
    throw UsageError(option + ": " + e.what());
  }
}

shading::TimeBase parseTimeBase(const Arguments& args) {
  const auto base = args.value("--time-base");
  if (!base || *base == "clock") return shading::TimeBase::Clock;
  if (*base == "standard") return shading::TimeBase::Standard;
  throw UsageError("--time-base: " + quotedValue(*base) + " is not clock or standard");
}

// An option that is not given leaves the field as ShadowSheetsOptions initialises it, so the
// defaults are kept there and not here.
diagrams::ShadowSheetsOptions parseSheetOptions(const Arguments& args) {
  diagrams::ShadowSheetsOptions options;
  if (const auto paper = args.value("--paper")) {
    const auto chosen = diagrams::parsePaper(*paper);
    if (!chosen) throw UsageError("--paper: " + quotedValue(*paper) + " is not a4 or a3");
    options.paper = *chosen;
  }
  if (const auto scale = args.value("--scale")) {
    try {
      options.scale = diagrams::parseScale(*scale);
    } catch (const diagrams::SheetScaleError& e) {
      throw UsageError(std::string("--scale: ") + e.what());
    }
  }
  return options;
}

int parseDpi(const Arguments& args) {
  const auto text = args.value("--dpi");
  if (!text) return diagrams::kDefaultSheetDpi;
  const double dpi = parseNumber("--dpi", *text);
  // The cast drops any fraction, so 150.5 is compared with 150 and refused, while 150 passes. The
  // message and the help text spell out the limits as figures and must change along with the
  // constants.
  if (dpi != static_cast<int>(dpi) || dpi < diagrams::kMinSheetDpi || dpi > diagrams::kMaxSheetDpi)
    throw UsageError("--dpi: " + quotedValue(*text) + " is not a whole number from 30 to 1200");
  return static_cast<int>(dpi);
}

void writeSheets(const diagrams::ShadowSheets& sheets, const std::string& out, int dpi) {
  const auto kind = diagrams::requireDrawingFileKind(out);
  // A PDF holds all the pages in one file under the name as given; the other kinds need a file for
  // each page.
  if (kind == diagrams::DrawingFileKind::Pdf) {
    platform::writeWholeFile(out, diagrams::shadowSheetsPdf(sheets).toStdString());
    return;
  }
  const std::size_t count = sheets.pages.size();
  // Pages are drawn and written one at a time, so a failure on the third leaves the first two on
  // disk. The count goes into the file name along with the page, which starts at 0.
  for (std::size_t page = 0; page < count; ++page) {
    const QByteArray bytes = kind == diagrams::DrawingFileKind::Svg
                                 ? diagrams::shadowSheetSvg(sheets, page)
                                 : diagrams::shadowSheetPng(sheets, page, dpi);
    platform::writeWholeFile(diagrams::numberedSheetPath(out, page, count), bytes.toStdString());
  }
}

int runDiagrams(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const std::string tablePath = args.positional()[0];
  const int recordNumber = parseRecordNumber(args.required("--record"));
  // Filled in step by step from the options; without --date the list of dates stays empty, and
  // computeShadowStudy receives it that way.
  shading::ShadowStudyRequest request;
  request.model = parseModel(args);
  for (const std::string& date : args.values("--date"))
    request.dates.push_back(parseInput("--date", date, shading::parseStudyDate));
  if (const auto times = args.value("--times"))
    request.times = parseInput("--times", *times, shading::parseStudyTimes);
  request.timeBase = parseTimeBase(args);
  // The switch is worded the other way round from the field: comparing is the default and
  // --no-comparison turns it off.
  request.compare = !args.flag("--no-comparison");
  const diagrams::ShadowSheetsOptions sheetOptions = parseSheetOptions(args);
  const int dpi = parseDpi(args);
  const auto out = args.value("--out");
  const auto table = args.value("--table");
  // Either output will do alone, but with neither the study would be computed and thrown away.
  if (!out && !table) throw UsageError("give --out FILE, --table FILE.csv or both");
  if (out) {
    // Checked now although writeSheets asks for the kind again, so that a wrong ending is told
    // before the study is computed.
    const auto kind = diagrams::drawingFileKind(*out);
    if (!kind)
      throw UsageError("--out: " + quotedValue(*out) + " does not end in .pdf, .svg or .png");
    // Tests whether --dpi was given, not the number: parseDpi has already put in the default, so
    // `dpi` alone cannot tell the two apart.
    if (args.value("--dpi") && *kind != diagrams::DrawingFileKind::Png)
      throw UsageError("--dpi is for PNG sheets: give --out FILE.png");
  }

  // Held in a variable to the end of the function, since the sheets are drawn in its last steps.
  const auto application = headlessApplication();
  records::SiteTable siteTable;
  openSiteTable(siteTable, tablePath);
  selectRecord(siteTable.dataSet, tablePath, recordNumber);
  const solar::Site site = records::readUsableSite(siteTable.dataSet, request.model);
  const shading::Scene scene = records::readCurrentScene(siteTable.dataSet);
  // The site and scene are objects of their own by now, so the table need not stay open during the
  // study and the drawing.
  siteTable.dataSet.close();

  const shading::ShadowStudy study = shading::computeShadowStudy(site, scene, request);
  // Both outputs come from the same study, so the table's figures and the sheets agree. The table
  // is written first and remains if drawing the sheets then fails.
  if (table) platform::writeWholeFile(*table, diagrams::shadowStudyCsv(study, scene.unit));
  if (out) writeSheets(diagrams::makeShadowSheets(site, scene, study, sheetOptions), *out, dpi);
  return 0;
}

// The names here must match the strings runDiagrams and its parsers look up. An empty second field
// makes --no-comparison a switch; with any text there it would take the next word as its value.
const RegisterCommand kDiagrams(
    {"diagrams",
     "TABLE --record N [--date D]... [--times HH:MM,...] [--time-base clock|standard] "
     "[--paper a4|a3] [--scale 1:S] [--no-comparison] [--model classic|precise] "
     "[--out FILE.pdf|.svg|.png] [--dpi DPI] [--table FILE.csv]",
     runDiagrams,
     {{"--record", "N", "the record to draw (1-based)"},
      {"--date", "D",
       "a date YYYY-MM-DD or a named one (\"winter solstice\", \"21 March\"...); repeat for "
       "more; the record's date without it"},
      {"--times", "HH:MM,...", "the clock times; every hour from 09:00 to 15:00 without it"},
      {"--time-base", "clock|standard",
       "the record's clock (daylight saving as it says, the default) or standard time"},
      {"--paper", "a4|a3", "the paper, landscape; a4 without it"},
      {"--scale", "1:S", "1:50, 1:100, 1:200, 1:500 or 1:1000; the largest that fits without it"},
      {"--no-comparison", "", "draw the proposed scene's shadows alone"},
      {"--out", "FILE", "the sheets: one .pdf, or an .svg or .png a sheet, numbered"},
      {"--dpi", "DPI", "the resolution of PNG sheets, 30 to 1200 (150)"},
      {"--table", "FILE", "the areas' sunlit table as CSV"},
      kModelOption},
     "draw a record's shadow diagrams for a planning application"});

}  // namespace
}  // namespace kavintor::cli
