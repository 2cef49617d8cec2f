// SPDX-License-Identifier: Apache-2.0
// kavintor-cli plan: the shadow plan of one record of a site table, as "Draw shadow diagram"
// draws it for a plan window of the given client size, written as PNG, SVG or PDF.
//
// The drawing runs the record's calculation as the window does; the computed angles are then
// dropped again, so drawing a plan never changes the table file.
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <stdexcept>

#include "cli/Command.h"
#include "cli/SiteRecords.h"
#include "cli/HeadlessApplication.h"
#include "cli/SunModelOptions.h"
#include "diagrams/PlanDrawing.h"
#include "platform/data/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/OutputFile.h"
#include "records/SiteCalculation.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

// The plan window's client area as designed.
constexpr QSize kDefaultClientSize(607, 375);
// Largest client side accepted, pixels: far beyond any screen, small enough for memory.
constexpr int kMaxClientSidePx = 20000;
// Vector pages are laid out at this many pixels per inch, so one unit is one plan pixel.
constexpr int kVectorDotsPerInch = 96;

enum class OutputKind { Png, Svg, Pdf };

OutputKind outputKind(const std::string& path) {
  const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
  if (suffix == "png") return OutputKind::Png;
  if (suffix == "svg") return OutputKind::Svg;
  if (suffix == "pdf") return OutputKind::Pdf;
  throw UsageError("--out: '" + path + "' does not end in .png, .svg or .pdf");
}

QSize parseClientSize(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
  if (!std::regex_match(text, m, pattern)) throw UsageError("--size: " + quotedValue(text) + " is not WxH");
  const int width = std::stoi(m[1]), height = std::stoi(m[2]);
  if (width < 1 || height < 1 || width > kMaxClientSidePx || height > kMaxClientSidePx)
    throw UsageError("--size: " + quotedValue(text) + " is not between 1x1 and 20000x20000");
  return {width, height};
}

int recordNumberWithin(const std::string& text, int count) {
  const int number = parseRecordNumber(text);
  if (number > count)
    throw std::runtime_error("Record " + text + " not found: the table has " +
                             std::to_string(count) + " records");
  return number;
}

diagrams::PlanState planStateFor(const Arguments& args) {
  diagrams::PlanState plan;
  if (const auto offset = args.value("--offset")) {
    const double pixels = parseNumber("--offset", *offset);
    if (pixels != static_cast<int>(pixels) || pixels < -kMaxClientSidePx ||
        pixels > kMaxClientSidePx)
      throw UsageError("--offset: " + quotedValue(*offset) + " is not a whole number of pixels");
    plan.PlanOffset = static_cast<int>(pixels);
    plan.PlanOffsetUsed = true;
  }
  return plan;
}

// Paints onto a vector page of the picture's size, white like a new bitmap.
void paintVector(QPaintDevice& device, const diagrams::PlanPicture& picture) {
  platform::Canvas canvas(device);
  canvas.fillRect(0, 0, diagrams::kPlanImageWidthPx, picture.heightPx);
  diagrams::paintPlan(canvas, picture);
}

// The picture's bytes in the chosen format, or nothing when the record has no "X1" (its notice
// has then been given).
std::optional<QByteArray> renderPlan(OutputKind kind, const solar::Site& record,
                                     const diagrams::PlanState& plan, QSize clientSize,
                                     const diagrams::CalculateSun& calculate,
                                     solar::SunModel model) {
  const auto layout = diagrams::preparePlan(record, plan, clientSize);
  if (!layout) return std::nullopt;
  const diagrams::PlanPicture picture = diagrams::computePlan(
      *layout, record, calculate, solar::solarState(), platform::localeDecimalSeparator(), model);
  const QSize pictureSize(diagrams::kPlanImageWidthPx, layout->heightPx);
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  if (kind == OutputKind::Png) {
    diagrams::drawPlan(picture).save(&bytes, "PNG");
  } else if (kind == OutputKind::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(pictureSize);
    svg.setViewBox(QRect(QPoint(0, 0), pictureSize));
    svg.setResolution(kVectorDotsPerInch);
    svg.setTitle(QStringLiteral("Plan View of Shadow"));
    paintVector(svg, picture);
  } else {
    QPdfWriter pdf(&bytes);
    pdf.setResolution(kVectorDotsPerInch);
    pdf.setPageSize(QPageSize(QSizeF(pictureSize) * 72.0 / kVectorDotsPerInch, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Plan View of Shadow"));
    paintVector(pdf, picture);
  }
  return bytes.data();
}

void writeFile(const std::string& path, const QByteArray& bytes) {
  platform::OutputFile file(path);
  file.check(file.write(bytes) == bytes.size());
  file.commit();
}

// Drops the angles the drawing's calculation wrote, so that closing the table does not post
// them into the file.
void discardEdit(platform::DataSet& table) {
  if (table.state() == platform::DataSetState::Edit ||
      table.state() == platform::DataSetState::Insert)
    table.cancel();
}

int runPlan(const Arguments& args) {
  const solar::SunModel model = parseModel(args);
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  const std::string out = args.required("--out");
  const OutputKind kind = outputKind(out);
  const std::string recordText = args.required("--record");
  const QSize clientSize =
      args.value("--size") ? parseClientSize(*args.value("--size")) : kDefaultClientSize;
  const diagrams::PlanState plan = planStateFor(args);
  const auto application = headlessApplication();

  records::SiteTable table;
  table.openFile(std::filesystem::absolute(args.positional()[0]).string());
  table.Varkelin.moveTo(recordNumberWithin(recordText, table.Varkelin.recordCount()));
  const solar::Site record = table.currentSite();
  std::optional<QByteArray> bytes;
  try {
    if (!record.firstCornerEmpty) records::requireUsableCorners(record);
    bytes = renderPlan(kind, record, plan, clientSize,
                       [&] {
                         records::calculateCurrentRecord(table.Varkelin, record, model);
                         records::requireUsableWall(record);
                       },
                       model);
  } catch (...) {
    discardEdit(table.Varkelin);
    throw;
  }
  discardEdit(table.Varkelin);
  table.Varkelin.close();
  if (!bytes) return 1;
  writeFile(out, *bytes);
  return 0;
}

const RegisterCommand kPlan({"plan",
                             "TABLE --record N [--offset P] [--size WxH] [--model classic|precise] "
                             "--out FILE.png|svg|pdf",
                             runPlan,
                             {{"--record", "N", "the record to draw (1-based)"},
                              {"--offset", "P", "shift the plan P pixels, as Move Left/Right do"},
                              {"--size", "WxH",
                               "the plan window's client size; 607x375 without it"},
                              {"--out", "FILE", "the drawing: .png, .svg or .pdf"},
                              kModelOption},
                             "draw a record's shadow plan into a PNG, SVG or PDF file"});

}  // namespace
}  // namespace kavintor::cli
