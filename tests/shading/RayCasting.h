// SPDX-License-Identifier: Apache-2.0
// A brute-force check of the sun-hours engine: surfaces as plain triangles built straight from
// what an obstruction is, a ray cast from the point toward the sun, and the day counted second
// by second. Written apart from the engine (double precision, no projections, no crossings), so
// that the two only meet in their answers.
#pragma once

#include <cmath>
#include <vector>

#include "shading/SunDay.h"
#include "shading/SunlitDay.h"
#include "solar/Site.h"

namespace kavintor::shading::testing {

struct P3 {
  double x = 0, y = 0, z = 0;
};
inline P3 operator-(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 operator+(const P3& a, const P3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline P3 operator*(double k, const P3& a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dotOf(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline P3 crossOf(const P3& a, const P3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Triangle {
  P3 a, b, c;
};

// The distance along the ray from `from` in direction `dir` (unit) at which it passes through
// the triangle, or a negative number when it does not (Moeller and Trumbore's test).
inline double rayDistance(const Triangle& t, const P3& from, const P3& dir) {
  const P3 e1 = t.b - t.a, e2 = t.c - t.a;
  const P3 p = crossOf(dir, e2);
  const double det = dotOf(e1, p);
  if (det == 0) return -1;
  const P3 q = from - t.a;
  const double u = dotOf(q, p) / det;
  if (u < 0 || u > 1) return -1;
  const P3 r = crossOf(q, e1);
  const double v = dotOf(dir, r) / det;
  if (v < 0 || u + v > 1) return -1;
  return dotOf(e2, r) / det;
}

// A quadrilateral a, b, c, d in order (planar and convex) as two triangles.
inline void addQuad(std::vector<Triangle>& out, const P3& a, const P3& b, const P3& c,
                    const P3& d) {
  out.push_back({a, b, c});
  out.push_back({a, c, d});
}

// The surface hanging from each edge of a polyline straight down to height `floor`.
inline std::vector<Triangle> curtainOf(const std::vector<P3>& corners, double floor) {
  std::vector<Triangle> out;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const P3 a = corners[i], b = corners[i + 1];
    addQuad(out, a, b, {b.x, b.y, floor}, {a.x, a.y, floor});
  }
  return out;
}

// The triangles fanned from the first corner over the closed polygon.
inline std::vector<Triangle> fanOf(const std::vector<P3>& corners) {
  std::vector<Triangle> out;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i)
    out.push_back({corners[0], corners[i], corners[i + 1]});
  return out;
}

// The wall bearing turned by the variation, degrees: exactly "E" adds it, exactly "W" takes it.
inline double trueWallDegrees(const solar::WallFacing& wall) {
  if (wall.variationSide == "E") return wall.bearing + wall.magVariation;
  if (wall.variationSide == "W") return wall.bearing - wall.magVariation;
  return wall.bearing;
}

// A direction (east, north, up) in the record's frame: x along the true bearing `wallDeg`, y a
// quarter turn clockwise of it, z up.
inline P3 inRecordFrame(const Vector3& s, double wallDeg) {
  const double w = wallDeg * M_PI / 180;
  const double e = static_cast<double>(s.x), n = static_cast<double>(s.y);
  return {e * std::sin(w) + n * std::cos(w), e * std::cos(w) - n * std::sin(w),
          static_cast<double>(s.z)};
}

// The record's corners that form its outline: those before the first whose X is not above 0.
inline std::vector<P3> recordOutline(const solar::Site& site) {
  std::vector<P3> corners;
  for (const solar::Corner& c : site.corners) {
    if (!(c.x > 0)) break;
    corners.push_back({c.x, c.y, c.z});
  }
  return corners;
}

// The record's outline seen from its observer: below it is a curtain hanging from it far below
// the horizon; a closed outline hides where a ray passes through an odd number of the triangles
// fanned over it.
struct OutlineAtObserver {
  explicit OutlineAtObserver(const solar::Site& site) {
    const std::vector<P3> outline = recordOutline(site);
    curtain = curtainOf(outline, -1000);
    fan = fanOf(outline);
  }

  bool hides(const P3& s, bool closed) const {
    int hits = 0;
    for (const Triangle& t : closed ? fan : curtain)
      if (rayDistance(t, {}, s) > 0) ++hits;
    return closed ? hits % 2 == 1 : hits > 0;
  }

  std::vector<Triangle> curtain, fan;
};

// The seconds of the day (judged at their middles) for which `lit` holds, as runs.
template <typename Lit>
std::vector<Interval> countedRuns(const Lit& lit) {
  std::vector<Interval> runs;
  for (int s = 0; s < 86400; ++s) {
    if (!lit(s)) continue;
    if (!runs.empty() && runs.back().end == s)
      runs.back().end = s + 1;
    else
      runs.push_back({static_cast<long double>(s), static_cast<long double>(s + 1)});
  }
  return runs;
}

}  // namespace kavintor::shading::testing
