// SPDX-License-Identifier: Apache-2.0
// A database session: the engine's connection that tables run in. Ours has nothing to connect,
// so it keeps only its name and whether it is active.
#pragma once

#include <string>

namespace kavintor::platform {

struct Session {
  std::string sessionName;
  bool active = false;
};

}  // namespace kavintor::platform
