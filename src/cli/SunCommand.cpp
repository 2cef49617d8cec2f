// kavintor-cli sun: the calculation for a site given on the command line, as JSON.
#include <cstdio>
#include <iostream>
#include <regex>
#include <string>

#include "cli/Command.h"
#include "cli/SunJson.h"
#include "solar/Calendar.h"
#include "solar/PlainSiteRecord.h"
#include "solar/SunPosition.h"

namespace kavintor::cli {
namespace {

using solar::PlainSiteRecord;

double parseDate(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
  if (!std::regex_match(text, m, pattern)) throw UsageError("--date: '" + text + "' is not YYYY-MM-DD");
  const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
  if (!solar::isValidDate(year, month, day)) throw UsageError("--date: " + text + " is not a date");
  return solar::encodeDate(year, month, day);
}

// A time of day as the site table keeps it: whole milliseconds since midnight, as a day fraction.
double parseTime(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)");
  if (!std::regex_match(text, m, pattern))
    throw UsageError("--time: '" + text + "' is not HH:MM[:SS[.mmm]]");
  const int hours = std::stoi(m[1]), minutes = std::stoi(m[2]);
  const int seconds = m[3].matched ? std::stoi(m[3]) : 0;
  std::string fraction = m[4].matched ? m[4].str() : "0";
  fraction.resize(3, '0');
  const int millis = std::stoi(fraction);
  if (hours > 23 || minutes > 59 || seconds > 59) throw UsageError("--time: " + text + " is not a time of day");
  const long ms = ((hours * 60L + minutes) * 60L + seconds) * 1000L + millis;
  return static_cast<double>(ms) / 86400000.0;
}

PlainSiteRecord siteFromArguments(const Arguments& args) {
  PlainSiteRecord site;
  site.set("Latitude", parseNumber("--lat", args.required("--lat")));
  site.set("N or S", args.required("--ns"));
  site.set("Longitude", parseNumber("--lon", args.required("--lon")));
  site.set("E or W", args.required("--ew"));
  site.set("Reference Long.", parseNumber("--ref", args.required("--ref")));
  site.set("Date", parseDate(args.required("--date")));
  if (auto time = args.value("--time")) site.set("Time", parseTime(*time));
  site.set("Daylight saving?", args.flag("--dst"));
  return site;
}

int runSun(const Arguments& args) {
  if (!args.positional().empty()) throw UsageError("unexpected argument " + args.positional()[0]);
  PlainSiteRecord site = siteFromArguments(args);
  solar::SolarState state;
  solar::calculateSunPosition(site, state, [](std::string_view notice) {
    std::cerr << notice << '\n';
  });
  printSunJson(state, site);
  return 0;
}

const RegisterCommand kSun(
    {"sun",
     "--lat DEG --ns N|S --lon DEG --ew TEXT --ref DEG --date YYYY-MM-DD "
     "[--time HH:MM[:SS[.mmm]]] [--dst]",
     runSun,
     {{"--lat", "DEG", "latitude in degrees"},
      {"--ns", "N|S", "hemisphere: only \"S\" means south"},
      {"--lon", "DEG", "longitude in degrees"},
      {"--ew", "TEXT", "\"E\" or \"W\" (either case) applies a longitude correction"},
      {"--ref", "DEG", "reference longitude of the time zone in degrees"},
      {"--date", "YYYY-MM-DD", "the date"},
      {"--time", "HH:MM[:SS[.mmm]]", "local clock time; midnight without it"},
      {"--dst", "", "daylight saving time is in force"}},
     "calculate the sun's angles for a site given by options, as JSON"});

}  // namespace
}  // namespace kavintor::cli
