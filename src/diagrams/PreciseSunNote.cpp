// SPDX-License-Identifier: Apache-2.0
#include "diagrams/PreciseSunNote.h"

#include <QString>

#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {

// Measures the note in the canvas's current font to keep it 4 pixels inside the chosen corner, so
// the font must be set before the call.
void notePreciseSun(platform::Canvas& canvas, int width, int height, NoteCorner corner) {
  constexpr int kMarginPx = 4;
  const QString note = QString::fromLatin1(kPreciseSunNote);
  const int top =
      corner == NoteCorner::TopRight ? kMarginPx : height - canvas.textHeight() - kMarginPx;
  canvas.textOut(width - canvas.textWidth(note) - kMarginPx, top, note);
}

}  // namespace kavintor::diagrams
