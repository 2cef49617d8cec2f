// SPDX-License-Identifier: Apache-2.0
// The plan window's layout and its Move Left/Right and Close commands.
#include "diagrams/PlanWindow.h"

#include <QEvent>
#include <QFont>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "diagrams/PlanGeometry.h"
#include "diagrams/PlanPrint.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/FormScaling.h"
#include "platform/ui/WidgetBackground.h"

namespace kavintor::diagrams {
namespace {

// The window as designed at 120 pixels per inch: position, client area above the scroll bar,
// and the window font (13 pixels high there, that is 8 points).
constexpr QPoint kWindowPosition(61, 98);
constexpr QSize kDesignClientSize(607, 375);
constexpr int kFontPointSize = 8;
constexpr const char* kFontFamily = "DejaVu Sans";
// Room kept below the lowest button when the window is too short for it and scrolls, pixels.
constexpr int kControlsMarginPx = 8;

// Where the record's columns are shown.
constexpr std::string_view kAddressColumn = "Address";
constexpr std::string_view kDateColumn = "Date";
constexpr std::string_view kTimeColumn = "Time";

void setText(QLabel* text, const QString& value) {
  text->setText(value);
  text->adjustSize();  // sized to its text
}

}  // namespace

PlanWindow::PlanWindow(PlanState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
  setWindowTitle(QStringLiteral("Plan View of Shadow"));
  QFont windowFont(QString::fromLatin1(kFontFamily));
  windowFont.setPointSize(kFontPointSize);
  setFont(windowFont);

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Content: the wider of the picture and the client, the taller of the controls and the client.
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(createContent());
  dayNote = new QLabel(this);
  dayNote->setWordWrap(true);
  dayNote->setContentsMargins(8, 4, 8, 4);
  dayNote->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scrollArea_);
  layout->addWidget(dayNote);

  move(kWindowPosition);
  const int scrollBarHeight = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  resize(kDesignClientSize.width(), kDesignClientSize.height() + scrollBarHeight);
  platform::scaleForm(*this);
  // Labels, buttons and record texts size themselves to their text at the screen's font; a
  // record text starts a blank after its label, which our wider font can make longer.
  for (QLabel* label : {addressCaption, dateCaption, timeCaption}) label->adjustSize();
  for (QPushButton* button : {moveButton, printButton, closeButton})
    platform::growToFitText(*button);
  const int blank = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  platform::placeAfter(*addressText, *addressCaption, blank);
  platform::placeAfter(*dateText, *dateCaption, blank);
  platform::placeAfter(*timeText, *timeCaption, blank);
  refreshRecordTexts();
  content()->setMinimumHeight(closeButton->geometry().bottom() + kControlsMarginPx);
  scrollArea_->viewport()->installEventFilter(this);
}

// The picture lies beneath every other control: it is created first, so the others stack above.
QWidget* PlanWindow::createContent() {
  auto* content = new QWidget;
  content->setMinimumWidth(kPlanImageWidthPx);
  image = new QLabel(content);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image);

  moveButton = createButton(content, QStringLiteral("Move Left/Right"), {480, 16, 105, 25});
  printButton = createButton(content, QStringLiteral("Print"), {512, 56, 49, 25});
  closeButton = createButton(content, QStringLiteral("Close"), {512, 328, 49, 25});
  addressCaption = createLabel(content, QStringLiteral("Address:"), {400, 104, 54, 16});
  dateCaption = createLabel(content, QStringLiteral("Date:"), {400, 136, 32, 16});
  timeCaption = createLabel(content, QStringLiteral("Time:"), {400, 168, 34, 16});
  addressText = createLabel(content, QString(), {456, 104, 52, 16});
  dateText = createLabel(content, QString(), {432, 136, 52, 16});
  timeText = createLabel(content, QString(), {440, 168, 52, 16});
  setTabOrder(moveButton, printButton);
  setTabOrder(printButton, closeButton);
  platform::bindCommand(moveButton, this, &PlanWindow::moveLeftRight);
  platform::bindCommand(printButton, this, &PlanWindow::printPlan);
  platform::bindCommand(closeButton, this, &PlanWindow::closePlan);
  return content;
}

QLabel* PlanWindow::createLabel(QWidget* parent, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  platform::setBackground(*label, Qt::white);
  return label;
}

QPushButton* PlanWindow::createButton(QWidget* parent, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(geometry);
  return button;
}

// A window not yet shown has not laid out its scroll area, so its client area is worked out
// from its size the way the scroll area will lay it out: a scroll bar takes its share off
// whenever the client is narrower than the picture or shorter than the controls.
QSize PlanWindow::clientSize() const {
  if (isVisible()) return scrollArea_->viewport()->size();
  QSize inner = contentsRect().size();
  if (dayNote->isVisibleTo(this)) inner.rheight() -= dayNote->heightForWidth(inner.width());
  const QSize least = scrollArea_->widget()->minimumSize();
  const int barHeight = scrollArea_->horizontalScrollBar()->sizeHint().height();
  const int barWidth = scrollArea_->verticalScrollBar()->sizeHint().width();
  bool across = inner.width() < least.width();
  const bool down = inner.height() - (across ? barHeight : 0) < least.height();
  if (down) across = inner.width() - barWidth < least.width();
  return {inner.width() - (down ? barWidth : 0), inner.height() - (across ? barHeight : 0)};
}

void PlanWindow::showPlan(const platform::Painting& plan, PlanForSize forSize) {
  show();
  raise();
  activateWindow();
  painting_ = plan;
  forSize_ = std::move(forSize);
  drawnFor_ = clientSize();
  showPainting();
}

void PlanWindow::setDayNote(const QString& note) {
  dayNote->setText(note);
  dayNote->setVisible(!note.isEmpty());
  layout()->activate();  // the client area takes its new height now
}

void PlanWindow::showPlan(const QImage& picture) { showPlan(platform::pictureOf(picture)); }

void PlanWindow::showPainting() {
  shownRatio_ = devicePixelRatioF();
  image->setPixmap(QPixmap::fromImage(platform::paintingImage(painting_, shownRatio_)));
  content()->setMinimumWidth(std::max(kPlanImageWidthPx, painting_.sizePx.width()));
}

// The client area changed (the window was sized, or a scroll bar came or went): the plan is
// drawn again for it. A size the plan cannot be drawn at keeps the last picture.
void PlanWindow::fitClient() {
  const QSize client = clientSize();
  if (!forSize_ || !isVisible() || client == drawnFor_ || client.isEmpty()) return;
  drawnFor_ = client;
  try {
    painting_ = forSize_(client);
  } catch (const std::exception&) {
    return;
  }
  showPainting();
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize) fitClient();
  return QWidget::eventFilter(watched, event);
}

void PlanWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!painting_.empty() && devicePixelRatioF() != shownRatio_) showPainting();
}

void PlanWindow::bindRecordTexts(ColumnText columnText) {
  columnText_ = std::move(columnText);
  refreshRecordTexts();
}

void PlanWindow::refreshRecordTexts() {
  const auto text = [&](std::string_view column) {
    return columnText_ ? columnText_(column) : QString();
  };
  setText(addressText, text(kAddressColumn));
  setText(dateText, text(kDateColumn));
  setText(timeText, text(kTimeColumn));
}

void PlanWindow::moveLeftRight() {
  movePlanSideways(state_);
  if (redraw_) redraw_();
}

void PlanWindow::printPlan() { printPlanWindow(*this); }

void PlanWindow::closePlan() {
  forgetPlanShift(state_);
  close();
}

}  // namespace kavintor::diagrams
