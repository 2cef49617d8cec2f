// SPDX-License-Identifier: Apache-2.0
#include "shading/HorizonProfile.h"

#include <algorithm>
#include <cmath>

#include "solar/Units.h"

namespace kavintor::shading {
namespace {

using solar::kPi;
constexpr long double kDegree = kPi / 180;

// One straight edge of the outline, by bearing from the wall's direction (radians): its
// elevation at bearing b satisfies n·(cos b, sin b, tan e) = 0 for the normal n of its plane.
class Edge {
 public:
  Edge(const Vector3& a, const Vector3& b) : a_(a), b_(b), n_(cross(a, b)) {
    from_ = std::atan2(a.y, a.x);
    to_ = std::atan2(b.y, b.x);
    if (from_ > to_) std::swap(from_, to_);
  }
  long double from() const { return from_; }
  long double to() const { return to_; }

  // Highest elevation (radians) over bearings [lo, hi] within the edge's span.
  long double highestWithin(long double lo, long double hi) const {
    if (n_.z == 0) return std::max(elevation(a_), elevation(b_));  // one bearing, upright
    long double best = std::max(at(lo), at(hi));
    // tan e = -(n.x cos b + n.y sin b) / n.z is stationary where n.x sin b = n.y cos b.
    const long double turn = std::atan2(n_.y, n_.x);
    for (long double b : {turn, turn - kPi, turn + kPi})
      if (b > lo && b < hi) best = std::max(best, at(b));
    return best;
  }

 private:
  static long double elevation(const Vector3& p) { return std::atan2(p.z, std::hypot(p.x, p.y)); }
  long double at(long double b) const {
    return std::atan(-(n_.x * std::cos(b) + n_.y * std::sin(b)) / n_.z);
  }

  Vector3 a_, b_, n_;
  long double from_ = 0, to_ = 0;
};

}  // namespace

HorizonProfile horizonProfile(const SiteGeometry& site) {
  HorizonProfile profile{};
  // Within one turn: the degrees below are counted in whole numbers, and a bearing of many
  // turns (a huge magnetic variation) would leave the range they are counted in.
  const long double wall = std::fmod(static_cast<long double>(site.wallBearingRad), 2 * kPi);
  for (std::size_t i = 0; i + 1 < site.outline.size(); ++i) {
    const Edge edge(site.outline[i], site.outline[i + 1]);
    // Whole degrees of true azimuth whose half-degree neighbourhood meets the edge's bearings.
    const long double first = (wall + edge.from()) / kDegree, last = (wall + edge.to()) / kDegree;
    for (long long k = std::llround(std::floor(first + 0.5L)); k <= std::floor(last + 0.5L); ++k) {
      const long double lo = std::max(edge.from(), (k - 0.5L) * kDegree - wall);
      const long double hi = std::min(edge.to(), (k + 0.5L) * kDegree - wall);
      const long double e = edge.highestWithin(lo, hi) / kDegree;
      long double& slot = profile[((k % 360) + 360) % 360];
      slot = std::max(slot, e);
    }
  }
  return profile;
}

}  // namespace kavintor::shading
