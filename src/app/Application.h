// SPDX-License-Identifier: Apache-2.0
// The program entry's body: start-up, the message loop with the main window shown, shutdown.
#pragma once

namespace kavintor::app {

// `kavintor [TABLE]`, or `kavintor --help` / `--version`. Returns the exit status.
int runApplication(int argc, char** argv);

}  // namespace kavintor::app
