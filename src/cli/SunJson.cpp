// SPDX-License-Identifier: Apache-2.0
#include "cli/SunJson.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "solar/EquationOfTime.h"

namespace kavintor::cli {
namespace {

// 17 significant digits: every double (and the 80-bit values' leading part) reads back exactly.
void printReal(const char* key, long double value, bool last = false) {
  // The separator is written after the pair, so the final key of an object must pass `last`;
  // otherwise a comma would stand before the closing brace.
  std::printf("\"%s\": %.17Lg%s", key, value, last ? "" : ", ");
}

// A local clock time in hours as "HH:MM:SS", to the nearest second, or null.
void printClock(const char* key, std::optional<long double> hours, bool last = false) {
  if (!hours) {
    std::printf("\"%s\": null%s", key, last ? "" : ", ");
    return;
  }
  // Rounded before it is split into fields, so that 11.9999 hours carries over to 12:00:00 and a
  // field never shows 60.
  long long seconds = std::llrintl(*hours * 3600);
  // Brings any hour into one day. The remainder of a negative number is negative in C++, hence the
  // added day: -0.5 hours is -1800 s, which becomes 84600 s and prints as 23:30:00.
  seconds = ((seconds % 86400) + 86400) % 86400;
  std::printf("\"%s\": \"%02lld:%02lld:%02lld\"%s", key, seconds / 3600, seconds / 60 % 60,
              seconds % 60, last ? "" : ", ");
}

// The keys both models share: the unit vector toward the sun and both angles.
void printDirection(const shading::SitePosition& result, bool last) {
  const solar::SolarState& state = result.state;
  printReal("SinElevation", state.SinElevation);
  printReal("EastComponent", state.EastComponent);
  printReal("NorthComponent", state.NorthComponent);
  printReal("ElevationAngle", result.elevationAngle);
  printReal("AzimuthAngle", result.azimuthAngle);
  printReal("ElevationRad", state.ElevationRad);
  // The classic line ends with this key while the precise line goes on, so the caller decides
  // about the comma.
  printReal("AzimuthRad", state.AzimuthRad, last);
}

void printClassicSunJson(const shading::SitePosition& result) {
  const solar::SolarState& state = result.state;
  std::printf("{\"Model\": \"classic\", \"DayCount\": %u, ", static_cast<unsigned>(state.DayCount));
  printReal("EquationOfTime", solar::EquationOfTime(static_cast<float>(state.DayCount)));
  printReal("TimeCorrection", state.TimeCorrection);
  printReal("HourAngle", state.HourAngle);
  printDirection(result, true);
  std::printf("}\n");
}

void printPreciseSunJson(const shading::SitePosition& position,
                         const solar::PreciseResult& result) {
  const auto& g = result.position.geocentric;
  const auto& t = result.position.topocentric;
  // The record's clock shows daylight-saving time when the record says so.
  const long double shift = result.site.daylightSaving ? 1 : 0;
  const auto clock = [&](std::optional<long double> hours) -> std::optional<long double> {
    if (!hours) return std::nullopt;
    // The hour is added before printClock wraps the day, so 23.5 in summer time prints as
    // 00:30:00.
    return *hours + shift;
  };
  // Rise, transit and set are calculated here from the site kept in the result.
  const solar::precise::RiseTransitSet day = solar::riseTransitSet(result.site);
  std::printf("{\"Model\": \"precise\", ");
  // Turns minutes into seconds and reverses the sign, so that the key means the same as in the
  // classic line: 3.5 minutes prints as -210.
  printReal("EquationOfTime", -g.equationOfTime * 60);
  printDirection(position, false);
  printReal("TrueElevationAngle", t.e0);
  printReal("Zenith", t.zenith);
  printReal("RightAscension", t.alphaPrime);
  printReal("Declination", t.deltaPrime);
  printReal("DeltaT", result.site.deltaT);
  printClock("Sunrise", clock(day.sunrise));
  printClock("Transit", clock(day.transit));
  printClock("Sunset", clock(day.sunset), true);
  std::printf("}\n");
}

}  // namespace

void printSunJson(const shading::SitePosition& result) {
  // The result itself tells which model made it: the precise part is there only for the precise
  // one.
  if (result.precise)
    printPreciseSunJson(result, *result.precise);
  else
    printClassicSunJson(result);
}

}  // namespace kavintor::cli
