// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/FormScaling.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kavintor::platform {
namespace {

// Rounds to the nearest pixel, halves to the even one in the default rounding mode: at factor 1.5,
// 5 becomes 8 (7.5) and 3 becomes 4 (4.5).
int scaled(int value, double factor) { return static_cast<int>(std::nearbyint(value * factor)); }

// Position and size are rounded separately, so a right edge can land a pixel off its own scaled
// value.
QRect scaled(const QRect& r, double factor) {
  return QRect(scaled(r.x(), factor), scaled(r.y(), factor), scaled(r.width(), factor),
               scaled(r.height(), factor));
}

void scaleChildren(QWidget& parent, double factor) {
  for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // A child that is a window is skipped with all it holds: its geometry is relative to the
    // screen, not to this parent.
    if (child->isWindow()) continue;
    child->setGeometry(scaled(child->geometry(), factor));
    scaleChildren(*child, factor);
  }
}

// A button needs its caption, the style's margins beside it and its frame; the style's own size
// hint would also impose a least width and a roomier height, which are no part of fitting text.
QSize textSpace(const QWidget& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  if (!button) return control.sizeHint();
  const QStyle* style = control.style();
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
  // TextShowMnemonic leaves the "&" of a shortcut out of the measured width. With margin 6 and
  // frame 2 the caption gains 16 pixels in width and 4 in height.
  return control.fontMetrics().size(Qt::TextShowMnemonic, button->text()) +
         QSize(2 * (margin + frame), 2 * frame);
}

}  // namespace

double formScaleFactor(const QWidget& form) {
  return QFontMetrics(form.font()).height() / static_cast<double>(kDesignTextHeight);
}

void scaleForm(QWidget& form) {
  const double factor = formScaleFactor(form);
  if (std::fabs(factor - 1.0) < 1e-9) return;
  // The factor comes from the font alone, not from what has been scaled already, so a second call
  // would scale again: at 1.25 a width of 400 becomes 500, then 625.
  form.resize(scaled(form.width(), factor), scaled(form.height(), factor));
  scaleChildren(form, factor);
}

void growToFitText(QWidget& control) {
  const QSize needed = textSpace(control);
  control.resize(std::max(control.width(), needed.width()),
                 std::max(control.height(), needed.height()));
}

void placeAfter(QWidget& follower, const QWidget& leader, int gap) {
  // Reads the leader's present width, so grow the leader first. A leader at 10, 80 wide, with gap
  // 5 gives 95: a follower at 90 moves to 95, one at 120 stays.
  const int earliest = leader.x() + leader.width() + gap;
  if (follower.x() < earliest) follower.move(earliest, follower.y());
}

}  // namespace kavintor::platform
