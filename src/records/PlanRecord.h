// SPDX-License-Identifier: Apache-2.0
// The shadow plan's record, for "Draw shadow diagram" and kavintor-cli plan alike: the current
// record read once, its corners refused when one is not finite (a record without "X1" passes:
// the drawing gives its notice), and the calculation the drawing runs once its outline is drawn.
#pragma once

#include <functional>

#include "platform/data/DataSet.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::records {

struct PlanRecord {
  solar::Site site;
  // The record's calculation by the model chosen (calculateCurrentRecord, which writes the two
  // angles into the record), then the wall refused when not finite; returns the calculation's
  // quantities, whose ElevationRad and AzimuthRad the shadow is drawn from.
  std::function<solar::SolarState()> calculate;
};

// `last`: where the program keeps the last calculation's quantities (the main window's solar
// state, or a command's own); the calculation starts from it and leaves its quantities in it.
// `table` and `last` must outlive the record's calculate.
PlanRecord readPlanRecord(platform::DataSet& table, solar::SunModel model, solar::SolarState& last);

}  // namespace kavintor::records
