// SPDX-License-Identifier: Apache-2.0
// The control for UpwardInclude.cpp: the site table's layer reaching down for the sun's and the
// data set's headers builds.
#include "platform/data/DataSet.h"
#include "records/SiteReading.h"
#include "solar/Site.h"

int downwardIncludeCompiled() { return 0; }
