// SPDX-License-Identifier: Apache-2.0
// Files an installation puts beside the programs, found from the running program's own file:
// <prefix>/bin holds the programs, so an installation works wherever its prefix is.
#pragma once

#include <string>

namespace kavintor::platform {

// <prefix>/share/doc/kavintor/examples/Examples.db, the example site table; empty when there is
// none (a program run from its build folder).
std::string installedExampleTable();

}  // namespace kavintor::platform
