// SPDX-License-Identifier: Apache-2.0
// The eighteen help commands of the main window: the Help menu's overview and two tutorials,
// and one topic per column of the site record on the pop-up menu. Each opens the topic of its
// own context number in "Kavintor.hlp"; the same number is the menu item's help context, so F1
// on the highlighted item opens the same topic.
//
// The handlers are plain functions, not members of the main window: addHelpMenuItems and
// addPopupHelpItems (HelpMenus.h) build the items of its Help menu and pop-up menu from
// helpItems() and connect each to its handler.
#pragma once

#include <span>
#include <string_view>

namespace kavintor::app {

enum class HelpMenu { Help, Popup };

struct HelpItem {
  std::string_view itemName;     // the menu item, e.g. "Tutorial21"
  std::string_view caption;      // "&" marks the access key
  std::string_view handlerName;  // its classic name, e.g. "Tutorial2Click" (see ClassicNames.h)
  int context;                   // the topic in the help file
  HelpMenu menu;
  void (*handler)();
};

// The eighteen items: the Help menu's three, then the pop-up's fifteen in their menu order.
std::span<const HelpItem> helpItems();

// The item of that name, or nullptr.
const HelpItem* findHelpItem(std::string_view itemName);

// A help command's two steps: the application's help file becomes the bare name "Kavintor.hlp"
// (from then on it stays so), then the help viewer is asked for the topic of `context`.
void runHelpCommand(int context);

namespace help {
void overview();
void tutorial1();
void tutorial2();
void address();
void latitude();
void northOrSouth();
void longitude();
void eastOrWest();
void referenceLongitude();
void date();
void time();
void daylightSaving();
void azimuthAngle();
void elevationAngle();
void wallBearing();
void magneticVariation();
void eastOrWestVariation();
void obstructionPoints();
}  // namespace help

}  // namespace kavintor::app
