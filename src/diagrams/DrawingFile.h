// SPDX-License-Identifier: Apache-2.0
// A drawing written to a file: a PNG of the bitmap a window shows, or the same drawing as
// vectors in SVG or PDF (lines, discs and texts stay lines, discs and texts, for a user to put
// in a report). The chart, the plan and the year plot are all written this way.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

enum class DrawingFileKind { Png, Svg, Pdf };

// A drawing that cannot be made or written; the message says which and why.
class DrawingFileError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The kind for a file name ending in .png, .svg or .pdf, in any letter case; nothing otherwise.
std::optional<DrawingFileKind> drawingFileKind(const std::string& path);
// The same, or DrawingFileError "The chart file name must end in .png, .svg or .pdf: PATH", the
// message the windows give for any drawing.
DrawingFileKind requireDrawingFileKind(const std::string& path);

struct Drawing {
  QSize sizePx;                    // the picture; vector pages are laid out at 96 pixels per inch
  QString title;                   // the vector file's title
  std::function<QImage()> bitmap;  // for PNG
  std::function<void(platform::Canvas&)> paint;  // for SVG and PDF, onto an unpainted page
};

// The file's bytes, made whole before anything is written (platform::writeWholeFile writes
// them); throws DrawingFileError when the writer fails.
QByteArray drawingFileBytes(DrawingFileKind kind, const Drawing& drawing);

}  // namespace kavintor::diagrams
