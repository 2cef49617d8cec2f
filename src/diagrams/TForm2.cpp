// SPDX-License-Identifier: Apache-2.0
#include "diagrams/TForm2.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "diagrams/ChartState.h"
#include "diagrams/ChartZoom.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/FormScaling.h"
#include "platform/ui/WidgetBackground.h"

namespace kavintor::diagrams {
namespace {

// The window as designed, pixels at 120 dpi: position and outer size, and the frame that the
// outer size includes (borders and caption of the system it was laid out on), which Qt leaves
// to the window manager.
constexpr int kLeft = 17, kTop = 7, kOuterWidth = 617, kOuterHeight = 448;
constexpr int kFrameBorder = 4, kCaptionHeight = 25;
// Scroll ranges and the opening scroll position, pixels.
constexpr int kScrollWidth = 1000, kScrollHeight = 500, kOpeningScrollY = 95;
// The address and date line as designed: "Address = ", the address, "Date = ", the date.
constexpr QRect kPrintLine[] = {
    {136, 64, 64, 16}, {200, 64, 225, 17}, {600, 64, 42, 16}, {648, 64, 65, 17}};
// The buttons' row in the window: where the content's row 95 stands once the window has opened.
constexpr int kButtonTop = 95 - kOpeningScrollY;

void place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}

QLabel* printLineLabel(QWidget* content, const QString& text) {
  auto* label = new QLabel(text, content);
  platform::setBackground(*label, kWhite);
  label->hide();
  return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Sun's Path and Obstruction"));
  QFont font = platform::Canvas::defaultFont();
  font.setStyleStrategy(QFont::PreferDefault);
  setFont(font);
  platform::setBackground(*this, kAqua);

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setWidget(createContent());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  createButtons();
  // Sized once the labels are in the window and have its font.
  platform::growToFitText(*Label1);
  layOutPrintLine();
  // Set once the controls are in the window: reparenting rebuilds the focus chain.
  QWidget::setTabOrder(Button1, Button2);
  QWidget::setTabOrder(Button2, Button3);

  move(kLeft, kTop);
  resize(kOuterWidth - 2 * kFrameBorder, kOuterHeight - 2 * kFrameBorder - kCaptionHeight);
  connectButtons();
}

QWidget* TForm2::createContent() {
  auto* content = new QWidget;
  content->setFixedSize(kScrollWidth, kScrollHeight);
  platform::setBackground(*content, kAqua);
  createControls(content);
  return content;
}

void TForm2::createControls(QWidget* content) {
  Image1 = new QLabel(content);
  Image1->move(8, 0);
  Image1->resize(0, 0);

  Label1 = new QLabel(QStringLiteral("Relative Bearing"), content);
  place(Label1, 456, 472, 100, 16);
  platform::setBackground(*Label1, kAqua);
  Label2 = printLineLabel(content, QStringLiteral("Address = "));
  DBText1 = printLineLabel(content, QString());
  Label3 = printLineLabel(content, QStringLiteral("Date = "));
  DBText2 = printLineLabel(content, QString());
  Image1->lower();
}

// The buttons stand over the scrolled picture, not in it, so that scrolling never takes them
// out of reach; they keep the place they have in the window as it opens.
void TForm2::createButtons() {
  Button3 = new QPushButton(QStringLiteral("Print"), this);
  place(Button3, 232, kButtonTop, 75, 25);
  Button1 = new QPushButton(QStringLiteral("Close"), this);
  place(Button1, 352, kButtonTop, 75, 25);
  Button2 = new QPushButton(QStringLiteral("Zoom in/out"), this);
  place(Button2, 472, kButtonTop, 75, 25);
  for (QPushButton* button : {Button3, Button1, Button2}) {
    platform::growToFitText(*button);
    button->raise();
  }
}

// The address and date line reads left to right: a caption or text grown to fit its words
// pushes what follows it further right.
void TForm2::layOutPrintLine() {
  const QLabel* previous = nullptr;
  const QRect* designed = kPrintLine;
  for (QLabel* part : {Label2, DBText1, Label3, DBText2}) {
    part->setGeometry(*designed++);
    platform::growToFitText(*part);
    if (previous) platform::placeAfter(*part, *previous);
    previous = part;
  }
}

void TForm2::connectButtons() {
  platform::bindCommand(Button1, this, &TForm2::Button1Click);
  platform::bindCommand(Button2, this, &TForm2::Button2Click);
  platform::bindCommand(Button3, this, &TForm2::Button3Click);
}

void TForm2::setPicture(const QImage& picture) {
  Image1->setPixmap(QPixmap::fromImage(picture));
  Image1->resize(picture.size());
}

QImage TForm2::picture() const { return Image1->pixmap().toImage(); }

void TForm2::bindRecordTexts(ColumnText columnText) {
  columnText_ = std::move(columnText);
  refreshRecordTexts();
}

void TForm2::refreshRecordTexts() {
  DBText1->setText(columnText_ ? columnText_("Address") : QString());
  DBText2->setText(columnText_ ? columnText_("Date") : QString());
  layOutPrintLine();
}

void TForm2::Button1Click() {
  closeChartZoom(chartState());
  close();
}

void TForm2::Button2Click() {
  stepChartZoom(chartState());
  if (redraw_) redraw_();
}

void TForm2::Button3Click() {
  if (print_) print_();
}

// The window opens scrolled down to the row that stood under its buttons as designed.
void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (openedOnce_) return;
  openedOnce_ = true;
  scroll_->verticalScrollBar()->setValue(kOpeningScrollY);
}

}  // namespace kavintor::diagrams
