// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunHoursReport.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "diagrams/DrawingFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WindowPrinting.h"
#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

// The page is laid out in pixels of an A4 sheet at 96 dpi and scaled onto the device, so the
// report looks the same on a PDF page and on any printer.
constexpr int kPageWidth = 794, kPageHeight = 1123;
// Leaves 794 - 2 * 48 = 698 units of width for the text and the plot.
constexpr int kMargin = 48;
constexpr int kLine = 17;

QString text(const std::string& s) { return QString::fromStdString(s); }

QString angle(double value, const std::string& side) {
  return text(shading::numberText(value) + " " + side);
}

QStringList placeLines(const solar::Place& place, bool daylightSaving) {
  return {
      QStringLiteral("Latitude %1, Longitude %2, Reference Long. %3")
          .arg(angle(place.latitude, place.northOrSouth), angle(place.longitude, place.eastOrWest),
               text(shading::numberText(place.referenceLongitude))),
      QStringLiteral("Times are the record's clock: %1")
          .arg(daylightSaving ? QStringLiteral("daylight saving, one hour ahead of standard time")
                              : QStringLiteral("standard time"))};
}

QStringList obstructionLines(const solar::Site& record, shading::OutlineMode mode) {
  QStringList lines{
      QStringLiteral("Wall Bearing %1, Mag. Variation %2")
          .arg(text(shading::numberText(record.wall.bearing)),
               angle(record.wall.magVariation, record.wall.variationSide)),
      mode == shading::OutlineMode::ClosedOutline
          ? QStringLiteral("Outline: closed outline (only what lies inside it hides the sun)")
          : QStringLiteral("Outline: below the outline (everything below it hides the sun)")};
  // The corners are read with the same mode as the hours, so the list shows the outline as that
  // mode takes it.
  const auto outline = shading::readSiteGeometry(record, mode).outline;
  QString corners;
  // Corners are numbered from 1, and the separator goes in front of each one but the first, so the
  // list has none at its end.
  for (std::size_t k = 0; k < outline.size(); ++k)
    corners +=
        QStringLiteral("%1%2: %3, %4, %5")
            .arg(k ? QStringLiteral(";  ") : QString())
            .arg(k + 1)
            .arg(text(shading::numberText(outline[k].x)), text(shading::numberText(outline[k].y)),
                 text(shading::numberText(outline[k].z)));
  lines << (outline.empty() ? QStringLiteral("No corner points in front of the observer")
                            : QStringLiteral("Corner points X, Y, Z  ") + corners);
  return lines;
}

// The answer counts in hours but hoursAndMinutes takes seconds, hence the factor: 2.5 hours go in
// as 9000.
QString hoursLine(const QString& what, long double hours, long double possible) {
  return QStringLiteral("%1: %2 (without the obstruction %3)")
      .arg(what, text(shading::hoursAndMinutes(hours * 3600)),
           text(shading::hoursAndMinutes(possible * 3600)));
}

QStringList dayLines(const shading::SunHoursAnswer& a, const std::string& modelName) {
  QStringList lines{QStringLiteral("Sun at the observer on %1 (%2 model):")
                        .arg(text(shading::dayAndMonth(a.dayNumber)), text(modelName))};
  for (const auto& interval : a.day.sun)
    lines << QStringLiteral("    %1 to %2")
                 .arg(text(shading::clockTime(interval.start)),
                      text(shading::clockTime(interval.end)));
  // Says so in words, so that the heading is not left with nothing under it.
  if (a.day.sun.empty()) lines << QStringLiteral("    no sun");
  const QString window =
      text(shading::clockMinutes(a.fromSeconds) + " to " + shading::clockMinutes(a.toSeconds));
  lines << hoursLine(QStringLiteral("Whole day"), a.hours, a.possibleHours)
        << hoursLine(QStringLiteral("From ") + window, a.windowHours, a.possibleWindowHours)
        << QStringLiteral("Longest stretch from %1: %2")
               .arg(window, text(shading::hoursAndMinutes(a.longestWindowHours * 3600)))
        << QStringLiteral("Longest stretch of the day: %1")
               .arg(text(shading::hoursAndMinutes(a.longestHours * 3600)));
  return lines;
}

// The description must stay the first line when there is a check: the Sun Hours window drops that
// line and shows the rest.
QStringList checkLines(const std::string& description, const shading::SunHoursAnswer& a) {
  if (!a.check) return {QStringLiteral("No check asked.")};
  return {QStringLiteral("Check: %1").arg(text(description)),
          QStringLiteral("Result: %1").arg(text(a.check->text)),
          QStringLiteral("The hours are for this one point; confirm the current wording of the "
                         "rule that applies.")};
}

// Draws a heading and its lines from y downwards and returns the y where the next block starts, so
// blocks stack by passing the result on.
int paintBlock(QPainter& painter, int y, const QString& heading, const QStringList& lines) {
  QFont bold = painter.font();
  bold.setBold(true);
  const QFont plain = painter.font();
  painter.setFont(bold);
  painter.drawText(QRect(kMargin, y, kPageWidth - 2 * kMargin, kLine), Qt::AlignLeft, heading);
  painter.setFont(plain);
  y += kLine;
  for (const QString& line : lines) {
    // A long line may wrap within a box three rows high, 51 units. The text is measured with the
    // same box and flags as it is drawn with, and y then moves by the height used, by one row at
    // least.
    const QRect box(kMargin, y, kPageWidth - 2 * kMargin, 3 * kLine);
    const QRect used = painter.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, line);
    painter.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, line);
    y += std::max(kLine, used.height());
  }
  // Integer division makes the gap between blocks 8 units.
  return y + kLine / 2;
}

}  // namespace

