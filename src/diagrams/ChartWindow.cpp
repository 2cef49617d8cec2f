// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartWindow.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "diagrams/ChartZoom.h"
#include "diagrams/SunPathChart.h"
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
// The elevation ruler: as wide as the picture's own number column, a tick at each line.
constexpr int kRulerWidthPx = 30, kRulerTextLeftPx = 4, kRulerTickPx = 5;
// Where the picture's own numbers begin in the content (the picture stands 8 pixels in, its
// numbers 10 further): scrolled further, they are out of view.
constexpr int kOwnNumbersLeftPx = 18;

void place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}

// The elevation numbers beside the picture, in step with its vertical scroll: a narrow strip
// over the left edge of the view, shown once the picture's own numbers have scrolled away.
class ElevationRuler : public QWidget {
 public:
  ElevationRuler(QScrollArea& scroll, const QLabel& image,
                 const std::vector<std::pair<int, int>>& marks)
      : QWidget(scroll.viewport()), scroll_(scroll), image_(image), marks_(marks) {
    setAutoFillBackground(true);
    platform::setBackground(*this, kAqua);
    scroll.viewport()->installEventFilter(this);
  }

 protected:
  // As tall as the view it stands in.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == scroll_.viewport() && event->type() == QEvent::Resize)
      resize(width(), scroll_.viewport()->height());
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(platform::Canvas::defaultFont());
    const QWidget& content = *scroll_.widget();
    for (const auto& [row, degrees] : marks_) {
      const int y = content.y() + image_.y() + row;
      painter.drawText(QPoint(kRulerTextLeftPx, y - kGridNumberAbovePx + fontMetrics().ascent()),
                       QString::number(degrees));
      painter.drawLine(width() - kRulerTickPx, y, width(), y);
    }
  }

 private:
  const QScrollArea& scroll_;
  const QLabel& image_;
  const std::vector<std::pair<int, int>>& marks_;
};

QLabel* printLineLabel(QWidget* content, const QString& text) {
  auto* label = new QLabel(text, content);
  platform::setBackground(*label, kWhite);
  label->hide();
  return label;
}

}  // namespace

ChartWindow::ChartWindow(ChartState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
  setWindowTitle(QStringLiteral("Sun's Path and Obstruction"));
  QFont font = platform::Canvas::defaultFont();
  font.setStyleStrategy(QFont::PreferDefault);
  setFont(font);
  platform::setBackground(*this, kAqua);

  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setWidget(createContent());
  dayNote = new QLabel(this);
  dayNote->setWordWrap(true);
  dayNote->setContentsMargins(8, 4, 8, 4);
  dayNote->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_);
  layout->addWidget(dayNote);
  elevationRuler = new ElevationRuler(*scroll_, *image, elevationMarks_);
  elevationRuler->hide();
  for (QScrollBar* bar : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { showRuler(); });
  createButtons();
  // Sized once the labels are in the window and have its font.
  platform::growToFitText(*bearingLabel);
  layOutPrintLine();
  // Set once the controls are in the window: reparenting rebuilds the focus chain.
  QWidget::setTabOrder(closeButton, zoomButton);
  QWidget::setTabOrder(zoomButton, printButton);

  move(kLeft, kTop);
  resize(kOuterWidth - 2 * kFrameBorder, kOuterHeight - 2 * kFrameBorder - kCaptionHeight);
  connectButtons();
}

QWidget* ChartWindow::createContent() {
  auto* content = new QWidget;
  content->setFixedSize(kScrollWidth, kScrollHeight);
  platform::setBackground(*content, kAqua);
  createControls(content);
  return content;
}

void ChartWindow::createControls(QWidget* content) {
  image = new QLabel(content);
  image->move(8, 0);
  image->resize(0, 0);

  bearingLabel = new QLabel(QStringLiteral("Relative Bearing"), content);
  place(bearingLabel, 456, 472, 100, 16);
  platform::setBackground(*bearingLabel, kAqua);
  addressCaption = printLineLabel(content, QStringLiteral("Address = "));
  addressText = printLineLabel(content, QString());
  dateCaption = printLineLabel(content, QStringLiteral("Date = "));
  dateText = printLineLabel(content, QString());
  image->lower();
}

