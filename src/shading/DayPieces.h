// SPDX-License-Identifier: Apache-2.0
// The day cut at its moments of change: between two such moments nothing changes, so one look
// at the middle of each piece decides it.
#pragma once

#include <functional>
#include <vector>

#include "shading/SunlitDay.h"

namespace kavintor::shading {

// The pieces of the day between `times` (any order; those outside the day are dropped) where
// `holds` is true at their middle, joined where they meet. With `within`, only the pieces that
// overlap those intervals are looked at; the others count as not holding.
std::vector<Interval> piecesWhere(std::vector<long double> times,
                                  const std::function<bool(long double)>& holds,
                                  const std::vector<Interval>* within = nullptr);

// Adds [start, end] to the end of `intervals`, joining it to the last when they meet.
void extendIntervals(std::vector<Interval>& intervals, long double start, long double end);

}  // namespace kavintor::shading
