// SPDX-License-Identifier: Apache-2.0
#include "diagrams/DataSheet.h"

#include <QFont>
#include <QPalette>
#include <string>

namespace kavintor::diagrams {
namespace {

constexpr QSize kClientSize(800, 469);
// Fonts as laid out, pixel heights (the sheet is not scaled, so pixels stay pixels).
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr int kFontPixelHeight = 13;
constexpr int kTitlePixelHeight = 17;
constexpr QRect kTitleBounds(342, 18, 116, 20);
// Captions are as wide as their text and 16 pixels high; value texts 17 high.
constexpr int kCaptionHeight = 16;
constexpr int kValueHeight = 17;

struct Pair {
  const char* caption;
  int captionLeft;
  const char* column;
  int valueLeft;
  int valueWidth;
  int top;
};

// The record's first fourteen columns, four rows of the sheet. "Daylight saving? =  " ends
// in two blanks as laid out.
constexpr Pair kRecordPairs[] = {
    {"Address = ", 24, "Address", 88, 209, 66},
    {"Latitude = ", 392, "Latitude", 456, 41, 66},
    {"N or S = ", 24, "N or S", 80, 25, 98},
    {"Longitude = ", 208, "Longitude", 280, 41, 98},
    {"E or W = ", 392, "E or W", 448, 25, 98},
    {"Reference Long = ", 576, "Reference Long.", 688, 49, 98},
    {"Date = ", 24, "Date", 72, 65, 130},
    {"Time = ", 208, "Time", 256, 65, 130},
    {"Daylight saving? =  ", 392, "Daylight saving?", 512, 33, 130},
    {"Azimuth angle = ", 576, "Azimuth angle", 672, 65, 130},
    {"Elevation angle = ", 24, "Elevation angle", 136, 65, 162},
    {"Wall bearing = ", 208, "Wall Bearing", 304, 65, 162},
    {"Mag. Variation = ", 392, "Mag. Variation", 496, 65, 162},
    {"E or W Var. = ", 576, "E or W Var.", 656, 65, 162},
};

// The obstruction's eight points, one row each from this top, 32 pixels apart.
constexpr int kPointCount = 8;
constexpr int kFirstPointTop = 194;
constexpr int kPointRowStep = 32;
constexpr int kPointValueWidth = 65;
struct Axis {
  char name;
  int captionLeft;
  int valueLeft;
};
constexpr Axis kAxes[] = {{'X', 24, 56}, {'Y', 208, 240}, {'Z', 392, 424}};

// Our sans face runs wider than the one the sheet was laid out with; its condensed cut keeps
// every caption clear of the value that follows it.
QFont sheetFont(int pixelHeight, int stretch) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixelHeight);
  font.setStretch(stretch);
  return font;
}

// "Y8 =" stands without the blank the other captions end in, as laid out.
std::string pointCaption(char axis, int point) {
  std::string caption = axis + std::to_string(point) + " =";
  if (!(axis == 'Y' && point == kPointCount)) caption += ' ';
  return caption;
}

}  // namespace

DataSheet::DataSheet(platform::DataSet* siteTable, QWidget* parent)
    : QWidget(parent, Qt::Window), dataSource(siteTable) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Kavintor data"));
  setFont(sheetFont(kFontPixelHeight, QFont::Condensed));
  QPalette sheet = palette();
  sheet.setColor(QPalette::Window, Qt::white);
  sheet.setColor(QPalette::WindowText, Qt::black);
  setPalette(sheet);
  setAutoFillBackground(true);
  setFixedSize(kClientSize);

  title = new QLabel(QStringLiteral("Kavintor Data"), this);
  title->setObjectName(QStringLiteral("Label40"));
  title->setFont(sheetFont(kTitlePixelHeight, QFont::Unstretched));
  title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  title->setGeometry(kTitleBounds);

  for (const Pair& pair : kRecordPairs)
    addPair(pair.caption, pair.captionLeft, pair.column, pair.valueLeft, pair.valueWidth, pair.top);
  for (int point = 1; point <= kPointCount; ++point) {
    const int top = kFirstPointTop + kPointRowStep * (point - 1);
    for (const Axis& axis : kAxes) {
      const std::string column = axis.name + std::to_string(point);
      addPair(pointCaption(axis.name, point).c_str(), axis.captionLeft, column.c_str(),
              axis.valueLeft, kPointValueWidth, top);
    }
  }
}

void DataSheet::addPair(const char* caption, int captionLeft, const char* column, int valueLeft,
                        int valueWidth, int top) {
  auto* label = new QLabel(QString::fromLatin1(caption), this);
  label->setObjectName(QStringLiteral("Label%1").arg(captions.size() + 1));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->adjustSize();  // as wide as its caption
  label->setGeometry(captionLeft, top, label->width(), kCaptionHeight);
  captions.push_back(label);

  auto* text = new platform::DBText(dataSource, column, this);
  text->setObjectName(QStringLiteral("DBText%1").arg(valueTexts.size() + 1));
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A fixed box: a longer value is cut off at its right edge, not elided or wrapped.
  text->setWordWrap(false);
  text->setGeometry(valueLeft, top, valueWidth, kValueHeight);
  valueTexts.push_back(text);
}

platform::DBText* DataSheet::textOf(std::string_view column) const {
  for (platform::DBText* text : valueTexts)
    if (text->dataField() == column) return text;
  return nullptr;
}

}  // namespace kavintor::diagrams
