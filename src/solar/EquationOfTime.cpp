// SPDX-License-Identifier: Apache-2.0
#include "solar/EquationOfTime.h"

#include <cstddef>

#include "solar/EquationOfTimeTable.h"

namespace kavintor::solar {

// The first range test is negated, so a NaN also gets the first point's value.
float EquationOfTime(float day) {
  const auto& points = detail::kEquationOfTimePoints;
  constexpr std::size_t kLast = points.size() - 1;
  // The segment search never qualifies outside the table: answer with the nearer end.
  if (!(day >= points.front().Day)) return points.front().Seconds;
  if (day > points[kLast].Day) return points[kLast].Seconds;

  std::size_t k = 1;
  while (k <= kLast && !(points[k - 1].Day <= day && day < points[k].Day)) ++k;
  const auto& low = points[k - 1];
  // Day 365 lies in no half-open segment, so the search ends with k one past the table; this
  // return comes before points[k] is read.
  if (day == low.Day) return low.Seconds;
  const auto& high = points[k];
  // Day 2 lies halfway from day 0 to day 4: 0.5 * (23 + 120) - 120 = -48.5 seconds.
  const long double fraction =
      (static_cast<long double>(day) - low.Day) / (static_cast<long double>(high.Day) - low.Day);
  return static_cast<float>(fraction * (static_cast<long double>(high.Seconds) - low.Seconds) +
                            low.Seconds);
}

}  // namespace kavintor::solar
