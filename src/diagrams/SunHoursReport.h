// SPDX-License-Identifier: Apache-2.0
// The one-page sun-hours report: the record's place and obstruction, the check and its result,
// the day's intervals and totals, and the year plot. The same page goes to a PDF file and to a
// printer; it is drawn without a window.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "diagrams/YearPlot.h"
#include "shading/SunHours.h"
#include "shading/YearHours.h"
#include "solar/Site.h"

class QPagedPaintDevice;
class QPainter;

namespace kavintor::diagrams {

// The page's content, already in words.
struct SunHoursReport {
  QString title;                   // "Sun Hours: <address>"
  QStringList place, obstruction;  // lines
  QStringList check;               // the check and its result; or that none is asked
  std::optional<bool> pass;        // whether the point meets the check, when one is asked
  QStringList day;                 // the intervals, then the totals
  shading::YearHours year;         // what the plot shows
  YearPlotMarks marks;
  QImage plot;  // the year plot
};

// The report of `record`'s sun hours, worked out with its year (sunHoursFor with the year).
SunHoursReport sunHoursReport(const solar::Site& record, shading::OutlineMode mode,
                              const shading::SunHoursResult& hours);

// Paints the report on `painter`'s device, filling the device's page rectangle as well as an A4
// page in its proportions allows.
void paintSunHoursReport(QPainter& painter, const SunHoursReport& report);

// Paints the report on the page of `device` as it is laid out (a printer's paper); throws
// platform::PrintError when the device cannot be written.
void printSunHoursReport(QPagedPaintDevice& device, const SunHoursReport& report);

// The report as the bytes of a one-page PDF file; throws DrawingFileError if it cannot be made.
QByteArray sunHoursReportPdf(const SunHoursReport& report);

}  // namespace kavintor::diagrams
