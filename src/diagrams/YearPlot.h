// SPDX-License-Identifier: Apache-2.0
// The year of sun at the observer as a picture: the months across, hours up; the possible hours
// as a line, the received hours as a filled area and the loss between them shaded; the record's
// date and the check's date marked, the site named in the title.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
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

// The plot's own size: the file and the printed report use it. A window draws it at its own
// size; the texts keep their size and the days spread over the width.
inline constexpr int kYearPlotWidthPx = 800;
inline constexpr int kYearPlotHeightPx = 400;
inline constexpr QSize kYearPlotSize(kYearPlotWidthPx, kYearPlotHeightPx);
// The smallest size the plot is drawn at.
inline constexpr QSize kYearPlotMinimumSize(400, 200);

struct YearPlotMarks {
  std::optional<int> recordDay;  // day numbers within the plotted year
  std::optional<int> checkDay;
  std::string site;  // the site's name, after the title; empty: none
};

// The marks of a record's plot: the record's date, the check's day when one is asked, and the
// record's address.
YearPlotMarks yearPlotMarks(const solar::Site& record, const shading::SunHoursAnswer& answer);

// Draws the plot on any canvas of at least `size` (kYearPlotMinimumSize at least).
void paintYearPlot(platform::Canvas& canvas, const shading::YearHours& year,
                   const YearPlotMarks& marks, QSize size = kYearPlotSize);

// The plot as a new bitmap of `size`.
QImage drawYearPlot(const shading::YearHours& year, const YearPlotMarks& marks,
                    QSize size = kYearPlotSize);

// The plot as the bytes of a PNG, SVG or PDF file; throws DrawingFileError if it cannot be made.
QByteArray yearPlotFile(DrawingFileKind kind, const shading::YearHours& year,
                        const YearPlotMarks& marks);

}  // namespace kavintor::diagrams
