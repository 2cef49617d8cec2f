// SPDX-License-Identifier: Apache-2.0
// Planted on purpose: the site table's layer reaching up for a drawing's header. The layers test
// builds this against records alone and expects the compiler not to find the header.
#include "diagrams/ChartState.h"
#include "records/SiteReading.h"

int upwardIncludeCompiled() { return 0; }
