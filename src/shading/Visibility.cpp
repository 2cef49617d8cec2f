// SPDX-License-Identifier: Apache-2.0
#include "shading/Visibility.h"

#include <algorithm>

namespace kavintor::shading {

// Projects the outline's corners once, in their own order so that edge indices still fit, then
// tests each sun direction as a point against the edges.
ProjectedOutline::ProjectedOutline(const SiteGeometry& site)
    : edges_(site.edges()), mode_(site.mode) {
  for (const Vector3& p : site.outline) points_.push_back(project(p));
}

bool ProjectedOutline::hides(const Vector3& s) const {
  const Projected sun = project(s);
  return mode_ == OutlineMode::ClosedOutline ? encloses(sun) : coversFromAbove(sun);
}

bool ProjectedOutline::coversFromAbove(const Projected& sun) const {
  for (const auto& [i, j] : edges_) {
    const Projected a = points_[i], b = points_[j];
    // Skips vertical edges, which would divide by zero below; both ends count, so a sun exactly at
    // a corner is tested.
    if (a.u == b.u || sun.u < std::min(a.u, b.u) || sun.u > std::max(a.u, b.u)) continue;
    const long double edgeV = a.v + (b.v - a.v) * (sun.u - a.u) / (b.u - a.u);
    if (edgeV > sun.v) return true;
  }
  return false;
}

bool ProjectedOutline::encloses(const Projected& sun) const {
  bool inside = false;
  for (const auto& [i, j] : edges_) {
    const Projected a = points_[i], b = points_[j];
    // Counts a corner shared by two passing edges once, and skips vertical edges too.
    if ((a.u > sun.u) == (b.u > sun.u)) continue;
    const long double edgeV = a.v + (b.v - a.v) * (sun.u - a.u) / (b.u - a.u);
    if (edgeV > sun.v) inside = !inside;
  }
  return inside;
}

}  // namespace kavintor::shading
