// SPDX-License-Identifier: Apache-2.0
#include "assess/RuleDays.h"

#include <algorithm>
#include <optional>

#include "solar/Calendar.h"

namespace kavintor::assess {
namespace {

// Settles when a rule looks: its dates become sorted day numbers, and its window becomes seconds
// of the record's clock. ruleDays needs only the year and the hemisphere, while clockWindow needs
// the sun of one day, since a solar window hangs on that day's transit. The parsers accept 29
// February for any year, so a year without it falls back to the 28th here.
int dayOf(int year, int month, int day) {
  if (!solar::isValidDate(year, month, day)) day = 28;  // 29 February outside a leap year
  return static_cast<int>(solar::encodeDate(year, month, day));
}

int dateDay(const RuleDate& d, int year, bool southern) {
  switch (d.kind) {
    // The hemispheres swap June and December; the day is taken as the 21st in every year.
    case RuleDate::Kind::WinterSolstice: return dayOf(year, southern ? 6 : 12, 21);
    case RuleDate::Kind::SummerSolstice: return dayOf(year, southern ? 12 : 6, 21);
    case RuleDate::Kind::FullDate: return dayOf(d.year, d.month, d.day);
    case RuleDate::Kind::MonthDay: break;
  }
  return dayOf(year, d.month, d.day);
}

// The moment in [a, b] at which `east` turns from positive to not, halving to a millisecond.
template <typename East>
long double turning(long double a, long double b, const East& east) {
  // Needs `east` positive at a and not positive at b. Each halving keeps that true, so the turn
  // stays enclosed; a step of 900 seconds takes 20 halvings.
  while (b - a > 1e-3L) {
    const long double m = (a + b) / 2;
    (east(m) > 0 ? a : b) = m;
  }
  return (a + b) / 2;
}

}  // namespace

std::vector<int> ruleDays(const Rule& rule, int year, bool southern) {
  std::vector<int> days;
  if (rule.everyDay) {
    const DayRange& r = *rule.everyDay;
    const int first = dayOf(year, r.fromMonth, r.fromDay);
    int last = dayOf(year, r.toMonth, r.toDay);
    // A range from 11-01 to 02-28 ends before it starts within one year, so its end moves to the
    // next: 120 days, both ends included.
    if (last < first) last = dayOf(year + 1, r.toMonth, r.toDay);
    for (int n = first; n <= last; ++n) days.push_back(n);
    return days;
  }
  for (const RuleDate& d : rule.dates) days.push_back(dateDay(d, year, southern));
  // unique drops only neighbours, so the sort must come first. In the north "12-21" and "winter
  // solstice" are one day and count once.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

long double sunTransit(const shading::SunDay& sun) {
  // On the day's circle: the east-to-west turn where the sun stands highest, found from quarter
  // hours and halved; then, for a model whose path only nearly follows the circle, on the path.
  const shading::DailyCircle& circle = sun.circle();
  const auto circleEast = [&](long double t) { return circle.at(t).x; };
  constexpr long double kStep = 900;
  std::optional<long double> best;
  long double bestHeight = -2;
  for (long double t = 0; t < shading::kSecondsPerDay; t += kStep) {
    // Strict on the left and not on the right, so a turn that falls exactly on a step's edge is
    // found in one step only.
    if (!(circleEast(t) > 0 && circleEast(t + kStep) <= 0)) continue;
    const long double at = turning(t, t + kStep, circleEast);
    const long double height = circle.at(at).z;
    if (height > bestHeight) best = at, bestHeight = height;
  }
  if (!best) return shading::kSecondsPerDay / 2;
  if (sun.exact()) return *best;
  const auto east = [&](long double t) { return sun.direction(t).x; };
  constexpr long double kReach = 600;
  const long double a = *best - kReach, b = *best + kReach;
  // turning needs this change of sign. When the path does not turn within ten minutes of the
  // circle's transit, the circle's moment stands.
  if (east(a) > 0 && east(b) <= 0) return turning(a, b, east);
  return *best;
}

ClockWindow clockWindow(const Rule& rule, const shading::SunDay& sun, bool daylightSaving) {
  switch (rule.time) {
    case TimeBase::Clock: return {rule.fromSeconds, rule.toSeconds};
    case TimeBase::Standard: {
      const long double shift = daylightSaving ? 3600 : 0;
      return {rule.fromSeconds + shift, rule.toSeconds + shift};
    }
    case TimeBase::Solar: break;
  }
  // A transit at 12:20 gives a shift of 1200 seconds, so 09:00 solar is 09:20 on the clock. The
  // shifted window is not cut to the day and may start before 0 or end after 24:00.
  const long double shift = sunTransit(sun) - shading::kSecondsPerDay / 2;
  return {rule.fromSeconds + shift, rule.toSeconds + shift};
}

}  // namespace kavintor::assess
