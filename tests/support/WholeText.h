// SPDX-License-Identifier: Apache-2.0
// Whether a control shows the whole of its text in its own font: a label's text fits inside its
// box, a button's caption fits between the style's margins.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>

namespace kavintor::testing_support {

inline ::testing::AssertionResult showsWholeText(const QWidget* control) {
  QString text;
  int room = 0;
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    text = label->text();
    room = label->contentsRect().width();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    text = button->text();
    room = button->width() -
           2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
  } else {
    return ::testing::AssertionFailure() << "not a label or a button";
  }
  const int needed = control->fontMetrics().horizontalAdvance(text);
  if (needed <= room) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << '"' << text.toStdString() << "\" needs " << needed << " pixels, has " << room;
}

}  // namespace kavintor::testing_support
