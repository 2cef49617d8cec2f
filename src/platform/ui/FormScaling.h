// SPDX-License-Identifier: Apache-2.0
// Windows are laid out in pixels for a screen of 120 pixels per inch whose window font is 16
// pixels high. When a window is created it is scaled to the real screen: its font keeps its
// point size (so Qt sizes it for the screen), then the window and every control are scaled by
// the ratio of the font's real line height to 16. Qt's device-pixel ratio handles high-DPI
// screens on top of that.
#pragma once

class QWidget;

namespace kavintor::platform {

// The design's line height of the window font, pixels at 120 dpi.
inline constexpr int kDesignTextHeight = 16;

// The factor scaleForm applies to a window whose font is already set.
double formScaleFactor(const QWidget& form);

// Scales the window's size and the geometry of all its child widgets (recursively, positions
// relative to their parents) by formScaleFactor. Call once, after the layout is built.
void scaleForm(QWidget& form);

// Our window font runs wider than the one the layouts were drawn with. These keep a control's
// text whole: the control grows (never shrinks) to the size its text needs in its own font,
// and a control that follows another on a line starts no sooner than the other ends.
void growToFitText(QWidget& control);
void placeAfter(QWidget& follower, const QWidget& leader, int gap = 0);

}  // namespace kavintor::platform
