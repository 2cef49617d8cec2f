// SPDX-License-Identifier: Apache-2.0
// kavintor-cli sun: the calculation for a site given on the command line, as JSON.
#include <cstdio>
#include <iostream>
#include <regex>
#include <stdexcept>
#include <string>

#include "cli/Command.h"
#include "cli/SunJson.h"
#include "cli/SunModelOptions.h"
#include "records/SiteColumns.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace kavintor::cli {
namespace {

// Builds a site from the command's options alone, with no table file, and prints the sun's
// position for it. Dates and coordinates are still held to the ranges of the site table's columns,
// so what is accepted here fits a record too. The text of a date or time is checked in two steps,
// first its form and then its values. The model is read before the precise options because whether
// those are allowed depends on it. The finished site, model and options then make one sun model,
// which is asked for one position.
double parseDate(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
  if (!std::regex_match(text, m, pattern))
    throw UsageError("--date: " + quotedValue(text) + " is not YYYY-MM-DD");
  const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
  if (!solar::isValidDate(year, month, day))
    throw UsageError("--date: " + quotedValue(text) + " is not a date");
  const double date = solar::encodeDate(year, month, day);
  if (const auto problem = records::outsideColumnRange(records::kDateColumn, date))
    throw UsageError("--date: " + *problem);
  return date;
}

// A time of day as the site table keeps it: whole milliseconds since midnight, as a day fraction.
double parseTime(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)");
  // Seconds are optional, and a fraction is accepted only after seconds: 7:05, 07:05:30 and
  // 07:05:30.25 match, 07:05.5 does not.
  if (!std::regex_match(text, m, pattern))
    throw UsageError("--time: " + quotedValue(text) + " is not HH:MM[:SS[.mmm]]");
  const int hours = std::stoi(m[1]), minutes = std::stoi(m[2]);
  const int seconds = m[3].matched ? std::stoi(m[3]) : 0;
  std::string fraction = m[4].matched ? m[4].str() : "0";
  // The digits are decimals of a second, so zeros are added on the right: ".5" becomes "500" and
  // ".25" becomes "250". Read unpadded, ".5" would count as 5 ms.
  fraction.resize(3, '0');
  const int millis = std::stoi(fraction);
  // The pattern limits only the number of digits, so 24:00 and 12:75 get this far and are refused
  // here.
  if (hours > 23 || minutes > 59 || seconds > 59)
    throw UsageError("--time: " + quotedValue(text) + " is not a time of day");
  // Counted in whole milliseconds and divided once, so rounding happens in a single step: 06:00 is
  // 21600000 ms, which gives 0.25.
  const long ms = ((hours * 60L + minutes) * 60L + seconds) * 1000L + millis;
  return static_cast<double>(ms) / 86400000.0;
}

// A number option held to the range of the site table's column, with the table's message.
double columnNumber(const Arguments& args, const std::string& option, int column) {
  const double value = parseNumber(option, args.required(option));
  if (const auto problem = records::outsideColumnRange(column, value))
    throw UsageError(option + ": " + *problem);
  return value;
}

solar::Site siteFromArguments(const Arguments& args) {
  solar::Site site;
  site.place.latitude = columnNumber(args, "--lat", records::kLatitudeColumn);
  // The hemisphere and the east or west text are kept as typed, without a check here.
  site.place.northOrSouth = args.required("--ns");
  site.place.longitude = columnNumber(args, "--lon", records::kLongitudeColumn);
  site.place.eastOrWest = args.required("--ew");
  site.place.referenceLongitude = columnNumber(args, "--ref", records::kReferenceLongColumn);
  site.clock.date = parseDate(args.required("--date"));
  if (auto time = args.value("--time")) {
    site.clock.time = parseTime(*time);
    // Has to change together with the time: while it is set, runSun reports that no time was
    // given.
    site.clock.timeEmpty = false;
  }
  site.clock.daylightSaving = args.flag("--dst");
  return site;
}

int runSun(const Arguments& args) {
  if (!args.positional().empty()) throw UsageError("unexpected argument " + args.positional()[0]);
  const solar::SunModel model = parseModel(args);
  const solar::PreciseOptions options = parsePreciseOptions(args, model);
  const solar::Site site = siteFromArguments(args);
  // Goes to standard error, so that standard output holds nothing but the JSON line.
  if (site.clock.timeEmpty) std::cerr << solar::kNullTimeNotice << '\n';
  printSunJson(shading::makeSunModel(site, model, options)->position(solar::SolarState{}));
  return 0;
}

// The precise options are listed one by one, so an option added to kPreciseOptions reaches this
// command only when it is listed here as well.
const RegisterCommand kSun(
    {"sun",
     "--lat DEG --ns N|S --lon DEG --ew TEXT --ref DEG --date YYYY-MM-DD "
     "[--time HH:MM[:SS[.mmm]]] [--dst] [--model classic|precise] [--height M] "
     "[--pressure MBAR] [--temperature C] [--delta-t SECONDS]",
     runSun,
     {{"--lat", "DEG", "latitude in degrees"},
      {"--ns", "N|S", "hemisphere: only \"S\" means south"},
      {"--lon", "DEG", "longitude in degrees"},
      {"--ew", "TEXT", "\"E\" or \"W\" (either case) applies a longitude correction"},
      {"--ref", "DEG", "reference longitude of the time zone in degrees"},
      {"--date", "YYYY-MM-DD", "the date"},
      {"--time", "HH:MM[:SS[.mmm]]", "local clock time; midnight without it"},
      {"--dst", "", "daylight saving time is in force"},
      kModelOption,
      kPreciseOptions[0],
      kPreciseOptions[1],
      kPreciseOptions[2],
      kPreciseOptions[3]},
     "calculate the sun's angles for a site given by options, as JSON"});

}  // namespace
}  // namespace kavintor::cli
