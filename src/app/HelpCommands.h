// SPDX-License-Identifier: Apache-2.0
// The eighteen help commands of the main window: the Help menu's overview and two tutorials,
// and one topic per column of the site record on the pop-up menu. Each opens the topic of its
// own context number in "Kavintor.hlp"; the same number is the menu item's help context, so F1
// on the highlighted item opens the same topic.
//
// TForm1 wires each handler in one line, e.g.
//   void TForm1::Tutorial2Click() { help::Tutorial2Click(); }
// and builds the menu items from helpItems() (see HelpMenus.h).
#pragma once

#include <span>
#include <string_view>

namespace kavintor::app {

enum class HelpMenu { Help, Popup };

struct HelpItem {
  std::string_view itemName;     // the menu item, e.g. "Tutorial21"
  std::string_view caption;      // "&" marks the access key
  std::string_view handlerName;  // e.g. "Tutorial2Click"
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
void Overview1Click();
void Tutorial1Click();
void Tutorial2Click();
void Address1Click();
void Latitude1Click();
void NorS1Click();
void Longitude1Click();
void EorW1Click();
void ReferenceLong1Click();
void Date1Click();
void Time1Click();
void Daylightsaving1Click();
void Azimuthangle1Click();
void Elevationangle1Click();
void Wallbearing1Click();
void MagVariation1Click();
void EorWVar1Click();
void XnYnZn1Click();
}  // namespace help

}  // namespace kavintor::app
