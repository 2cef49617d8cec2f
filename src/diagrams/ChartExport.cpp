#include "diagrams/ChartExport.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QString>

#include "diagrams/ChartGeometry.h"
#include "diagrams/SunPathChart.h"
#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {
namespace {

// The chart's pixels are laid out at 96 per inch in vector files: 1000 pixels span 750 points.
constexpr int kVectorDpi = 96;
constexpr double kPointsPerPixel = 72.0 / kVectorDpi;

[[noreturn]] void cannotWrite(const std::string& path) {
  throw ChartFileError("Cannot write the chart to " + path);
}

void writePng(const solar::SiteRecord& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  const QImage image = drawSunPathChart(record, chart, solar, {}, model);
  if (!image.save(QString::fromStdString(path), "PNG")) cannotWrite(path);
}

void writeSvg(const solar::SiteRecord& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  QSvgGenerator svg;
  svg.setFileName(QString::fromStdString(path));
  svg.setSize(QSize(kChartWidthPx, kChartHeightPx));
  svg.setViewBox(QRect(0, 0, kChartWidthPx, kChartHeightPx));
  svg.setResolution(kVectorDpi);
  svg.setTitle(QStringLiteral("Sun's Path and Obstruction"));
  platform::Canvas canvas(svg);
  if (!canvas.isActive()) cannotWrite(path);
  paintSunPathChart(canvas, record, chart, solar, {}, model);
}

void writePdf(const solar::SiteRecord& record, const ChartState& chart, solar::SolarState& solar,
              const std::string& path, solar::SunModel model) {
  QPdfWriter pdf(QString::fromStdString(path));
  pdf.setResolution(kVectorDpi);
  pdf.setPageSize(QPageSize(QSizeF(kChartWidthPx * kPointsPerPixel, kChartHeightPx * kPointsPerPixel),
                            QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QStringLiteral("Sun's Path and Obstruction"));
  platform::Canvas canvas(pdf);
  if (!canvas.isActive()) cannotWrite(path);
  paintSunPathChart(canvas, record, chart, solar, {}, model);
}

}  // namespace

ChartFileKind chartFileKind(const std::string& path) {
  const QString name = QString::fromStdString(path).toLower();
  if (name.endsWith(".png")) return ChartFileKind::Png;
  if (name.endsWith(".svg")) return ChartFileKind::Svg;
  if (name.endsWith(".pdf")) return ChartFileKind::Pdf;
  throw ChartFileError("The chart file name must end in .png, .svg or .pdf: " + path);
}

void writeChartFile(const solar::SiteRecord& record, const ChartState& chart,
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
