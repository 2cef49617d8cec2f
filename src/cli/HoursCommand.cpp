// SPDX-License-Identifier: Apache-2.0
// kavintor-cli hours: when the sun reaches the observer of site records over a day (and a year),
// with a solar-access check. Exit status 0 when every checked record passes, 3 when one fails.
#include <iostream>
#include <regex>
#include <string>

#include "cli/Command.h"
#include "cli/DrawingOption.h"
#include "cli/HeadlessApplication.h"
#include "cli/HoursOutput.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/SunHoursReport.h"
#include "diagrams/YearPlot.h"
#include "platform/ui/OutputFile.h"
#include "records/SiteColumns.h"
#include "records/SiteReading.h"
#include "shading/ClockText.h"
#include "shading/SunChecks.h"
#include "shading/SunHours.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"

namespace kavintor::cli {
namespace {

// Turns the command line into HoursOptions, computes the sun hours of the chosen records and
// prints them as JSON or CSV. parseOptions settles and cross-checks the options before runHours
// opens the table, so a misuse ends the command before a record is read. The records then go
// through recordHours one by one, with the plot and report files written on the way, and the text
// is printed only after the last record. The results also decide the exit status: this value when
// a check fails, 0 when none does.
constexpr int kCheckFailed = 3;

struct HoursOptions {
  shading::SunHoursRequest request;
  solar::SunModel model = solar::SunModel::Classic;
  solar::PreciseOptions air;  // the precise model's observer height, air and Delta T
  bool year = false;
  bool csv = false;
  std::optional<std::string> plot;    // the year plot's file
  std::optional<std::string> report;  // the one-page report's PDF file
};

// Fills one of two fields: a recognised name goes into namedDate and leaves dayNumber alone, a
// calendar date goes into dayNumber and leaves namedDate alone.
void parseDate(const std::string& text, shading::SunHoursRequest& request) {
  if (const auto named = shading::parseNamedDate(text)) {
    request.namedDate = named;
    return;
  }
  std::smatch m;
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
  const bool matched = std::regex_match(text, m, pattern);
  // The test stops at a failed match, so stoi is given nothing but groups of digits. 2023-02-30
  // matches the pattern and is refused by isValidDate.
  if (!matched || !solar::isValidDate(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])))
    throw UsageError(
        "--date: '" + text +
        "' is not YYYY-MM-DD, \"winter solstice\", \"summer solstice\", \"21 March\" or "
        "\"22 September\"");
  const double date = solar::encodeDate(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]));
  // A day that exists in the calendar can still lie outside what the table's date column accepts,
  // and is refused with the column's own message.
  if (const auto problem = records::outsideColumnRange(records::kDateColumn, date))
    throw UsageError("--date: " + *problem);
  request.dayNumber = static_cast<int>(date);
}

long double parseClock(const std::string& option, const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,2}):(\d{2}))");
  if (std::regex_match(text, m, pattern)) {
    const int h = std::stoi(m[1]), min = std::stoi(m[2]);
    // Hour 24 is accepted with minute 0 alone, so that a window can reach the end of the day:
    // 24:00 gives 86400 seconds, 9:30 gives (9 * 60 + 30) * 60 = 34200. 24:01 and 12:60 fall
    // through to the error.
    if ((h < 24 && min < 60) || (h == 24 && min == 0)) return (h * 60 + min) * 60.0L;
  }
  throw UsageError(option + ": '" + text + "' is not a clock time HH:MM (00:00 to 24:00)");
}

std::string builtInNames() {
  std::string names;
  for (const auto& check : shading::builtInChecks())
    names += (names.empty() ? "" : ", ") + check.name;
  return names;
}

// An option that the check would override is an error whatever its value, so it is not silently
// ignored. --closed-outline is not among them and combines with a built-in check.
shading::SunCheck builtInCheck(const Arguments& args, const std::string& name) {
  for (const char* option : {"--date", "--from", "--to", "--min-hours", "--min-elevation"})
    if (args.value(option))
      throw UsageError(std::string("--check sets its own date, window and minimum: leave out ") +
                       option);
  if (args.flag("--continuous"))
    throw UsageError("--check sets its own minimum: leave out --continuous");
  const auto check = shading::findBuiltInCheck(name);
  if (!check) throw UsageError("--check: '" + name + "' is not one of " + builtInNames());
  return *check;
}

