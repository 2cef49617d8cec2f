// SPDX-License-Identifier: Apache-2.0
// How a rule counts one day's sun at a point or in a room: the sun as the rule's trees see it,
// clipped to the window, short stretches dropped, then summed or its longest stretches summed.
#pragma once

#include <vector>

#include "assess/Rule.h"
#include "assess/RuleDays.h"
#include "shading/PointSun.h"

namespace kavintor::assess {

// A stretch of sun worth `weight` of its length: 1 clear, a crown's transmission filtered.
struct SunPiece {
  long double start = 0, end = 0;
  long double weight = 1;
};

// The point's day as the rule's trees see it: the clear sun, and the filtered sun at full worth
// (open), at the crowns' transmission (transmission) or not at all (opaque). In time order.
std::vector<SunPiece> sunPieces(const shading::PointDay& day, TreeMode trees);

// A room's sun from its points': sun whenever any point has it, counted once, clear where any
// point has clear sun and elsewhere at the largest weight among them.
std::vector<SunPiece> unionOfPieces(const std::vector<std::vector<SunPiece>>& points);

// An unbroken stretch of counted sun in the window: when, and its worth in seconds.
struct Stretch {
  long double start = 0, end = 0;
  long double seconds = 0;
};

struct DayCount {
  long double seconds = 0;         // what the rule counts
  std::vector<Stretch> stretches;  // those counted, in time order
};

// Clip to the window, join touching pieces into stretches, drop those shorter than the rule's
// minStretchMinutes, then sum the worth of them all or of the rule's `longest` N (longest in
// time).
DayCount countDay(const std::vector<SunPiece>& pieces, const ClockWindow& window, const Rule& rule);

}  // namespace kavintor::assess
