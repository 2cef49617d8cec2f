// SPDX-License-Identifier: Apache-2.0
#include "app/HelpCommands.h"

#include <array>

#include "app/HelpFileSetting.h"
#include "platform/ui/HelpRequest.h"

namespace kavintor::app {

// Topic numbers of the help file: 100 the overview, 101 to 115 the site record's columns in
// column order (the 24 obstruction columns share 115), 116 and 117 the tutorials.
namespace help {
void Overview1Click() { runHelpCommand(100); }
void Tutorial1Click() { runHelpCommand(116); }
void Tutorial2Click() { runHelpCommand(117); }
void Address1Click() { runHelpCommand(101); }
void Latitude1Click() { runHelpCommand(102); }
void NorS1Click() { runHelpCommand(103); }
void Longitude1Click() { runHelpCommand(104); }
void EorW1Click() { runHelpCommand(105); }
void ReferenceLong1Click() { runHelpCommand(106); }
void Date1Click() { runHelpCommand(107); }
void Time1Click() { runHelpCommand(108); }
void Daylightsaving1Click() { runHelpCommand(109); }
void Azimuthangle1Click() { runHelpCommand(110); }
void Elevationangle1Click() { runHelpCommand(111); }
void Wallbearing1Click() { runHelpCommand(112); }
void MagVariation1Click() { runHelpCommand(113); }
void EorWVar1Click() { runHelpCommand(114); }
void XnYnZn1Click() { runHelpCommand(115); }
}  // namespace help

namespace {

using enum HelpMenu;

constexpr std::array<HelpItem, 18> kHelpItems{{
    {"Overview1", "&Overview", "Overview1Click", 100, Help, help::Overview1Click},
    {"Tutorial1", "Tutorial &1", "Tutorial1Click", 116, Help, help::Tutorial1Click},
    {"Tutorial21", "Tutorial &2", "Tutorial2Click", 117, Help, help::Tutorial2Click},
    {"Address1", "Address", "Address1Click", 101, Popup, help::Address1Click},
    {"Latitude1", "Latitude", "Latitude1Click", 102, Popup, help::Latitude1Click},
    {"NorS1", "N or S", "NorS1Click", 103, Popup, help::NorS1Click},
    {"Longitude1", "Longitude", "Longitude1Click", 104, Popup, help::Longitude1Click},
    {"EorW1", "E or W", "EorW1Click", 105, Popup, help::EorW1Click},
    {"ReferenceLong1", "Reference Long", "ReferenceLong1Click", 106, Popup,
     help::ReferenceLong1Click},
    {"Date1", "Date", "Date1Click", 107, Popup, help::Date1Click},
    {"Time1", "Time", "Time1Click", 108, Popup, help::Time1Click},
    {"Daylightsaving1", "Daylight saving?", "Daylightsaving1Click", 109, Popup,
     help::Daylightsaving1Click},
    {"Azimuthangle1", "Azimuth angle", "Azimuthangle1Click", 110, Popup,
     help::Azimuthangle1Click},
    {"Elevationangle1", "Elevation angle", "Elevationangle1Click", 111, Popup,
     help::Elevationangle1Click},
    {"Wallbearing1", "Wall bearing", "Wallbearing1Click", 112, Popup, help::Wallbearing1Click},
    {"MagVariation1", "Mag. Variation", "MagVariation1Click", 113, Popup,
     help::MagVariation1Click},
    {"EorWVar1", "E or W Var.", "EorWVar1Click", 114, Popup, help::EorWVar1Click},
    {"XnYnZn1", "Xn, Yn, Zn", "XnYnZn1Click", 115, Popup, help::XnYnZn1Click},
}};

}  // namespace

std::span<const HelpItem> helpItems() { return kHelpItems; }

const HelpItem* findHelpItem(std::string_view itemName) {
  for (const HelpItem& item : kHelpItems) {
    if (item.itemName == itemName) return &item;
  }
  return nullptr;
}

void runHelpCommand(int context) {
  platform::setApplicationHelpFile(kHelpFileName);
  platform::requestHelp(context);
}

}  // namespace kavintor::app
