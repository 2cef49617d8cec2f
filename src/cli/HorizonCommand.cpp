// SPDX-License-Identifier: Apache-2.0
// kavintor-cli horizon: the obstruction's upper edge seen from the observer, one elevation per
// whole degree of true azimuth, in the forms that photovoltaic design tools import.
#include <string>

#include "cli/Command.h"
#include "cli/SiteRecords.h"
#include "platform/ui/OutputFile.h"
#include "shading/ClockText.h"
#include "shading/HorizonProfile.h"

namespace kavintor::cli {
namespace {

std::string degrees(long double value) { return shading::fixedText(value, 2); }

// azimuth,elevation: 0 = north, clockwise.
std::string asCsv(const shading::HorizonProfile& profile) {
  std::string text = "azimuth,elevation\n";
  for (int k = 0; k < 360; ++k) text += std::to_string(k) + "," + degrees(profile[k]) + "\n";
  return text;
}

// PVGIS's user horizon: heights at equal steps from north, clockwise, separated by commas.
std::string asPvgis(const shading::HorizonProfile& profile) {
  std::string text;
  for (int k = 0; k < 360; ++k) text += (k ? "," : "") + degrees(profile[k]);
  return text + "\n";
}

// PVsyst asks for the convention on import: 0 = south, west positive. The rows run from due
// north, -180, round to 179; 180 would be north again.
std::string asPvsyst(const shading::HorizonProfile& profile) {
  constexpr int kFirst = -180, kLast = kFirst + 359;
  std::string text = "# Azimuth in degrees, 0 = south, west positive (" + std::to_string(kFirst) +
                     " to " + std::to_string(kLast) + "); height in degrees\n";
  for (int k = 0; k < 360; ++k)
    text += std::to_string(k + kFirst) + "," + degrees(profile[k]) + "\n";
  return text;
}

int runHorizon(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const int recordNumber = parseRecordNumber(args.required("--record"));
  const std::string format = args.required("--format");
  if (format != "csv" && format != "pvgis" && format != "pvsyst")
    throw UsageError("--format: '" + format + "' is not csv, pvgis or pvsyst");
  const std::string out = args.required("--out");

  SiteRecords table(args.positional()[0]);
  const solar::Site record = table.record(recordNumber);
  records::requireUsableWall(record);
  records::requireUsableCorners(record);
  const auto profile = shading::horizonProfile(
      shading::readSiteGeometry(record, shading::OutlineMode::BelowOutline));
  table.close();
  platform::writeWholeFile(out, format == "csv"     ? asCsv(profile)
                                : format == "pvgis" ? asPvgis(profile)
                                                    : asPvsyst(profile));
  return 0;
}

const RegisterCommand kHorizon(
    {"horizon",
     "TABLE --record N --format csv|pvgis|pvsyst --out FILE",
     runHorizon,
     {{"--record", "N", "the record whose obstruction is exported (1-based)"},
      {"--format", "csv|pvgis|pvsyst",
       "csv: azimuth,elevation from north; pvgis: PVGIS's list; "
       "pvsyst: 0 = south, west positive"},
      {"--out", "FILE", "the horizon file"}},
     "export a record's obstruction as a horizon profile for photovoltaic design tools"});

}  // namespace
}  // namespace kavintor::cli
