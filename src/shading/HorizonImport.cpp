// SPDX-License-Identifier: Apache-2.0
#include "shading/HorizonImport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "shading/SceneCheck.h"
#include "shading/SceneError.h"

namespace kavintor::shading {
namespace {

// Turns the text of a horizon file into a FarHorizonShape, and places or samples such a horizon.
// Reading has two stages: a reader for the file's shape (pairs, a bare list or JSON) collects
// samples in the file's own convention, each with its line or entry number, and toFarHorizon then
// checks, converts, sorts and merges them. The number travels along so that a refusal in the
// second stage can still name the place. Bad input leaves by a SceneError, so no partial horizon
// is returned.
struct Line {
  int number = 0;
  std::string text;
};

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  // The bound includes text.size(), so empty text, or text ending in a newline, yields one last
  // empty line; the readers skip blank lines.
  for (int number = 1; at <= text.size(); ++number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(at, end - at));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
    lines.push_back({number, line});
    at = end + 1;
  }
  return lines;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// Splits a line so that a run of spaces counts as one separator, while a comma, semicolon or tab
// closes a column even when it is empty. Spaces after a comma add nothing: "12, 5" gives "12" and
// "5".
std::vector<std::string> columnsOf(const std::string& text) {
  std::vector<std::string> columns;
  std::string current;
  bool separated = false;
  for (char c : text) {
    if (c == ',' || c == ';' || c == '\t' || c == ' ') {
      if (!current.empty() || c != ' ') columns.push_back(current);
      // Remembers whether the last separator was other than a space, so that "5,7," ends with an
      // empty third column but "5 7 " has just two.
      if (c != ' ' || !current.empty()) separated = c != ' ';
      current.clear();
      continue;
    }
    current += c;
  }
  if (!current.empty() || separated) columns.push_back(current);
  return columns;
}

// Accepts a column only when strtod uses all of it, so "12abc" is no number. The finite test
// refuses "nan" and "inf", which strtod reads, and values too large for a double.
std::optional<double> numberIn(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Being noreturn, it lets a caller use an optional straight after the check that calls it, as
// readPvgisList does.
[[noreturn]] void refuse(int line, const std::string& why) {
  throw SceneError("line " + std::to_string(line), why);
}

std::string shown(const std::string& text) {
  return "'" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "'";
}

// One sample as the file gives it, before conversion.
struct FileSample {
  // Counted from 1; for JSON it holds the entry's place in the list instead.
  int line = 0;
  double azimuth = 0, elevation = 0;
};

// The first two columns of a data line as numbers.
std::optional<FileSample> pairOn(const Line& line) {
  const auto columns = columnsOf(line.text);
  // Further columns are ignored here; readPairs counts them where the format fixes their number.
  if (columns.size() < 2) return std::nullopt;
  const auto azimuth = numberIn(columns[0]);
  const auto elevation = numberIn(columns[1]);
  if (!azimuth || !elevation) return std::nullopt;
  return FileSample{line.number, *azimuth, *elevation};
}

// Delimited pairs: `header` lines may stand before the first pair (and, with `notes`, text
// after the last); every other non-empty line must be a pair.
std::vector<FileSample> readPairs(std::string_view text, bool comments, bool header, bool notes,
                                  std::size_t exactColumns = 0) {
  std::vector<FileSample> samples;
  // Set by the first line of closing notes. A pair after that is no longer taken and falls through
  // to the refusal below.
  bool ended = false;
  for (const Line& line : linesOf(text)) {
    if (blank(line.text) || (comments && line.text.find_first_not_of(" \t") != std::string::npos &&
                             line.text[line.text.find_first_not_of(" \t")] == '#'))
      continue;
    const auto sample = pairOn(line);
    // Tells a header or a note from a damaged data line: "10,abc" starts with a number, so it is
    // refused even where a header is allowed.
    const bool firstIsNumber = [&] {
      const auto columns = columnsOf(line.text);
      return !columns.empty() && numberIn(columns[0]).has_value();
    }();
    // Zero switches this check off. With 2, "10 5 3" is refused although its first two columns
    // form a pair.
    if (exactColumns && sample && columnsOf(line.text).size() != exactColumns)
      refuse(line.number, shown(line.text) + " has not " + std::to_string(exactColumns) +
                              " columns (azimuth and elevation)");
    if (sample && !ended) {
      samples.push_back(*sample);
      continue;
    }
    if (!firstIsNumber && samples.empty() && header) continue;
    if (!firstIsNumber && !samples.empty() && notes) {
      ended = true;
      continue;
    }
    refuse(line.number, shown(line.text) + " is not an azimuth and an elevation");
  }
  if (samples.empty()) throw SceneError("the horizon file", "holds no azimuth and elevation");
  return samples;
}

// The list may run over several lines; only the order of the values matters, since the azimuths
// are worked out once the count is known.
std::vector<FileSample> readPvgisList(std::string_view text) {
  std::vector<FileSample> samples;
  for (const Line& line : linesOf(text)) {
    if (blank(line.text)) continue;
    for (const std::string& column : columnsOf(line.text)) {
      const auto elevation = numberIn(column);
      if (!elevation) refuse(line.number, shown(column) + " is not an elevation");
      samples.push_back({line.number, 0, *elevation});
    }
  }
  if (samples.empty()) throw SceneError("the horizon file", "holds no elevation");
  // 48 values give steps of 7.5 degrees, so the third lies at 15. The last stays one step short of
  // 360, and north is not given twice.
  const double step = 360.0 / static_cast<double>(samples.size());
  for (std::size_t k = 0; k < samples.size(); ++k) samples[k].azimuth = step * k;
  return samples;
}

std::vector<FileSample> readPvgisJson(std::string_view text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    throw SceneError("the horizon file", "is not JSON (byte " + std::to_string(error.byte) + ")");
  }
  // The order matters: each key is looked up only after its parent is known to be an object
  // holding it, because [] on a non-const json object would insert a missing key.
  if (!root.is_object() || !root.contains("outputs") || !root["outputs"].is_object() ||
      !root["outputs"].contains("horizon_profile") ||
      !root["outputs"]["horizon_profile"].is_array())
    throw SceneError("the horizon file", "has no list outputs.horizon_profile");
  std::vector<FileSample> samples;
  const auto& profile = root["outputs"]["horizon_profile"];
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const auto& entry = profile[i];
    const std::string item = "outputs.horizon_profile entry " + std::to_string(i + 1);
    if (!entry.is_object() || !entry.contains("A") || !entry.contains("H_hor") ||
        !entry["A"].is_number() || !entry["H_hor"].is_number())
      throw SceneError(item, "has no numbers A and H_hor");
    samples.push_back(
        {static_cast<int>(i + 1), entry["A"].get<double>(), entry["H_hor"].get<double>()});
  }
  if (samples.empty()) throw SceneError("the horizon file", "outputs.horizon_profile is empty");
  return samples;
}

