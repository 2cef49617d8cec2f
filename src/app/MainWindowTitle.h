// SPDX-License-Identifier: Apache-2.0
// The main window's title: the open table's file name before the program's name, as desktop
// programs name the document they hold ("Examples.db - Kavintor"), with "(read-only)" after
// the file name while the table cannot be changed; the program's name alone while no table is
// open. The one place that composes it.
#pragma once

#include <QString>

#include "platform/data/DataSet.h"

namespace kavintor::app {

QString mainWindowTitle(const platform::DataSet& table);

}  // namespace kavintor::app
