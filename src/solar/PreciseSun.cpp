// SPDX-License-Identifier: Apache-2.0
#include "solar/PreciseSun.h"

#include <cmath>
#include <numbers>

#include "solar/EarthPeriodicTerms.h"
#include "solar/NutationTerms.h"

namespace kavintor::solar::precise {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kJ2000 = 2451545.0L;
constexpr long double kEarthRadius = 6378140.0L;     // metres
constexpr long double kPolarRatio = 0.99664719L;     // polar over equatorial radius
constexpr long double kSunRadius = 0.26667L;         // degrees
constexpr long double kHorizonRefraction = 0.5667L;  // degrees

long double deg(long double radians) { return radians * (180 / kPi); }

constexpr double kRadPerDeg = std::numbers::pi / 180;
constexpr double kDegPerRad = 180 / std::numbers::pi;
double cosDeg(long double degrees) { return std::cos(static_cast<double>(degrees) * kRadPerDeg); }

// sum over powers k of (sum A cos(B + C t)) t^k, in units of 1e-8.
template <std::size_t N>
long double seriesSum(const std::array<std::span<const earth::PeriodicTerm>, N>& tables,
                      long double t) {
  long double total = 0;
  long double power = 1;
  const double td = static_cast<double>(t);
  for (const auto& table : tables) {
    double sum = 0;
    for (const earth::PeriodicTerm& term : table) sum += term.a * std::cos(term.b + term.c * td);
    total += sum * power;
    power *= t;
  }
  return total / 1e8L;
}

long double cubic(long double t, long double c0, long double c1, long double c2, long double c3) {
  return ((c3 * t + c2) * t + c1) * t + c0;
}

// cos(k x) and sin(k x) for the multipliers k = -2..3 of the nutation table, from cos x and
// sin x by the addition formulas.
struct Multiples {
  double cos[6], sin[6];
  explicit Multiples(long double degrees) {
    const double x = static_cast<double>(limitDegrees(degrees)) * kRadPerDeg;
    cos[2] = 1;
    sin[2] = 0;
    cos[3] = std::cos(x);
    sin[3] = std::sin(x);
    for (int k = 2; k <= 3; ++k) {
      cos[2 + k] = cos[1 + k] * cos[3] - sin[1 + k] * sin[3];
      sin[2 + k] = sin[1 + k] * cos[3] + cos[1 + k] * sin[3];
    }
    for (int k = 1; k <= 2; ++k) {
      cos[2 - k] = cos[2 + k];
      sin[2 - k] = -sin[2 + k];
    }
  }
};

void nutation(Geocentric& g) {
  const long double t = g.jce;
  const Multiples x[5] = {
      Multiples(cubic(t, 297.85036L, 445267.111480L, -0.0019142L, 1.0L / 189474)),
      Multiples(cubic(t, 357.52772L, 35999.050340L, -0.0001603L, -1.0L / 300000)),
      Multiples(cubic(t, 134.96298L, 477198.867398L, 0.0086972L, 1.0L / 56250)),
      Multiples(cubic(t, 93.27191L, 483202.017538L, -0.0036825L, 1.0L / 327270)),
      Multiples(cubic(t, 125.04452L, -1934.136261L, 0.0020708L, 1.0L / 450000)),
  };
  const double td = static_cast<double>(t);
  double psi = 0, eps = 0;
  for (const nutation::Term& term : nutation::kTerms) {
    // cos and sin of the sum of y_j x_j, one argument added at a time.
    double c = x[0].cos[2 + term.y[0]], s = x[0].sin[2 + term.y[0]];
    for (int j = 1; j < 5; ++j) {
      const double cj = x[j].cos[2 + term.y[j]], sj = x[j].sin[2 + term.y[j]];
      const double next = c * cj - s * sj;
      s = s * cj + c * sj;
      c = next;
    }
    psi += (term.a + term.b * td) * s;
    eps += (term.c + term.d * td) * c;
  }
  g.deltaPsi = psi / 36000000.0L;
  g.deltaEpsilon = eps / 36000000.0L;
}

long double meanObliquityArcsec(long double jme) {
  static constexpr long double c[] = {84381.448L, -4680.93L, -1.55L, 1999.25L, -51.38L, -249.67L,
                                      -39.05L,    7.12L,     27.87L, 5.79L,    2.45L};
  const long double u = jme / 10;
  long double sum = 0;
  for (int i = 10; i >= 0; --i) sum = sum * u + c[i];
  return sum;
}

double limit360(double degrees) {
  const double limited = degrees - 360 * std::floor(degrees / 360);
  return limited >= 360 ? 0 : limited;
}

long double limitMinutes(long double minutes) {
  if (minutes < -20) return minutes + 1440;
  if (minutes > 20) return minutes - 1440;
  return minutes;
}

void equationOfTime(Geocentric& g) {
  const long double t = g.jme;
  const long double meanLongitude =
      limitDegrees(280.4664567L + 360007.6982779L * t + 0.03032028L * t * t + t * t * t / 49931 -
                   t * t * t * t / 15300 - t * t * t * t * t / 2000000);
  const long double e = meanLongitude - 0.0057183L - g.alpha + g.deltaPsi * cosDeg(g.epsilon);
  g.equationOfTime = limitMinutes(4 * limitDegrees(e));
}

}  // namespace