std::string degreesText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// Converts to true azimuth, checks the ranges, sorts, and merges a direction given twice.
FarHorizonShape toFarHorizon(std::vector<FileSample> samples, bool fromSouth, bool json,
                             double lowest, double firstAzimuth, double lastAzimuth) {
  // Names a sample's source for messages, as a list entry or a line, according to what its number
  // counts.
  const auto where = [json](const FileSample& s) {
    return json ? "outputs.horizon_profile entry " + std::to_string(s.line)
                : "line " + std::to_string(s.line);
  };
  for (auto& s : samples) {
    // Both ranges are checked on the file's own values, before conversion, so the message shows
    // the number the user will find in the file.
    if (s.azimuth < firstAzimuth || s.azimuth > lastAzimuth)
      throw SceneError(where(s), "azimuth " + degreesText(s.azimuth) + " is outside " +
                                     degreesText(firstAzimuth) + " to " + degreesText(lastAzimuth));
    if (s.elevation < lowest || s.elevation > 90)
      throw SceneError(where(s), "elevation " + degreesText(s.elevation) + " is outside " +
                                     degreesText(lowest) + " to 90");
    // From south with west positive, adding 180 gives the true azimuth: 90 (west) becomes 270 and
    // -90 becomes 90. Both -180 and 180 end at 0, as does 360 in a file counted from north.
    double azimuth = std::fmod(fromSouth ? s.azimuth + 180 : s.azimuth, 360.0);
    if (azimuth < 0) azimuth += 360;
    s.azimuth = azimuth;
  }
  // Stable, so samples with the same azimuth keep the file's order and the error below names the
  // later one as repeating the earlier.
  std::stable_sort(samples.begin(), samples.end(),
                   [](const FileSample& a, const FileSample& b) { return a.azimuth < b.azimuth; });
  FarHorizonShape horizon;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0 && samples[i].azimuth == samples[i - 1].azimuth) {
      if (samples[i].elevation != samples[i - 1].elevation)
        throw SceneError(where(samples[i]), "gives the direction of " + where(samples[i - 1]) +
                                                " again with another elevation");
      continue;
    }
    horizon.profile.push_back({samples[i].azimuth, samples[i].elevation});
  }
  // Counted after merging, so a direction given twice counts once towards the limit.
  if (horizon.profile.size() > static_cast<std::size_t>(kMaxHorizonSamples))
    throw SceneError("the horizon file",
                     "has more than " + std::to_string(kMaxHorizonSamples) + " directions");
  return horizon;
}

}  // namespace