// Puts everything the page says into words and plot data once, so that the window, the PDF and the
// printer show the same figures.
SunHoursReport sunHoursReport(const solar::Site& record, shading::OutlineMode mode,
                              const shading::SunHoursResult& hours) {
  const shading::SunHoursAnswer& answer = hours.answer;
  SunHoursReport report;
  report.title = QStringLiteral("Sun Hours: ") + text(record.address);
  report.place = placeLines(record.place, record.clock.daylightSaving);
  report.obstruction = obstructionLines(record, mode);
  report.check = checkLines(hours.checkDescription, answer);
  // Stays empty when no check was asked, which is a different state from a failed check; the
  // window picks its colour by it.
  if (answer.check) report.pass = answer.check->pass;
  report.day = dayLines(answer, hours.model);
  // A result without a year gives an empty YearHours, so the plot code has a value to work on in
  // either case.
  report.year = hours.year.value_or(shading::YearHours{});
  report.marks = yearPlotMarks(record, answer);
  // Needs the year and the marks set above. The painted page does not use this image; it draws the
  // plot again from the same two fields.
  report.plot = drawYearPlot(report.year, report.marks);
  return report;
}

// Maps the page of 794 by 1123 units onto the device, then draws the title, the four text blocks
// and the plot from the top down. The painter's state is saved first and restored last, so the
// caller's fonts and transforms survive.
void paintSunHoursReport(QPainter& painter, const SunHoursReport& report) {
  painter.save();
  const QRect device = painter.viewport();
  // The smaller ratio wins so that the whole page fits. A device of 1588 by 3000 gives 2 and 2.67,
  // so the page takes 1588 by 2246 from the top left corner and the rest stays blank.
  const double scale =
      std::min(double(device.width()) / kPageWidth, double(device.height()) / kPageHeight);
  painter.setViewport(device.x(), device.y(), int(kPageWidth * scale), int(kPageHeight * scale));
  painter.setWindow(0, 0, kPageWidth, kPageHeight);
  QFont font(QStringLiteral("DejaVu Sans"));
  // Sizes are in pixels, not points, so that the text scales with the page window; a point size
  // would follow the device's own resolution.
  font.setPixelSize(12);
  QFont title = font;
  title.setPixelSize(18);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(kMargin, kMargin, kPageWidth - 2 * kMargin, 28), Qt::AlignLeft,
                   report.title);
  painter.setFont(font);
  // The title's box ends at 48 + 28 = 76, so the first block starts 8 units below it.
  int y = kMargin + 36;
  y = paintBlock(painter, y, QStringLiteral("Place"), report.place);
  y = paintBlock(painter, y, QStringLiteral("Obstruction"), report.obstruction);
  y = paintBlock(painter, y, QStringLiteral("Check"), report.check);
  y = paintBlock(painter, y, QStringLiteral("The day"), report.day);
  // The plot keeps its proportions across the page's width, below the text, painted afresh at the
  // device's resolution: lines and words stay lines and words on paper and in a PDF.
  const int width = kPageWidth - 2 * kMargin;
  const int height = width * kYearPlotHeightPx / kYearPlotWidthPx;
  // The plot starts where the text ends, but no lower than the place where its foot meets the
  // bottom margin.
  painter.translate(kMargin, std::min(y, kPageHeight - kMargin - height));
  painter.scale(double(width) / kYearPlotWidthPx, double(width) / kYearPlotWidthPx);
  {
    // The inner scope ends the canvas before the painter's state is restored.
    platform::Canvas canvas(painter);
    paintYearPlot(canvas, report.year, report.marks);
  }
  painter.restore();
}

void printSunHoursReport(QPagedPaintDevice& device, const SunHoursReport& report) {
  QPainter painter;
  if (!painter.begin(&device)) throw platform::PrintError("Cannot print the Sun Hours report");
  paintSunHoursReport(painter, report);
  // The painter is ended by hand because its destructor would swallow a failure to finish the
  // output.
  if (!painter.end()) throw platform::PrintError("Cannot print the Sun Hours report");
}

QByteArray sunHoursReportPdf(const SunHoursReport& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw DrawingFileError("Cannot make the report");
  // The writer puts its output into the buffer, so the buffer is opened before it and declared
  // ahead of it, to outlive it.
  QPdfWriter pdf(&buffer);
  pdf.setResolution(300);
  pdf.setTitle(report.title);
  // The page has no margins of its own because the report's layout already holds kMargin on each
  // side. This must be set before painting begins.
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  // Callers of this function are promised a DrawingFileError, so the printing error is turned into
  // one here.
  try {
    printSunHoursReport(pdf, report);
  } catch (const platform::PrintError&) {
    throw DrawingFileError("Cannot make the report");
  }
  buffer.close();
  return bytes;
}

}  // namespace kavintor::diagrams
