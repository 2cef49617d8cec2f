// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartExport.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QString>

#include "diagrams/ChartGeometry.h"
#include "diagrams/SunPathChart.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OutputFile.h"

namespace kavintor::diagrams {
namespace {

// The chart's pixels are laid out at 96 per inch in vector files: 1000 pixels span 750 points.
constexpr int kVectorDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kVectorDpi;

// The drawing ended and the file in place, or ChartFileError naming the file and the reason.
template <typename Write>
void writeThrough(const std::string& path, Write write) {
  try {
    platform::OutputFile file(path);
    write(file);
    file.commit();
  } catch (const platform::OutputFileError& e) {
    throw ChartFileError("Cannot write the chart to " + path + ": " + e.reason());
  }
}

void writePng(const solar::Site& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  const QImage image = drawSunPathChart(computeSunPathChart(record, chart, solar, model), chart);
  writeThrough(path, [&](platform::OutputFile& file) {
    file.check(image.save(&file, "PNG"));
  });
}

void writeSvg(const solar::Site& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  writeThrough(path, [&](platform::OutputFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(kChartWidthPx, kChartHeightPx));
    svg.setViewBox(QRect(0, 0, kChartWidthPx, kChartHeightPx));
    svg.setResolution(kVectorDpi);
    svg.setTitle(QStringLiteral("Sun's Path and Obstruction"));
    platform::Canvas canvas(svg);
    paintSunPathChart(canvas, computeSunPathChart(record, chart, solar, model), chart);
    file.check(canvas.end());
  });
}

void writePdf(const solar::Site& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  writeThrough(path, [&](platform::OutputFile& file) {
    QPdfWriter pdf(&file);
    pdf.setResolution(kVectorDpi);
    pdf.setPageSize(QPageSize(QSizeF(kChartWidthPx * kPointsPerPixel, kChartHeightPx * kPointsPerPixel),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Sun's Path and Obstruction"));
    platform::Canvas canvas(pdf);
    paintSunPathChart(canvas, computeSunPathChart(record, chart, solar, model), chart);
    file.check(canvas.end());
  });
}

}  // namespace

ChartFileKind chartFileKind(const std::string& path) {
  const QString name = QString::fromStdString(path).toLower();
  if (name.endsWith(".png")) return ChartFileKind::Png;
  if (name.endsWith(".svg")) return ChartFileKind::Svg;
  if (name.endsWith(".pdf")) return ChartFileKind::Pdf;
  throw ChartFileError("The chart file name must end in .png, .svg or .pdf: " + path);
}

void writeChartFile(const solar::Site& record, const ChartState& chart,
                    solar::SolarState& solar, const std::string& path, solar::SunModel model) {
  switch (chartFileKind(path)) {
    case ChartFileKind::Png:
      return writePng(record, chart, solar, path, model);
    case ChartFileKind::Svg:
      return writeSvg(record, chart, solar, path, model);
    case ChartFileKind::Pdf:
      return writePdf(record, chart, solar, path, model);
  }
}

}  // namespace kavintor::diagrams
