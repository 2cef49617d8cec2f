/*
 * Builds the printed sheet as a window of its own: a fixed 800 by 469 pixels, white behind, with
 * its own data source bound to the table passed in.
 */
#include "app/TForm3.h"

#include <QFont>
#include <QPalette>

namespace kavintor::app {
namespace {

constexpr QSize kClientSize(800, 469);
constexpr int kFontPixelHeight = 13;
constexpr const char* kFontFamily = "DejaVu Sans";

}  // namespace

TForm3::TForm3(platform::DataSet* siteTable, QWidget* parent)
    : QWidget(parent, Qt::Window), dsVarkelin(siteTable) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Kavintor data"));
  QFont sheetFont(QString::fromLatin1(kFontFamily));
  // Set in pixels, so the text keeps its proportion to the fixed page.
  sheetFont.setPixelSize(kFontPixelHeight);
  setFont(sheetFont);
  QPalette sheet = palette();
  sheet.setColor(QPalette::Window, Qt::white);
  setPalette(sheet);
  setAutoFillBackground(true);
  setFixedSize(kClientSize);
}

}  // namespace kavintor::app
