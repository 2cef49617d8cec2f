// The program entry's body: start-up, the message loop with the main window shown, shutdown.
#pragma once

namespace kavintor::app {

// `kavintor [TABLE]`. Returns the message loop's exit code.
int runApplication(int argc, char** argv);

}  // namespace kavintor::app
