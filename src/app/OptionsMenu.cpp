// SPDX-License-Identifier: Apache-2.0
#include "app/OptionsMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/SunModelSetting.h"
#include "platform/ui/HelpContext.h"

namespace kavintor::app {

// Builds the menu around a setting kept elsewhere: the check mark is read from the saved model
// once, here, and each later toggle writes the model back through saveSunModel.
QMenu* addOptionsMenu(QMenuBar& bar) {
  QMenu* options = bar.addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  QAction* precise = options->addAction(QStringLiteral("&Precise sun position"));
  precise->setObjectName(QStringLiteral("Precisesunposition1"));
  platform::setHelpContext(precise, kSunModelsHelpContext);
  precise->setCheckable(true);
  // Set before toggled is connected, so that showing the saved choice does not save it again.
  precise->setChecked(savedSunModel() == solar::SunModel::Precise);
  QObject::connect(precise, &QAction::toggled, [](bool checked) {
    saveSunModel(checked ? solar::SunModel::Precise : solar::SunModel::Classic);
  });
  return options;
}

}  // namespace kavintor::app
