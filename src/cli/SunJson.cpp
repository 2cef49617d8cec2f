#include "cli/SunJson.h"

#include <cstdio>

#include "solar/EquationOfTime.h"

namespace kavintor::cli {
namespace {

// 17 significant digits: every double (and the 80-bit values' leading part) reads back exactly.
void printReal(const char* key, long double value, bool last = false) {
  std::printf("\"%s\": %.17Lg%s", key, value, last ? "" : ", ");
}

}  // namespace

void printSunJson(const solar::SolarState& state, const solar::SiteRecord& record) {
  std::printf("{\"DayCount\": %u, ", static_cast<unsigned>(state.DayCount));
  printReal("EquationOfTime", solar::EquationOfTime(static_cast<float>(state.DayCount)));
  printReal("TimeCorrection", state.TimeCorrection);
  printReal("HourAngle", state.HourAngle);
  printReal("SinElevation", state.SinElevation);
  printReal("EastComponent", state.EastComponent);
  printReal("NorthComponent", state.NorthComponent);
  printReal("ElevationAngle", record.asFloat("Elevation angle"));
  printReal("AzimuthAngle", record.asFloat("Azimuth angle"));
  printReal("ElevationRad", state.ElevationRad);
  printReal("AzimuthRad", state.AzimuthRad, true);
  std::printf("}\n");
}

}  // namespace kavintor::cli
