// SPDX-License-Identifier: Apache-2.0
// The chart written to PNG, SVG and PDF files, and read from a record of a real site table.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cerrno>
#include <filesystem>

#include "ChartRecords.h"
#include "diagrams/ChartExport.h"
#include "diagrams/SunPathChart.h"
#include "platform/ui/OutputFile.h"
#include "records/SiteTable.h"

namespace kavintor::diagrams {
namespace {

using chart_records::Site;
using chart_records::siteRecord;

// Writes charts with writeChartFile and reads the files back as a bitmap, a rendered SVG or raw
// PDF bytes. Each test gets its own folder, made before it and removed with its contents after it.
// The tests of failed writes depend on that folder starting empty, since an empty folder
// afterwards proves that no partial file stayed behind. The last test writes no chart file and
// compares drawings made from two sources of the same record.
class ChartExportTest : public testing::Test {
 protected:
  ChartExportTest() {
    // The process id and the test's name together keep tests that run at the same time out of each
    // other's folders.
    folder = std::filesystem::temp_directory_path() /
             ("kavintor-chart-export-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  ~ChartExportTest() override { std::filesystem::remove_all(folder); }
  std::string path(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

TEST_F(ChartExportTest, PngHoldsTheWindowsBitmap) {
  const auto record = siteRecord(Site{});
  writeChartFile(record, ChartState{}, path("chart.png"));
  const QImage written(QString::fromStdString(path("chart.png")));
  // Comparing two QImages also compares their pixel formats, so the loaded file is first brought
  // to the format of the drawn bitmap.
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), drawSunPathChart(record, ChartState{}));
}

TEST_F(ChartExportTest, SvgAndPdfDrawTheSameChartAsVectors) {
  const auto record = siteRecord(Site{});
  writeChartFile(record, ChartState{}, path("chart.svg"));
  // The odd capitals are deliberate: the ending must be recognised in any case.
  writeChartFile(record, ChartState{}, path("chart.Pdf"));

  QSvgRenderer svg(QString::fromStdString(path("chart.svg")));
  ASSERT_TRUE(svg.isValid());
  // The view box is in chart pixels, so the positions checked below are the bitmap's own columns
  // and rows.
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 1000, 500));
  QImage rendered(1000, 500, QImage::Format_RGB32);
  // A new QImage has undefined contents until it is filled.
  rendered.fill(Qt::white);
  {
    // The painter ends with this block, before the pixels are read.
    QPainter painter(&rendered);
    svg.render(&painter);
  }
  // The renderer smooths edges: a 1-pixel line on column 500 darkens columns 499 and 500.
  EXPECT_EQ(rendered.pixel(700, 200), qRgb(0, 255, 255));  // background
  // The cyan background has green 255, so two untouched columns add up to 510. A black line lying
  // wholly in one column leaves 255, and one split evenly over both about 254, so either way the
  // sum is below 300.
  EXPECT_LT(qGreen(rendered.pixel(499, 200)) + qGreen(rendered.pixel(500, 200)), 300);
  EXPECT_EQ(rendered.pixel(502, 421), qRgb(255, 0, 0));  // inside the 12:00 disc

