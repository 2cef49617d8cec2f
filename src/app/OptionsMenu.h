// SPDX-License-Identifier: Apache-2.0
// The main window's Options menu: "&Precise sun position", a checkable item that chooses the
// sun's model for the next calculation, chart and plan (and so the data sheet's angles). It
// redraws nothing by itself; the choice is saved at once and survives a restart.
#pragma once

class QMenu;
class QMenuBar;

namespace kavintor::app {

// The help topic on the two models, which F1 on the item opens.
inline constexpr int kSunModelsHelpContext = 121;

// Appends "&Options" (object name Options1) with its item (Precisesunposition1), checked as the
// saved setting says, with kSunModelsHelpContext as its help context.
QMenu* addOptionsMenu(QMenuBar& bar);

}  // namespace kavintor::app