std::optional<HorizonFormat> horizonFormatNamed(std::string_view name) {
  if (name == "csv") return HorizonFormat::Csv;
  if (name == "pvgis-csv") return HorizonFormat::PvgisCsv;
  if (name == "pvgis") return HorizonFormat::Pvgis;
  if (name == "pvgis-json") return HorizonFormat::PvgisJson;
  if (name == "pvsyst") return HorizonFormat::Pvsyst;
  if (name == "pvsol") return HorizonFormat::Pvsol;
  return std::nullopt;
}

// Pairs each format with its reader and its convention: whether azimuths count from south, whether
// samples are JSON entries, the lowest elevation and the azimuth range.
FarHorizonShape readHorizonFile(std::string_view text, HorizonFormat format) {
  const double low = kLowestHorizonElevation;
  switch (format) {
    case HorizonFormat::Csv:
      return toFarHorizon(readPairs(text, false, true, false), false, false, low, 0, 360);
    case HorizonFormat::PvgisCsv:
      return toFarHorizon(readPairs(text, false, true, true), true, false, low, -180, 180);
    case HorizonFormat::Pvgis: return toFarHorizon(readPvgisList(text), false, false, low, 0, 360);
    case HorizonFormat::PvgisJson:
      return toFarHorizon(readPvgisJson(text), true, true, low, -180, 180);
    case HorizonFormat::Pvsyst:
      return toFarHorizon(readPairs(text, true, true, false), true, false, low, -180, 180);
    case HorizonFormat::Pvsol:
      // The strictest form: no comments, header or notes, exactly two columns, no elevation below
      // 0 and no azimuth above 179.
      return toFarHorizon(readPairs(text, false, false, false, 2), true, false, 0, -180, 179);
  }
  // Reached only by a value outside the enumerators, since each case returns.
  throw SceneError("the horizon file", "has an unknown format");
}

void setFarHorizon(Scene& scene, FarHorizonShape horizon, const std::string& name) {
  for (auto& obstruction : scene.obstructions)
    if (std::holds_alternative<FarHorizonShape>(obstruction.shape)) {
      // The whole obstruction is replaced, status included. Returning at once matters because
      // `horizon` has been moved from.
      obstruction = {name, ObstructionStatus::Existing, std::move(horizon)};
      return;
    }
  scene.obstructions.push_back({name, ObstructionStatus::Existing, std::move(horizon)});
}

// Works on a sorted copy, so the profile may come in any order and stays unchanged. An empty
// profile gives 0.
double farHorizonElevation(const FarHorizonShape& horizon, double azimuth) {
  auto samples = horizon.profile;
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end(),
            [](const auto& a, const auto& b) { return a.azimuth < b.azimuth; });
  double a = std::fmod(azimuth, 360.0);
  if (a < 0) a += 360;
  // The sample after `a`, and the one before it, around the circle.
  const auto after =
      std::find_if(samples.begin(), samples.end(), [a](const auto& s) { return s.azimuth >= a; });
  // Past the last sample the next one is the first, and before the first the previous one is the
  // last, which closes the circle through north.
  const HorizonSample next = after == samples.end() ? samples.front() : *after;
  const HorizonSample prev = after == samples.begin() ? samples.back() : *(after - 1);
  // An exact hit returns the stored value itself, with no rounding from interpolation.
  if (next.azimuth == a) return next.elevation;
  double span = next.azimuth - prev.azimuth;
  double into = a - prev.azimuth;
  // Undoes the wrap through north. With samples 350 (elevation 2) and 10 (elevation 4), azimuth
  // 355 has span -340 + 360 = 20 and into 5, giving 2 + 2 * 5 / 20 = 2.5. A single sample has span
  // 0, which becomes 360, so there is no division by zero and its elevation holds all round.
  if (span <= 0) span += 360;
  if (into < 0) into += 360;
  return prev.elevation + (next.elevation - prev.elevation) * into / span;
}

}  // namespace kavintor::shading