// Must run after the date and the window are in the request, because the check copies them from
// there. The minimum elevation is stored in the request even without --min-hours, in which case no
// check is made.
void parseCustomCheck(const Arguments& args, shading::SunHoursRequest& request) {
  if (const auto elevation = args.value("--min-elevation")) {
    request.minElevationDeg = parseNumber("--min-elevation", *elevation);
    // 0 is accepted, 90 is not.
    if (request.minElevationDeg < 0 || request.minElevationDeg >= 90)
      throw UsageError("--min-elevation: " + *elevation + " is not between 0 and 90 degrees");
  }
  const auto minHours = args.value("--min-hours");
  if (!minHours) {
    if (args.flag("--continuous")) throw UsageError("--continuous needs --min-hours");
    return;
  }
  shading::SunCheck check;
  // Copies a named date only; a YYYY-MM-DD day stays in request.dayNumber and leaves this field
  // empty.
  check.date = request.namedDate;
  check.fromSeconds = request.fromSeconds;
  check.toSeconds = request.toSeconds;
  check.minHours = parseNumber("--min-hours", *minHours);
  if (check.minHours < 0 || check.minHours > 24)
    throw UsageError("--min-hours: " + *minHours + " is not 0 to 24 hours");
  check.continuous = args.flag("--continuous");
  check.minElevationDeg = request.minElevationDeg;
  request.check = check;
}

// --year is demanded because writePlot dereferences hours.year, --record because several records
// would all write to the same path, each replacing the one before.
void checkPlotFile(const Arguments& args, const std::string& path) {
  if (!args.flag("--year") || !args.value("--record"))
    throw UsageError("--plot draws one record's year: give --record N and --year");
  // The returned kind is dropped here; writePlot asks for it again when it draws.
  drawingFileOption("--plot", path);
}

void writePlot(const solar::Site& record, const shading::SunHoursResult& hours,
               const std::string& path) {
  // Kept in a variable until the function ends, because the drawing below needs the application
  // object alive. It is null when one exists already.
  const auto gui = headlessApplication();
  const QByteArray bytes = diagrams::yearPlotFile(drawingFileOption("--plot", path), *hours.year,
                                                  diagrams::yearPlotMarks(record, hours.answer));
  platform::writeWholeFile(path, bytes.toStdString());
}

void checkReportFile(const Arguments& args, const std::string& path) {
  if (!args.value("--record")) throw UsageError("--report describes one record: give --record N");
  if (diagrams::drawingFileKind(path) != diagrams::DrawingFileKind::Pdf)
    throw UsageError("--report: '" + path + "' does not end in .pdf");
}

void writeReport(const solar::Site& record, const shading::SunHoursResult& hours,
                 const HoursOptions& options, const std::string& path) {
  const auto gui = headlessApplication();
  const auto report = diagrams::sunHoursReport(record, options.request.mode, hours);
  platform::writeWholeFile(path, diagrams::sunHoursReportPdf(report).toStdString());
}

HoursOptions parseOptions(const Arguments& args) {
  HoursOptions options;
  auto& request = options.request;
  options.model = parseModel(args);
  options.air = parsePreciseOptions(args, options.model);
  if (const auto format = args.value("--format")) {
    if (*format != "json" && *format != "csv")
      throw UsageError("--format: '" + *format + "' is not json or csv");
    options.csv = *format == "csv";
  }
  options.year = args.flag("--year");
  options.plot = args.value("--plot");
  if (options.plot) checkPlotFile(args, *options.plot);
  options.report = args.value("--report");
  if (options.report) checkReportFile(args, *options.report);
  if (args.flag("--closed-outline")) request.mode = shading::OutlineMode::ClosedOutline;
  // Returning early skips no given option: the six read below are exactly those that builtInCheck
  // refuses. The outline mode is set above so that it holds for built-in and custom checks alike.
  if (const auto check = args.value("--check")) {
    request.check = builtInCheck(args, *check);
    return options;
  }
  if (const auto date = args.value("--date")) parseDate(*date, request);
  if (const auto from = args.value("--from")) request.fromSeconds = parseClock("--from", *from);
  if (const auto to = args.value("--to")) request.toSeconds = parseClock("--to", *to);
  // Compared only once both are parsed, because either may still have its default: with an end of
  // 15:00, --from 16:00 alone is refused. Equal times pass.
  if (request.fromSeconds > request.toSeconds) throw UsageError("--from is later than --to");
  parseCustomCheck(args, request);
  return options;
}

