// SPDX-License-Identifier: Apache-2.0
// The program's settings file: INI text at the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), Kavintor/Kavintor.conf, the file QSettings itself keeps for the organisation and
// application "Kavintor".
//
// Something there that is not a regular file (a FIFO, which would hold the program at its start
// for as long as nothing writes into it; a device; a folder) is neither read nor written: the
// program goes on with its defaults and says so once, naming the file.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace kavintor::app {

QString settingsFilePath();

// The settings, or nullptr when the file is not a regular file (after the notice, the first
// time only). A file that does not exist yet is made when a setting is saved.
std::unique_ptr<QSettings> openSettings();

}  // namespace kavintor::app
