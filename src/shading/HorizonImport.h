// SPDX-License-Identifier: Apache-2.0
// Reading the horizon files of photovoltaic design tools into a far horizon: elevations by true
// azimuth (degrees clockwise from north). The formats and their conventions:
//
//   csv         "azimuth,elevation" lines, 0 = north, clockwise; a header line allowed (what
//               `kavintor-cli horizon --format csv` writes).
//   pvgis-csv   PVGIS's web tool's horizon file: its header lines, then rows whose first two
//               columns are A and H_hor, 0 = south, west positive (east negative), then its
//               notes.
//   pvgis       PVGIS's user horizon: one comma list of elevations at equal steps of azimuth
//               from north, clockwise (what `horizon --format pvgis` writes).
//   pvgis-json  PVGIS's JSON answer: outputs.horizon_profile, a list of {"A": ..., "H_hor": ...},
//               A with 0 = south, west positive.
//   pvsyst      azimuth, height pairs, 0 = south, west positive; lines starting with # and a
//               header line allowed (what `horizon --format pvsyst` writes).
//   pvsol       PV*SOL's .hor: two columns separated by spaces, azimuth -180 to 179 with
//               0 = south, elevation 0 to 90.
//
// Columns of the delimited forms are separated by commas, semicolons, tabs or spaces. The
// samples keep the file's values: converted to true azimuth, sorted, and a direction the file
// gives twice (-180 and 180) kept once when both give the same elevation. So the far horizon
// reproduces the file's values at every azimuth it names. A file in none of these shapes is
// refused with a SceneError naming the line (or the JSON key) and the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shading/Scene.h"

namespace kavintor::shading {

enum class HorizonFormat { Csv, PvgisCsv, Pvgis, PvgisJson, Pvsyst, Pvsol };

// "csv", "pvgis-csv", "pvgis", "pvgis-json", "pvsyst", "pvsol"; nothing for another name.
std::optional<HorizonFormat> horizonFormatNamed(std::string_view name);
inline constexpr const char* kHorizonFormatNames = "csv|pvgis-csv|pvgis|pvgis-json|pvsyst|pvsol";

FarHorizonShape readHorizonFile(std::string_view text, HorizonFormat format);

// Replaces the scene's far horizon by an existing one named `name` in its place, or adds it
// after the other obstructions when there was none.
void setFarHorizon(Scene& scene, FarHorizonShape horizon, const std::string& name);

// The horizon's elevation at a true azimuth: linear between its samples and around the full
// circle. The raw value: below 0 where the file says so.
double farHorizonElevation(const FarHorizonShape& horizon, double azimuth);

}  // namespace kavintor::shading
