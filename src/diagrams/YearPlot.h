// SPDX-License-Identifier: Apache-2.0
// The year of sun at the observer as a picture: the months across, hours up; the possible hours
// as a line, the received hours as a filled area and the loss between them shaded; the record's
// date and the check's date marked.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

#include "diagrams/DrawingFile.h"
#include "shading/SunHours.h"
#include "shading/YearHours.h"
#include "solar/Site.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

inline constexpr int kYearPlotWidthPx = 800;
inline constexpr int kYearPlotHeightPx = 400;

struct YearPlotMarks {
  std::optional<int> recordDay;  // day numbers within the plotted year
  std::optional<int> checkDay;
};

// The marks of a record's plot: the record's date, and the check's day when one is asked.
YearPlotMarks yearPlotMarks(const solar::Site& record, const shading::SunHoursAnswer& answer);

// Draws the plot on any canvas of at least kYearPlotWidthPx by kYearPlotHeightPx.
void paintYearPlot(platform::Canvas& canvas, const shading::YearHours& year,
                   const YearPlotMarks& marks);

// The plot as a new bitmap.
QImage drawYearPlot(const shading::YearHours& year, const YearPlotMarks& marks);

// The plot as the bytes of a PNG, SVG or PDF file; throws DrawingFileError if it cannot be made.
QByteArray yearPlotFile(DrawingFileKind kind, const shading::YearHours& year,
                        const YearPlotMarks& marks);

}  // namespace kavintor::diagrams