RecordHours recordHours(const solar::Site& record, int number, const HoursOptions& options) {
  const auto model = shading::makeSunModel(record, options.model, options.air);
  // A report needs the year's figures even without --year. They are computed then, while
  // options.year, passed on separately below, keeps them out of the printed output.
  const bool withYear = options.year || options.report.has_value();
  return {number, shading::sunHoursFor(record, *model, options.request, withYear), options.year};
}

int runHours(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const HoursOptions options = parseOptions(args);
  const auto only = args.value("--record");
  const int onlyNumber = only ? parseRecordNumber(*only) : 0;

  SiteRecords table(args.positional()[0]);
  std::vector<RecordHours> results;
  // With --record 5 both bounds are 5 and the loop runs once; otherwise it runs from 1 to the
  // table's count, and not at all for an empty table.
  for (int n = only ? onlyNumber : 1; n <= (only ? onlyNumber : table.count()); ++n) {
    const solar::Site record = table.record(n);
    records::requireUsableSite(record, options.model == solar::SunModel::Classic);
    results.push_back(recordHours(record, n, options));
    // Uses the result just appended, so it has to follow push_back. Both files need --record,
    // hence at most one of each is written per run.
    if (options.plot) writePlot(record, results.back().hours, *options.plot);
    if (options.report) writeReport(record, results.back().hours, options, *options.report);
  }
  table.close();

  // JSON for one record is a bare object; without --record it is an array, even for a single row,
  // and an empty table gives "[]".
  std::string text = options.csv ? hoursCsvHeader(options.year, options.request.check.has_value())
                                 : (only ? "" : "[");
  bool allPass = true;
  for (std::size_t k = 0; k < results.size(); ++k) {
    if (options.csv)
      text += hoursCsvRows(results[k]);
    else
      text += (k ? ",\n" : "") + hoursJson(results[k]);
    const auto& check = results[k].hours.answer.check;
    // The loop goes on after a failure, so the output still holds every record. A record without a
    // check cannot fail.
    if (check && !check->pass) allPass = false;
  }
  if (!options.csv) text += only ? "\n" : "]\n";
  std::cout << text;
  return allPass ? 0 : kCheckFailed;
}

// printCommandHelp lists these options in this order, so a change here shows in the help, but a
// new option has no effect until parseOptions or one of its helpers reads it.
const RegisterCommand kHours(
    {"hours",
     "TABLE [--record N] [--date YYYY-MM-DD|NAMED] [--from HH:MM --to HH:MM] [--check NAME | "
     "--min-hours H [--continuous] [--min-elevation DEG]] [--closed-outline] [--year] "
     "[--model classic|precise] [--height M] [--pressure MBAR] [--temperature C] "
     "[--delta-t SECONDS] [--format json|csv] [--year --plot FILE.png|svg|pdf] [--report FILE.pdf]",
     runHours,
     {{"--record", "N", "only record N (1-based); every record without it"},
      {"--date", "YYYY-MM-DD|NAMED", "the day; the record's date without it, or a check's date"},
      {"--from", "HH:MM", "start of the time window in the record's clock time (09:00)"},
      {"--to", "HH:MM", "end of the time window in the record's clock time (15:00)"},
      {"--check", "NAME", "a built-in check: winter-2h, winter-3h, march-1.5h, september-5h"},
      {"--min-hours", "H", "a custom check: at least H hours of sun in the window"},
      {"--continuous", "", "the custom check's hours must be one unbroken stretch"},
      {"--min-elevation", "DEG", "the custom check counts sun at least this high only"},
      {"--closed-outline", "", "the outline is closed and hides only what lies inside it"},
      {"--year", "", "every day of the record's year, and the months"},
      kModelOption,
      kPreciseOptions[0],
      kPreciseOptions[1],
      kPreciseOptions[2],
      kPreciseOptions[3],
      {"--format", "json|csv", "the output's form; json without it"},
      {"--plot", "FILE", "with --year: the year plot as .png, .svg or .pdf"},
      {"--report", "FILE.pdf", "a one-page printable report"}},
     "hours of direct sun at the observer over a day or a year, with solar-access checks"});

}  // namespace
}  // namespace kavintor::cli
