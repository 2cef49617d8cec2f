#include "platform/ui/FormScaling.h"

#include <QFontMetrics>
#include <QWidget>
#include <cmath>

namespace kavintor::platform {
namespace {

int scaled(int value, double factor) { return static_cast<int>(std::nearbyint(value * factor)); }

QRect scaled(const QRect& r, double factor) {
  return QRect(scaled(r.x(), factor), scaled(r.y(), factor), scaled(r.width(), factor),
               scaled(r.height(), factor));
}

void scaleChildren(QWidget& parent, double factor) {
  for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    child->setGeometry(scaled(child->geometry(), factor));
    scaleChildren(*child, factor);
  }
}

}  // namespace

double formScaleFactor(const QWidget& form) {
  return QFontMetrics(form.font()).height() / static_cast<double>(kDesignTextHeight);
}

void scaleForm(QWidget& form) {
  const double factor = formScaleFactor(form);
  if (std::fabs(factor - 1.0) < 1e-9) return;
  form.resize(scaled(form.width(), factor), scaled(form.height(), factor));
  scaleChildren(form, factor);
}

}  // namespace kavintor::platform
