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

long double rad(long double degrees) {
  return degrees * (kPi / 180);
}
long double deg(long double radians) {
  return radians * (180 / kPi);
}

// sum over powers k of (sum A cos(B + C t)) t^k, in units of 1e-8.
template <std::size_t N>
long double seriesSum(const std::array<std::span<const earth::PeriodicTerm>, N>& tables,
                      long double t) {
  long double total = 0;
  long double power = 1;
  for (const auto& table : tables) {
    // The terms are given to seven digits at best; double holds their sum with room to spare.
    double sum = 0;
    for (const earth::PeriodicTerm& term : table)
      sum += term.a * std::cos(term.b + term.c * static_cast<double>(t));
    total += sum * power;
    power *= t;
  }
  return total / 1e8L;
}

long double cubic(long double t, long double c0, long double c1, long double c2, long double c3) {
  return ((c3 * t + c2) * t + c1) * t + c0;
}

void nutation(Geocentric& g) {
  const long double t = g.jce;
  const long double x[5] = {
      cubic(t, 297.85036L, 445267.111480L, -0.0019142L, 1.0L / 189474),
      cubic(t, 357.52772L, 35999.050340L, -0.0001603L, -1.0L / 300000),
      cubic(t, 134.96298L, 477198.867398L, 0.0086972L, 1.0L / 56250),
      cubic(t, 93.27191L, 483202.017538L, -0.0036825L, 1.0L / 327270),
      cubic(t, 125.04452L, -1934.136261L, 0.0020708L, 1.0L / 450000),
  };
  double psi = 0, eps = 0;
  for (const nutation::Term& term : nutation::kTerms) {
    long double argument = 0;
    for (int j = 0; j < 5; ++j) argument += x[j] * term.y[j];
    const double a = static_cast<double>(rad(argument));
    psi += (term.a + term.b * static_cast<double>(t)) * std::sin(a);
    eps += (term.c + term.d * static_cast<double>(t)) * std::cos(a);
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
  const long double e =
      meanLongitude - 0.0057183L - g.alpha + g.deltaPsi * std::cos(rad(g.epsilon));
  g.equationOfTime = limitMinutes(4 * limitDegrees(e));
}

}  // namespace

long double limitDegrees(long double degrees) {
  long double limited = std::fmod(degrees, 360.0L);
  if (limited < 0) limited += 360;
  return limited;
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
  g.nu = g.nu0 + g.deltaPsi * std::cos(rad(g.epsilon));

  const long double lambda = rad(g.lambda), epsilon = rad(g.epsilon), beta = rad(g.beta);
  g.alpha = limitDegrees(
      deg(std::atan2(std::sin(lambda) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon),
                     std::cos(lambda))));
  g.delta = deg(std::asin(std::sin(beta) * std::cos(epsilon) +
                          std::cos(beta) * std::sin(epsilon) * std::sin(lambda)));
  equationOfTime(g);
  return g;
}

ApparentSun apparentSun(const Geocentric& g) {
  return {g.nu, g.alpha, g.delta, g.R};
}

Topocentric topocentricSun(const ApparentSun& sun, const Observer& observer) {
  Topocentric t;
  const long double phi = rad(observer.latitude);
  t.H = limitDegrees(sun.nu + observer.longitude - sun.alpha);
  t.xi = 8.794L / (3600 * sun.R);

  const long double u = std::atan(kPolarRatio * std::tan(phi));
  const long double x = std::cos(u) + observer.height / kEarthRadius * std::cos(phi);
  const long double y = kPolarRatio * std::sin(u) + observer.height / kEarthRadius * std::sin(phi);
  const long double sinXi = std::sin(rad(t.xi));
  const long double h = rad(t.H), delta = rad(sun.delta);
  const long double denominator = std::cos(delta) - x * sinXi * std::cos(h);
  const long double deltaAlpha = std::atan2(-x * sinXi * std::sin(h), denominator);
  t.deltaAlpha = deg(deltaAlpha);
  t.alphaPrime = sun.alpha + t.deltaAlpha;
  const long double deltaPrime =
      std::atan2((std::sin(delta) - y * sinXi) * std::cos(deltaAlpha), denominator);
  t.deltaPrime = deg(deltaPrime);
  t.HPrime = t.H - t.deltaAlpha;

  const long double hPrime = rad(t.HPrime);
  const long double sinE0 = std::sin(phi) * std::sin(deltaPrime) +
                            std::cos(phi) * std::cos(deltaPrime) * std::cos(hPrime);
  t.e0 = deg(std::asin(std::fmin(1.0L, std::fmax(-1.0L, sinE0))));
  // Below the horizon by more than the sun's radius and the horizon's refraction, the air
  // cannot lift the sun into view; the formula is not meant for it.
  if (t.e0 >= -(kSunRadius + kHorizonRefraction))
    t.deltaE = observer.pressure / 1010 * 283 / (273 + observer.temperature) * 1.02L /
               (60 * std::tan(rad(t.e0 + 10.3L / (t.e0 + 5.11L))));
  t.e = t.e0 + t.deltaE;
  t.zenith = 90 - t.e;

  const long double gamma = std::atan2(
      std::sin(hPrime), std::cos(hPrime) * std::sin(phi) - std::tan(deltaPrime) * std::cos(phi));
  t.azimuth = limitDegrees(deg(gamma) + 180);
  return t;
}

Position sunPosition(long double jd, long double deltaT, const Observer& observer) {
  Position p;
  p.geocentric = geocentricSun(jd, deltaT);
  p.topocentric = topocentricSun(apparentSun(p.geocentric), observer);
  return p;
}

}  // namespace kavintor::solar::precise