long double limitDegrees(long double degrees) {
  const long double limited = degrees - 360 * std::floor(degrees / 360);
  return limited >= 360 ? 0 : limited;  // a tiny negative angle rounds up to 360
}

long double julianDay(int year, int month, long double dayWithFraction) {
  if (year < kFirstYear || year > kLastYear)
    throw RangeError("The precise sun covers the years " + std::to_string(kFirstYear) + " to " +
                     std::to_string(kLastYear) + ".");
  if (month < 3) {
    year -= 1;
    month += 12;
  }
  const long double jd = std::trunc(365.25L * (year + 4716)) + std::trunc(30.6001L * (month + 1)) +
                         dayWithFraction - 1524.5L;
  if (jd <= 2299160) return jd;  // Julian calendar
  const int a = year / 100;
  return jd + (2 - a + a / 4);
}

long double meanSiderealTime(long double jd) {
  const long double days = jd - kJ2000;
  const long double jc = days / 36525;
  return limitDegrees(280.46061837L + 360.98564736629L * days + 0.000387933L * jc * jc -
                      jc * jc * jc / 38710000);
}

Geocentric geocentricSun(long double jd, long double deltaT) {
  Geocentric g;
  g.jd = jd;
  g.jde = jd + deltaT / 86400;
  g.jc = (jd - kJ2000) / 36525;
  g.jce = (g.jde - kJ2000) / 36525;
  g.jme = g.jce / 10;

  g.L = limitDegrees(deg(seriesSum(earth::kLongitude, g.jme)));
  g.B = deg(seriesSum(earth::kLatitude, g.jme));
  g.R = seriesSum(earth::kRadius, g.jme);
  g.theta = limitDegrees(g.L + 180);
  g.beta = -g.B;

  nutation(g);
  g.epsilon0 = meanObliquityArcsec(g.jme);
  g.epsilon = g.epsilon0 / 3600 + g.deltaEpsilon;
  g.deltaTau = -20.4898L / (3600 * g.R);
  g.lambda = g.theta + g.deltaPsi + g.deltaTau;

  g.nu0 = meanSiderealTime(jd);
  const double cosEpsilon = cosDeg(g.epsilon);
  const double sinEpsilon = std::sin(static_cast<double>(g.epsilon) * kRadPerDeg);
  g.nu = g.nu0 + g.deltaPsi * cosEpsilon;

  const double lambda = static_cast<double>(g.lambda) * kRadPerDeg;
  const double beta = static_cast<double>(g.beta) * kRadPerDeg;
  const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
  const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);
  g.alpha = limitDegrees(
      std::atan2(sinLambda * cosEpsilon - sinBeta / cosBeta * sinEpsilon, cosLambda) * kDegPerRad);
  g.delta = std::asin(sinBeta * cosEpsilon + cosBeta * sinEpsilon * sinLambda) * kDegPerRad;
  equationOfTime(g);
  return g;
}

ApparentSun apparentSun(const Geocentric& g) { return {g.nu, g.alpha, g.delta, g.R}; }

ObserverFrame::ObserverFrame(const Observer& o)
    : observer(o), longitude(static_cast<double>(o.longitude)) {
  const double phi = static_cast<double>(o.latitude) * kRadPerDeg;
  sinPhi = std::sin(phi);
  cosPhi = std::cos(phi);
  const double u = std::atan(static_cast<double>(kPolarRatio) * std::tan(phi));
  const double h = static_cast<double>(o.height / kEarthRadius);
  x = std::cos(u) + h * cosPhi;
  y = static_cast<double>(kPolarRatio) * std::sin(u) + h * sinPhi;
  refractionFactor =
      static_cast<double>(o.pressure / 1010 * 283 / (273 + o.temperature) * 1.02L / 60);
}