  QFile pdf(QString::fromStdString(path("chart.Pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // PDF page sizes are in points of 1/72 inch: 1000 x 72 / 96 = 750 and 500 x 72 / 96 = 375.
  EXPECT_TRUE(
      bytes.contains("/MediaBox [0 0 750.000000 375.000000]"));  // 1000 by 500 pixels at 96 dpi
}

TEST_F(ChartExportTest, RefusesUnknownKindsAndUnwritableFiles) {
  const auto record = siteRecord(Site{});
  // Only the ending after the last dot counts, in any case: a.b.pdf is a PDF, chart.png.txt is
  // nothing known, and png without a dot has no ending.
  const struct {
    const char* name;
    std::optional<DrawingFileKind> kind;
  } kinds[] = {{"chart.gif", std::nullopt},         {"png", std::nullopt},
               {"chart.png.txt", std::nullopt},     {"CHART.PNG", DrawingFileKind::Png},
               {"chart.Svg", DrawingFileKind::Svg}, {"a.b.pdf", DrawingFileKind::Pdf}};
  for (const auto& k : kinds) EXPECT_EQ(drawingFileKind(k.name), k.kind) << k.name;
  try {
    writeChartFile(record, ChartState{}, path("chart.gif"));
    ADD_FAILURE() << "wrote a chart.gif";
  } catch (const DrawingFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The chart file name must end in .png, .svg or .pdf: " + path("chart.gif"));
  }
  // The folder "missing" is never made, so none of the three kinds can create its file.
  for (const char* name : {"missing/chart.png", "missing/chart.svg", "missing/chart.pdf"})
    EXPECT_THROW(writeChartFile(record, ChartState{}, path(name)), DrawingFileError) << name;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A disk that fills up after the first piece of each file: the painter or image writer may not
// notice, the chart file's writer does, and no cut file is left.
class DiskFullAfterOnePiece : public platform::OutputFileSystem {
 public:
  // The first call passes on at most 1024 bytes, a short write that makes the caller come back for
  // the rest; the next call then fails with ENOSPC. The error therefore appears only for a file
  // that needs more than one call.
  ssize_t write(int fd, const char* data, std::size_t size) override {
    if (written_ > 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t piece = std::min<std::size_t>(size, 1024);
    written_ += piece;
    return OutputFileSystem::write(fd, data, piece);
  }

 private:
  std::size_t written_ = 0;
};

TEST_F(ChartExportTest, AFullDiskIsAnErrorWithTheReasonAndLeavesNoFile) {
  const auto record = siteRecord(Site{});
  for (const char* name : {"chart.png", "chart.svg", "chart.pdf"}) {
    SCOPED_TRACE(name);
    // A new object for each file, because its count of written bytes never goes back to 0 and a
    // reused one would refuse the first piece too.
    DiskFullAfterOnePiece full;
    // Declared after the file system it refers to, so it is destroyed before it.
    const platform::ScopedOutputFileSystem scope(full);
    try {
      writeChartFile(record, ChartState{}, path(name));
      ADD_FAILURE() << "reported success";
    } catch (const DrawingFileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot write the chart to " + path(name) + ": No space left on device");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
}

// The chart of a record read through the site table's fields is the chart of the same values.
TEST_F(ChartExportTest, SiteTableRecordDrawsLikeItsValues) {
  const std::string table = path("sites.db");
  records::createSiteTable(table);
  records::SiteTable sites;
  sites.openFile(table);
  // The field values below belong to the appended record, which post() stores.
  sites.dataSet.append();
  sites.dataSet.fieldByName("Latitude").setFloat(34);
  sites.dataSet.fieldByName("N or S").setText("S");
  sites.dataSet.fieldByName("Date").setText("2023-06-22");
  sites.dataSet.fieldByName("Wall Bearing").setFloat(350);
  sites.dataSet.fieldByName("Mag. Variation").setFloat(10);
  sites.dataSet.fieldByName("E or W Var.").setText("E");
  sites.dataSet.fieldByName("X1").setFloat(4);
  sites.dataSet.fieldByName("Y1").setFloat(-3);
  sites.dataSet.fieldByName("Z1").setFloat(1);
  sites.dataSet.fieldByName("X2").setFloat(8);
  sites.dataSet.fieldByName("Y2").setFloat(3);
  sites.dataSet.fieldByName("Z2").setFloat(5);
  sites.dataSet.post();

  // Day 22 and year 2023 come from the defaults of Site, so setting the month to 6 gives the
  // table's 2023-06-22.
  Site site;
  site.latitude = 34;
  site.northOrSouth = "S";
  site.month = 6;
  site.wallBearing = 350;
  records::PlainSiteRecord plain = siteRecord(site);
  plain.set("Mag. Variation", 10.0);
  plain.set("E or W Var.", std::string("E"));
  // Y goes from -3 to 3, so the outline crosses the centre line, halfway at X 6 and Z 3, and the
  // comparison covers that crossing too.
  plain.set("X1", 4.0), plain.set("Y1", -3.0), plain.set("Z1", 1.0);
  plain.set("X2", 8.0), plain.set("Y2", 3.0), plain.set("Z2", 5.0);
  // siteRecord stores an empty text in this column, while the table's record never had it set;
  // clearing it makes the two alike.
  plain.clear("E or W");
  EXPECT_EQ(drawSunPathChart(sites.currentSite(), ChartState{}),
            drawSunPathChart(plain, ChartState{}));
  sites.dataSet.close();
}

}  // namespace
}  // namespace kavintor::diagrams
