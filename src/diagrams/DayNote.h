// SPDX-License-Identifier: Apache-2.0
// The word the chart and plan windows put under their picture about the record's day: when the
// sun never comes in front of the wall, the chart has no sun path and the plan no shadow, and
// an empty picture alone would leave the user guessing.
#pragma once

#include <QString>

#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::diagrams {

inline constexpr const char* kSunNeverInFrontNote =
    "The sun does not reach the front of the wall on this day.";

// kSunNeverInFrontNote on such a day; empty otherwise.
QString dayNote(const solar::Site& record, solar::SunModel model);

}  // namespace kavintor::diagrams
