// SPDX-License-Identifier: Apache-2.0
// Waiting in the program's window for a table that another program has locked: the window
// keeps answering, and after half a second a small modal box says what we wait for and offers
// Cancel. The application installs it as the engine's lock waiter; tests keep the engine's
// polling one, or drive this one with a timer.
#pragma once

#include <chrono>

#include "platform/paradox/TableLock.h"

namespace kavintor::platform {

class LockWaitDialog : public paradox::LockWaiter {
 public:
  static constexpr std::chrono::milliseconds kQuietWait{500};
  static constexpr std::chrono::milliseconds kPollInterval{50};

  bool wait(const std::string& table, const std::function<bool()>& attempt,
            std::chrono::milliseconds limit) override;
};

}  // namespace kavintor::platform
