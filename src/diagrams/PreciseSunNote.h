// SPDX-License-Identifier: Apache-2.0
// The note a drawing made with the precise sun carries in a right-hand corner, so that a
// printed or exported picture says which sun it shows; classic drawings carry none.
#pragma once

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

inline constexpr const char* kPreciseSunNote = "precise sun";

enum class NoteCorner { TopRight, BottomRight };

// Writes kPreciseSunNote into a corner of a picture `width` by `height`, in the canvas's
// current font.
void notePreciseSun(platform::Canvas& canvas, int width, int height, NoteCorner corner);

}  // namespace kavintor::diagrams
