// SPDX-License-Identifier: Apache-2.0
#include "shading/Crossings.h"

#include <cmath>

namespace kavintor::shading {
namespace {

long double dayTime(const DailyCircle& circle, long double h) {
  long double t = std::fmod((h - circle.angleAtMidnight) / circle.radiansPerSecond, kSecondsPerDay);
  if (t < 0) t += kSecondsPerDay;
  return t;
}

// Secant steps on f(t) = normal·direction(t) - offset, the first slope taken from the guide
// circle: one look at the real direction per step, each step far better than the last.
long double refine(const WallFrameDay& day, const Vector3& normal, long double offset,
                   long double t) {
  constexpr int kSteps = 8;
  constexpr long double kDone = 1e-6L, kHalfStep = 0.5L;
  const auto f = [&](long double at) { return dot(normal, day.direction(at)) - offset; };
  const DailyCircle& circle = day.circle();
  // Only a first slope, which the secant steps replace: double sines will do, at a fraction of
  // the long double ones' cost.
  const double h = static_cast<double>(circle.angleAt(t));
  long double slope = circle.radiansPerSecond * (std::cos(h) * dot(normal, circle.sinTerm) -
                                                 std::sin(h) * dot(normal, circle.cosTerm));
  if (slope == 0) slope = f(t + kHalfStep) - f(t - kHalfStep);
  long double ft = f(t);
  for (int i = 0; i < kSteps && slope != 0; ++i) {
    const long double step = ft / slope;
    const long double next = t - step;
    if (std::fabs(step) < kDone) return next;
    const long double fNext = f(next);
    slope = (fNext - ft) / (next - t);
    t = next;
    ft = fNext;
  }
  return t;
}

}  // namespace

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
  const DailyCircle& circle = day.circle();
  const long double a = dot(normal, circle.cosTerm), b = dot(normal, circle.sinTerm);
  const long double c = dot(normal, circle.constant) - offset;
  const long double r = std::hypot(a, b);
  if (!(r > 0) || std::fabs(c) > r) return {};
  // a cos h + b sin h = r cos(h - phi)
  const long double phi = std::atan2(b, a), spread = std::acos(-c / r);
  std::vector<long double> times{dayTime(circle, phi - spread), dayTime(circle, phi + spread)};
  if (!day.exact())
    for (long double& t : times) t = refine(day, normal, offset, t);
  return times;
}

}  // namespace kavintor::shading
