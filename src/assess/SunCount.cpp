// SPDX-License-Identifier: Apache-2.0
#include "assess/SunCount.h"

#include <algorithm>

namespace kavintor::assess {
namespace {

// Pieces closer than this join: the engine's moments are found to well under a millisecond.
constexpr long double kTouching = 1e-6L;
// A stretch shorter than the engine's precision is no sun: a window that meets a shadow's edge
// leaves such a sliver of the sun beside it.
constexpr long double kSliver = 1e-3L;

}  // namespace

std::vector<SunPiece> sunPieces(const shading::PointDay& day, TreeMode trees) {
  std::vector<SunPiece> pieces;
  for (const shading::Interval& i : day.clear) pieces.push_back({i.start, i.end, 1});
  if (trees != TreeMode::Opaque)
    for (const shading::FilteredInterval& f : day.filtered) {
      const long double weight = trees == TreeMode::Open ? 1 : f.transmission;
      if (weight > 0) pieces.push_back({f.start, f.end, weight});
    }
  std::sort(pieces.begin(), pieces.end(),
            [](const SunPiece& a, const SunPiece& b) { return a.start < b.start; });
  return pieces;
}

std::vector<SunPiece> unionOfPieces(const std::vector<std::vector<SunPiece>>& points) {
  std::vector<long double> moments;
  for (const auto& pieces : points)
    for (const SunPiece& p : pieces) {
      moments.push_back(p.start);
      moments.push_back(p.end);
    }
  std::sort(moments.begin(), moments.end());
  moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
  std::vector<SunPiece> joined;
  for (std::size_t k = 0; k + 1 < moments.size(); ++k) {
    const long double a = moments[k], b = moments[k + 1], middle = (a + b) / 2;
    long double weight = 0;
    for (const auto& pieces : points)
      for (const SunPiece& p : pieces)
        if (p.start <= middle && middle < p.end) weight = std::max(weight, p.weight);
    if (weight <= 0) continue;
    if (!joined.empty() && joined.back().end == a && joined.back().weight == weight)
      joined.back().end = b;
    else
      joined.push_back({a, b, weight});
  }
  return joined;
}

DayCount countDay(const std::vector<SunPiece>& pieces, const ClockWindow& window,
                  const Rule& rule) {
  std::vector<Stretch> stretches;
  for (const SunPiece& p : pieces) {
    const long double a = std::max(p.start, window.from), b = std::min(p.end, window.to);
    if (!(b > a)) continue;
    if (!stretches.empty() && a - stretches.back().end <= kTouching) {
      stretches.back().end = b;
      stretches.back().seconds += (b - a) * p.weight;
    } else {
      stretches.push_back({a, b, (b - a) * p.weight});
    }
  }
  const long double shortest = std::max(rule.minStretchMinutes * 60, kSliver);
  std::erase_if(stretches, [&](const Stretch& s) { return s.end - s.start < shortest; });
  if (rule.longest > 0 && stretches.size() > static_cast<std::size_t>(rule.longest)) {
    // Keep the N longest in time (the earlier of two equal ones), back in time order; each
    // counts at its worth.
    std::vector<Stretch> ranked = stretches;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Stretch& x, const Stretch& y) {
      return x.end - x.start > y.end - y.start;
    });
    ranked.resize(static_cast<std::size_t>(rule.longest));
    std::sort(ranked.begin(), ranked.end(),
              [](const Stretch& x, const Stretch& y) { return x.start < y.start; });
    stretches = std::move(ranked);
  }
  DayCount count;
  for (const Stretch& s : stretches) count.seconds += s.seconds;
  count.stretches = std::move(stretches);
  return count;
}

}  // namespace kavintor::assess
