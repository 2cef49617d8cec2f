// SPDX-License-Identifier: Apache-2.0
// kavintor-cli scene: a site's scene as JSON, replaced from a JSON file, or given a far horizon
// from a photovoltaic design tool's horizon file. The record's own outline stays in X1..Z8 and
// is never part of the file.
#include <iostream>

#include "cli/Command.h"
#include "cli/InputFile.h"
#include "cli/SiteRecords.h"
#include "platform/errors/UserError.h"
#include "records/SiteScenes.h"
#include "shading/HorizonImport.h"
#include "shading/SceneError.h"
#include "shading/SceneJson.h"

namespace kavintor::cli {
namespace {

// Turns the command line into one of three actions on a single record's scene: print it, replace
// it whole, or change just its far horizon. The record number becomes a 0-based index that the
// reads and writes in records share. Both changing paths parse the user's file completely before
// the scene is written, so a file that fails to parse leaves the stored scene as it was. Faults
// found while parsing pass through fromFile, which puts the file's name in front of them.
constexpr const char* kDefaultHorizonName = "Far horizon";

// A fault in a file the user gave is told with the file's name before the item.
template <typename Read>
auto fromFile(const std::string& path, Read read) {
  try {
    return read(readInputFile(path));
  } catch (const shading::SceneError& error) {
    // Only scene faults are reworded here; any other exception leaves with its own message. For
    // the path "-" the message begins "standard input, ".
    throw platform::UserError((path == "-" ? std::string("standard input") : path) + ", " +
                              error.what());
  }
}

int runScene(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const std::string table = args.positional()[0];
  // The user counts records from 1 and the scene functions from 0, so --record 1 gives index 0.
  const std::int64_t index = parseRecordNumber(args.required("--record")) - 1;
  const auto set = args.value("--set");
  const auto horizon = args.value("--import-horizon");
  if (set && horizon) throw UsageError("--set and --import-horizon cannot be given together");
  // Without this check the two options would be silently ignored when printing or with --set.
  if (!horizon && (args.value("--format") || args.value("--name")))
    throw UsageError("--format and --name go with --import-horizon");

  if (set) {
    const auto scene =
        fromFile(*set, [](const std::string& text) { return shading::sceneFromJson(text); });
    records::writeSiteScene(table, index, scene);
    return 0;
  }
  if (horizon) {
    const std::string formatName = args.required("--format");
    const auto format = shading::horizonFormatNamed(formatName);
    if (!format)
      throw UsageError("--format: " + quotedValue(formatName) + " is not one of " +
                       shading::kHorizonFormatNames);
    const auto profile = fromFile(
        *horizon, [&](const std::string& text) { return shading::readHorizonFile(text, *format); });
    // The import changes a scene already stored, so the current one is read first and written back
    // whole; writing only the horizon would lose its obstructions and points.
    auto scene = records::readSiteScene(table, index);
    shading::setFarHorizon(scene, profile, args.value("--name").value_or(kDefaultHorizonName));
    records::writeSiteScene(table, index, scene);
    return 0;
  }
  std::cout << shading::sceneToJson(records::readSiteScene(table, index));
  return 0;
}

const RegisterCommand kScene(
    {"scene",
     "TABLE --record N [--set FILE|- | --import-horizon FILE --format FORMAT [--name TEXT]]",
     runScene,
     {{"--record", "N", "the record whose scene is shown or changed (1-based)"},
      {"--set", "FILE|-", "replace the scene with the JSON in FILE (- reads standard input)"},
      {"--import-horizon", "FILE", "add or replace the far horizon from a horizon file"},
      {"--format", shading::kHorizonFormatNames,
       "the horizon file's form: csv (0 = north, clockwise), pvgis-csv, pvgis-json, pvsyst and "
       "pvsol (0 = south, west positive), pvgis (equal steps from north, clockwise)"},
      {"--name", "TEXT", "the far horizon's name; \"Far horizon\" without it"}},
     "print a site's scene as JSON, replace it, or import a far horizon; a table with scenes has a "
     "39th column, Scene, and a scene table beside it (NAME-scene.db)"});

}  // namespace
}  // namespace kavintor::cli