namespace {

// The sun moved by the parallax to the observer: its topocentric declination and hour angle as
// sines and cosines, the elevation without refraction, and the angles that only a report needs
// left to the caller. Double throughout: the day's positions come here one by one.
struct Parallax {
  double hourAngle;      // geocentric local hour angle, degrees
  double xi;             // equatorial horizontal parallax, radians
  double along, across;  // tan(delta alpha) = along / across
  double n;              // tan(delta') = n / across
  double sinDeltaP, cosDeltaP, sinHP, cosHP;
  double sinE0;
};

Parallax parallax(const ApparentSun& sun, const ObserverFrame& frame) {
  Parallax p;
  p.hourAngle = limit360(static_cast<double>(sun.nu - sun.alpha) + frame.longitude);
  p.xi = 8.794 / (3600 * static_cast<double>(sun.R)) * kRadPerDeg;
  // xi is under 0.003 degrees: its sine to 1e-20 without the call.
  const double sinXi = p.xi - p.xi * p.xi * p.xi / 6;
  const double sinH = std::sin(p.hourAngle * kRadPerDeg), cosH = std::cos(p.hourAngle * kRadPerDeg);
  const double delta = static_cast<double>(sun.delta) * kRadPerDeg;
  const double sinDelta = std::sin(delta), cosDelta = std::cos(delta);
  p.along = -frame.x * sinXi * sinH;
  p.across = cosDelta - frame.x * sinXi * cosH;
  // delta alpha = atan2(along, across): its sine and cosine without the angle. The plain root
  // serves for the lengths here: no part comes near overflow, and across is near cos(delta).
  const double q = std::sqrt(p.along * p.along + p.across * p.across);
  const double sinDA = p.along / q, cosDA = p.across / q;
  // delta' = atan2(n, across) likewise.
  p.n = (sinDelta - frame.y * sinXi) * cosDA;
  const double r = std::sqrt(p.n * p.n + p.across * p.across);
  p.sinDeltaP = p.n / r;
  p.cosDeltaP = p.across / r;
  // H' = H - delta alpha by the difference formulas.
  p.sinHP = sinH * cosDA - cosH * sinDA;
  p.cosHP = cosH * cosDA + sinH * sinDA;
  p.sinE0 = std::fmin(
      1.0, std::fmax(-1.0, frame.sinPhi * p.sinDeltaP + frame.cosPhi * p.cosDeltaP * p.cosHP));
  return p;
}

// The lift by refraction of a sun at elevation e0 (degrees, without refraction).
double refraction(double e0, const ObserverFrame& frame) {
  // Below the horizon by more than the sun's radius and the horizon's refraction, the air
  // cannot lift the sun into view; the formula is not meant for it.
  if (e0 < -static_cast<double>(kSunRadius + kHorizonRefraction)) return 0;
  return frame.refractionFactor / std::tan((e0 + 10.3 / (e0 + 5.11)) * kRadPerDeg);
}

}  // namespace

Topocentric topocentricSun(const ApparentSun& sun, const ObserverFrame& frame) {
  const Parallax p = parallax(sun, frame);
  Topocentric t;
  t.H = p.hourAngle;
  t.xi = p.xi * kDegPerRad;
  const double deltaAlpha = std::atan2(p.along, p.across);
  t.deltaAlpha = deltaAlpha * kDegPerRad;
  t.alphaPrime = sun.alpha + deltaAlpha * kDegPerRad;
  t.deltaPrime = std::atan2(p.n, p.across) * kDegPerRad;
  t.HPrime = p.hourAngle - deltaAlpha * kDegPerRad;

  const double e0 = std::asin(p.sinE0) * kDegPerRad;
  const double deltaE = refraction(e0, frame);
  t.e0 = e0;
  t.deltaE = deltaE;
  t.e = e0 + deltaE;
  t.zenith = 90 - t.e;

  // tan(delta') cos(phi) with the cosine carried along, so that a pole needs no special case.
  const double gamma = std::atan2(
      p.sinHP * p.cosDeltaP, p.cosHP * frame.sinPhi * p.cosDeltaP - p.sinDeltaP * frame.cosPhi);
  t.azimuth = limit360(gamma * kDegPerRad + 180);
  return t;
}

Direction topocentricDirection(const ApparentSun& sun, const ObserverFrame& frame) {
  const Parallax p = parallax(sun, frame);
  // The horizontal part of the unrefracted direction, of length cos(e0); the azimuth's atan2
  // above turned round by half a turn.
  const double east = -p.sinHP * p.cosDeltaP;
  const double north = p.sinDeltaP * frame.cosPhi - p.cosHP * frame.sinPhi * p.cosDeltaP;
  const double horizontal = std::sqrt(east * east + north * north);
  const double e0 = std::asin(p.sinE0) * kDegPerRad;
  // Refraction lifts the sun straight up by d, at most 0.02 radians in the densest air allowed:
  // the turn by d from its series, whose next terms are below 1e-16.
  const double d = refraction(e0, frame) * kRadPerDeg, d2 = d * d;
  const double sinD = d * (1 - d2 / 6 * (1 - d2 / 20));
  const double cosD = 1 - d2 / 2 * (1 - d2 / 12 * (1 - d2 / 30));
  // The horizontal part keeps its bearing.
  const double scale = horizontal > 0 ? (horizontal * cosD - p.sinE0 * sinD) / horizontal : 0;
  return {east * scale, north * scale, p.sinE0 * cosD + horizontal * sinD};
}

Position sunPosition(long double jd, long double deltaT, const Observer& observer) {
  Position p;
  p.geocentric = geocentricSun(jd, deltaT);
  p.topocentric = topocentricSun(apparentSun(p.geocentric), observer);
  return p;
}

}  // namespace kavintor::solar::precise
