// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartExport.h"

#include "diagrams/ChartGeometry.h"
#include "diagrams/SunPathChart.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OutputFile.h"

namespace kavintor::diagrams {

// Computes the chart's values once and hands them to two ways of drawing, a finished bitmap and
// vectors on a canvas. The name's ending is checked before any computing, and the file is touched
// only once all its bytes are in memory, so a failed calculation or drawing leaves an existing
// file as it was.
void writeChartFile(const solar::Site& record, const ChartState& chart, const std::string& path,
                    solar::SunModel model) {
  const DrawingFileKind kind = requireDrawingFileKind(path);
  const SunPathChartValues values = computeSunPathChart(record, chart, model);
  // Both lambdas borrow values and chart by reference, so the drawing must not outlive this call.
  const Drawing drawing{
      QSize(kChartWidthPx, kChartHeightPx), QStringLiteral("Sun's Path and Obstruction"),
      [&] { return drawSunPathChart(values, chart); },
      [&](platform::Canvas& canvas) { paintSunPathChart(canvas, values, chart); }};
  const QByteArray bytes = drawingFileBytes(kind, drawing);
  try {
    platform::writeWholeFile(path, bytes.toStdString());
  } catch (const platform::OutputNotDurable&) {
    throw;  // the chart is written; the message says what may still happen to it
  } catch (const platform::OutputFileError& e) {
    throw DrawingFileError("Cannot write the chart to " + path + ": " + e.reason());
  }
}

}  // namespace kavintor::diagrams
