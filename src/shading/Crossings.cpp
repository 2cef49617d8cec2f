// SPDX-License-Identifier: Apache-2.0
#include "shading/Crossings.h"

#include <cmath>
#include <optional>

namespace kavintor::shading {
namespace {

long double dayTime(const DailyCircle& circle, long double h) {
  long double t = std::fmod((h - circle.angleAtMidnight) / circle.radiansPerSecond, kSecondsPerDay);
  if (t < 0) t += kSecondsPerDay;
  return t;
}

// Secant steps on f(t) = normal·direction(t) - offset, the first slope taken from the guide
// circle: one look at the real direction per step, each step far better than the last. Done
// within a millisecond, some seventy times finer than the precise model's own 0.0003 degrees:
// the moment last looked at is kept, with the direction seen there.
Crossing refine(const WallFrameDay& day, const Vector3& normal, long double offset, long double t) {
  constexpr int kSteps = 8;
  constexpr long double kDone = 1e-3L, kHalfStep = 0.5L;
  const auto f = [&](const Vector3& s) { return dot(normal, s) - offset; };
  const DailyCircle& circle = day.circle();
  // Only a first slope, which the secant steps replace: double sines will do, at a fraction of
  // the long double ones' cost.
  const double h = static_cast<double>(circle.angleAt(t));
  long double slope = circle.radiansPerSecond * (std::cos(h) * dot(normal, circle.sinTerm) -
                                                 std::sin(h) * dot(normal, circle.cosTerm));
  if (slope == 0) slope = f(day.direction(t + kHalfStep)) - f(day.direction(t - kHalfStep));
  Vector3 s = day.direction(t);
  long double ft = f(s);
  // The last moment looked at on the other side of the plane, if any.
  std::optional<long double> other;
  for (int i = 0; i < kSteps && slope != 0; ++i) {
    const long double step = ft / slope;
    if (std::fabs(step) < kDone) return {t, s};
    const long double next = t - step;
    const Vector3 sNext = day.direction(next);
    const long double fNext = f(sNext);
    if ((fNext > 0) != (ft > 0)) other = t;
    slope = (fNext - ft) / (next - t);
    t = next;
    s = sNext;
    ft = fNext;
  }
  // The steps did not settle: the path jumps across the plane, as the apparent sun does where
  // air dense enough lifts it from below the horizon into view at once. Halve the span between
  // the two sides down to the millisecond.
  while (other && std::fabs(*other - t) >= kDone) {
    const long double middle = (t + *other) / 2;
    const Vector3 sMiddle = day.direction(middle);
    const long double fMiddle = f(sMiddle);
    if ((fMiddle > 0) == (ft > 0)) {
      t = middle;
      s = sMiddle;
      ft = fMiddle;
    } else {
      other = middle;
    }
  }
  return {t, s};
}

// Where the circle crosses: a cos h + b sin h + c = 0, as r cos(h - phi) = -c. Two moments or
// none, kept off the heap: a day asks this some thirty times.
struct CircleCrossings {
  int count = 0;
  long double times[2] = {};
};

CircleCrossings circleCrossings(const DailyCircle& circle, const Vector3& normal,
                                long double offset) {
  const long double a = dot(normal, circle.cosTerm), b = dot(normal, circle.sinTerm);
  const long double c = dot(normal, circle.constant) - offset;
  const long double r = std::hypot(a, b);
  if (!(r > 0) || std::fabs(c) > r) return {};
  const long double phi = std::atan2(b, a), spread = std::acos(-c / r);
  return {2, {dayTime(circle, phi - spread), dayTime(circle, phi + spread)}};
}

}  // namespace

bool spansDirection(const Vector3& a, const Vector3& b, const Vector3& s) {
  const Vector3 normal = cross(a, b);
  const long double scale = std::sqrt(dot(normal, normal) * dot(s, s));
  const long double fromA = dot(cross(a, s), normal) / (scale * std::sqrt(dot(a, a)));
  const long double toB = dot(cross(s, b), normal) / (scale * std::sqrt(dot(b, b)));
  return fromA >= -kSpanSlack && toB >= -kSpanSlack;
}

WallFrameDay::WallFrameDay(const SunDay& day, float wallBearingRad)
    : day_(day),
      sinW_(std::sin(static_cast<long double>(wallBearingRad))),
      cosW_(std::cos(static_cast<long double>(wallBearingRad))) {
  circle_ = day.circle();
  circle_.cosTerm = rotate(circle_.cosTerm);
  circle_.sinTerm = rotate(circle_.sinTerm);
  circle_.constant = rotate(circle_.constant);
}

Vector3 WallFrameDay::rotate(const Vector3& s) const {
  return {s.x * sinW_ + s.y * cosW_, s.x * cosW_ - s.y * sinW_, s.z};
}

Vector3 WallFrameDay::direction(long double seconds) const {
  return exact() ? circle_.at(seconds) : rotate(day_.direction(seconds));
}

std::vector<long double> crossingTimes(const WallFrameDay& day, const Vector3& normal,
                                       long double offset) {
  const CircleCrossings on = circleCrossings(day.circle(), normal, offset);
  std::vector<long double> times(on.times, on.times + on.count);
  if (!day.exact())
    for (long double& t : times) t = refine(day, normal, offset, t).time;
  return times;
}

std::vector<Crossing> crossings(const WallFrameDay& day, const Vector3& normal,
                                long double offset) {
  const CircleCrossings on = circleCrossings(day.circle(), normal, offset);
  std::vector<Crossing> found;
  found.reserve(on.count);
  for (int k = 0; k < on.count; ++k) {
    const long double t = on.times[k];
    found.push_back(day.exact() ? Crossing{t, day.direction(t)} : refine(day, normal, offset, t));
  }
  return found;
}

}  // namespace kavintor::shading
