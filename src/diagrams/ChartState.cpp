// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartState.h"

namespace kavintor::diagrams {

// Holds one state, built on first use; a reset overwrites it in place, so references stay valid.
ChartState& chartState() {
  static ChartState state;
  return state;
}

void resetChartState() { chartState() = ChartState{}; }

}  // namespace kavintor::diagrams