// The buttons stand over the scrolled picture, not in it, so that scrolling never takes them
// out of reach; they keep the place they have in the window as it opens.
void ChartWindow::createButtons() {
  printButton = new QPushButton(QStringLiteral("Print"), this);
  place(printButton, 232, kButtonTop, 75, 25);
  closeButton = new QPushButton(QStringLiteral("Close"), this);
  place(closeButton, 352, kButtonTop, 75, 25);
  zoomButton = new QPushButton(QStringLiteral("Zoom in/out"), this);
  place(zoomButton, 472, kButtonTop, 75, 25);
  for (QPushButton* button : {printButton, closeButton, zoomButton}) {
    platform::growToFitText(*button);
    button->raise();
  }
}

// The address and date line reads left to right: a caption or text grown to fit its words
// pushes what follows it further right.
void ChartWindow::layOutPrintLine() {
  const QLabel* previous = nullptr;
  const QRect* designed = kPrintLine;
  for (QLabel* part : {addressCaption, addressText, dateCaption, dateText}) {
    part->setGeometry(*designed++);
    platform::growToFitText(*part);
    if (previous) platform::placeAfter(*part, *previous);
    previous = part;
  }
}

void ChartWindow::connectButtons() {
  platform::bindCommand(closeButton, this, &ChartWindow::closeChart);
  platform::bindCommand(zoomButton, this, &ChartWindow::zoomInOut);
  platform::bindCommand(printButton, this, &ChartWindow::printChart);
}

void ChartWindow::setDrawing(const platform::Painting& painting) {
  painting_ = painting;
  showPainting();
}

void ChartWindow::setPicture(const QImage& picture) { setDrawing(platform::pictureOf(picture)); }

void ChartWindow::setElevationMarks(std::vector<std::pair<int, int>> marks) {
  elevationMarks_ = std::move(marks);
  showRuler();
}

void ChartWindow::setDayNote(const QString& note) {
  dayNote->setText(note);
  dayNote->setVisible(!note.isEmpty());
}

// The content holds the whole picture where it stands (8 pixels in), so that nothing at its
// right edge, such as the "precise sun" note, is cut off.
void ChartWindow::fitContent() {
  const QSize picture = image->pos().x() + image->width() > kScrollWidth ||
                                image->pos().y() + image->height() > kScrollHeight
                            ? QSize(image->x() + image->width(), image->y() + image->height())
                            : QSize();
  scroll_->widget()->setFixedSize(picture.expandedTo(QSize(kScrollWidth, kScrollHeight)));
}

void ChartWindow::showRuler() {
  const bool away = scroll_->horizontalScrollBar()->value() > kOwnNumbersLeftPx;
  elevationRuler->setGeometry(0, 0, kRulerWidthPx, scroll_->viewport()->height());
  elevationRuler->setVisible(away && !elevationMarks_.empty());
  elevationRuler->raise();
  elevationRuler->update();
}

// Made at the window's device pixel ratio; a window moved to a screen of another density makes
// it again.
void ChartWindow::showPainting() {
  shownRatio_ = devicePixelRatioF();
  image->setPixmap(QPixmap::fromImage(platform::paintingImage(painting_, shownRatio_)));
  image->resize(painting_.sizePx);
  fitContent();
}

bool ChartWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal && !painting_.empty() &&
      devicePixelRatioF() != shownRatio_)
    showPainting();
  return handled;
}

QImage ChartWindow::picture() const { return image->pixmap().toImage(); }

void ChartWindow::bindRecordTexts(ColumnText columnText) {
  columnText_ = std::move(columnText);
  refreshRecordTexts();
}

void ChartWindow::refreshRecordTexts() {
  addressText->setText(columnText_ ? columnText_("Address") : QString());
  dateText->setText(columnText_ ? columnText_("Date") : QString());
  layOutPrintLine();
}

void ChartWindow::closeChart() {
  closeChartZoom(state_);
  close();
}

void ChartWindow::zoomInOut() {
  stepChartZoom(state_);
  if (redraw_) redraw_();
}

void ChartWindow::printChart() {
  if (print_) print_();
}

// The window opens scrolled down to the row that stood under its buttons as designed.
void ChartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!painting_.empty() && devicePixelRatioF() != shownRatio_) showPainting();
  if (openedOnce_) return;
  openedOnce_ = true;
  if (openingPlacement_) openingPlacement_(*this);
  scroll_->verticalScrollBar()->setValue(kOpeningScrollY);
}

}  // namespace kavintor::diagrams
