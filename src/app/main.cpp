// SPDX-License-Identifier: Apache-2.0
// kavintor: the desktop program. `kavintor [TABLE]` opens TABLE at start as File, Open would.
#include "app/Application.h"

int main(int argc, char** argv) { return kavintor::app::runApplication(argc, argv); }
