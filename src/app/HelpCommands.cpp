// SPDX-License-Identifier: Apache-2.0
#include "app/HelpCommands.h"

#include <array>

#include "app/HelpFileSetting.h"
#include "platform/ui/HelpRequest.h"

namespace kavintor::app {

// Topic numbers of the help file: 100 the overview, 101 to 115 the site record's columns in
// column order (the 24 obstruction columns share 115), 116 and 117 the tutorials.
namespace help {
// Each topic function takes no arguments, so the item table below can hold its address, and passes
// its fixed topic number to runHelpCommand, defined at the end. That number is written again in
// the function's table row, so the two must change together: address() passes 101 and the
// "Address1" row also says 101.
void overview() { runHelpCommand(100); }
void tutorial1() { runHelpCommand(116); }
void tutorial2() { runHelpCommand(117); }
void address() { runHelpCommand(101); }
void latitude() { runHelpCommand(102); }
void northOrSouth() { runHelpCommand(103); }
void longitude() { runHelpCommand(104); }
void eastOrWest() { runHelpCommand(105); }
void referenceLongitude() { runHelpCommand(106); }
void date() { runHelpCommand(107); }
void time() { runHelpCommand(108); }
void daylightSaving() { runHelpCommand(109); }
void azimuthAngle() { runHelpCommand(110); }
void elevationAngle() { runHelpCommand(111); }
void wallBearing() { runHelpCommand(112); }
void magneticVariation() { runHelpCommand(113); }
void eastOrWestVariation() { runHelpCommand(114); }
void obstructionPoints() { runHelpCommand(115); }
}  // namespace help

namespace {

using enum HelpMenu;

// The size is written out: a row too many fails to compile, but a row too few leaves an empty last
// item with no function to run. The first three rows are marked Help, the other fifteen Popup.
constexpr std::array<HelpItem, 18> kHelpItems{{
    {"Overview1", "&Overview", "Overview1Click", 100, Help, help::overview},
    {"Tutorial1", "Tutorial &1", "Tutorial1Click", 116, Help, help::tutorial1},
    {"Tutorial21", "Tutorial &2", "Tutorial2Click", 117, Help, help::tutorial2},
    {"Address1", "Address", "Address1Click", 101, Popup, help::address},
    {"Latitude1", "Latitude", "Latitude1Click", 102, Popup, help::latitude},
    {"NorS1", "N or S", "NorS1Click", 103, Popup, help::northOrSouth},
    {"Longitude1", "Longitude", "Longitude1Click", 104, Popup, help::longitude},
    {"EorW1", "E or W", "EorW1Click", 105, Popup, help::eastOrWest},
    {"ReferenceLong1", "Reference Long", "ReferenceLong1Click", 106, Popup,
     help::referenceLongitude},
    {"Date1", "Date", "Date1Click", 107, Popup, help::date},
    {"Time1", "Time", "Time1Click", 108, Popup, help::time},
    {"Daylightsaving1", "Daylight saving?", "Daylightsaving1Click", 109, Popup,
     help::daylightSaving},
    {"Azimuthangle1", "Azimuth angle", "Azimuthangle1Click", 110, Popup, help::azimuthAngle},
    {"Elevationangle1", "Elevation angle", "Elevationangle1Click", 111, Popup,
     help::elevationAngle},
    {"Wallbearing1", "Wall bearing", "Wallbearing1Click", 112, Popup, help::wallBearing},
    {"MagVariation1", "Mag. Variation", "MagVariation1Click", 113, Popup, help::magneticVariation},
    {"EorWVar1", "E or W Var.", "EorWVar1Click", 114, Popup, help::eastOrWestVariation},
    {"XnYnZn1", "Xn, Yn, Zn", "XnYnZn1Click", 115, Popup, help::obstructionPoints},
}};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and its order is
// the table's.
std::span<const HelpItem> helpItems() { return kHelpItems; }

// Matches the whole object name, case included, not the label or handler name: "Tutorial21" finds
// the second tutorial, "Tutorial2" finds nothing.
const HelpItem* findHelpItem(std::string_view itemName) {
  for (const HelpItem& item : kHelpItems) {
    // The loop variable is a reference, so this address points into the table and outlives the
    // call.
    if (item.itemName == itemName) return &item;
  }
  // Callers must test for null, the answer to an empty or unknown name.
  return nullptr;
}

void runHelpCommand(int context) {
  // Set on every call and ahead of the request, so no earlier set-up of the help file is relied
  // on.
  platform::setApplicationHelpFile(kHelpFileName);
  platform::requestHelp(context);
}

}  // namespace kavintor::app
