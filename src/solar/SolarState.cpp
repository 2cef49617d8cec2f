// SPDX-License-Identifier: Apache-2.0
#include "solar/SolarState.h"

namespace kavintor::solar {

SolarState& solarState() {
  static SolarState state;
  return state;
}

}  // namespace kavintor::solar
