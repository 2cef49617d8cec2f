// SPDX-License-Identifier: Apache-2.0
#include "shading/PointSun.h"

#include <algorithm>

#include "shading/DayPieces.h"

namespace kavintor::shading {
namespace {

// When one obstruction stands in the sun's way from the point.
struct InTheWay {
  // In order and apart, as Cursor needs.
  std::vector<Interval> when;
  bool opaque = true;
  long double transmission = 0;
};

// Walks a list of intervals in order, telling whether each moment asked (later each time) lies
// inside one.
class Cursor {
 public:
  explicit Cursor(const std::vector<Interval>& intervals) : list_(intervals) {}
  bool holds(long double t) {
    while (next_ < list_.size() && list_[next_].end <= t) ++next_;
    // Intervals passed over are never looked at again, so an earlier moment asked later could be
    // missed. With [2, 4] and [6, 8], asking 5 drops the first and answers no, since 6 is not
    // before 5.
    return next_ < list_.size() && list_[next_].start < t;
  }

 private:
  // Only a reference: the list must outlive the cursor and stay unchanged.
  const std::vector<Interval>& list_;
  std::size_t next_ = 0;
};

void extendFiltered(std::vector<FilteredInterval>& list, long double start, long double end,
                    long double transmission) {
  // Exact comparison works because neighbouring pieces share the very same value from the list of
  // times.
  if (!list.empty() && list.back().end == start && list.back().transmission == transmission)
    list.back().end = end;
  else
    list.push_back({start, end, transmission});
}

// Cuts the day at every moment where the possible sun or an obstruction starts or stops, and
// sorts each piece: clear, filtered, or hidden, and whose alone the loss is.
void combine(PointDay& day, const std::vector<InTheWay>& obstructions) {
  std::vector<long double> times;
  const auto addEnds = [&](const std::vector<Interval>& list) {
    for (const Interval& i : list) {
      times.push_back(i.start);
      times.push_back(i.end);
    }
  };
  addEnds(day.possible);
  for (const InTheWay& o : obstructions) addEnds(o.when);
  std::sort(times.begin(), times.end());
  // Repeated moments would make pieces of no length.
  times.erase(std::unique(times.begin(), times.end()), times.end());

  Cursor possible(day.possible);
  std::vector<Cursor> cursors;
  for (const InTheWay& o : obstructions) cursors.emplace_back(o.when);
  day.lostSeconds.assign(obstructions.size(), 0);
  for (std::size_t k = 0; k + 1 < times.size(); ++k) {
    // No state changes between neighbouring times, so the middle speaks for the whole piece and
    // keeps clear of its ends.
    const long double from = times[k], to = times[k + 1], middle = (from + to) / 2;
    // An obstruction's times may reach beyond the possible sun, as a far horizon's can; this drops
    // the excess.
    if (!possible.holds(middle)) continue;
    int inTheWay = 0, opaque = 0;
    // Holds the last obstruction found, so it means something only when inTheWay is 1.
    std::size_t alone = 0;
    long double transmission = 1;
    for (std::size_t i = 0; i < obstructions.size(); ++i) {
      if (obstructions[i].when.empty() || !cursors[i].holds(middle)) continue;
      ++inTheWay;
      alone = i;
      if (obstructions[i].opaque)
        ++opaque;
      else
        transmission *= obstructions[i].transmission;
    }
    // Crowns of 0.5 and 0.4 together pass 0.2. An opaque obstruction among them leaves the piece
    // in neither list.
    if (inTheWay == 0)
      extendIntervals(day.clear, from, to);
    else if (opaque == 0)
      extendFiltered(day.filtered, from, to, transmission);
    // A crown alone is charged the full length, whatever it lets through. Where two overlap,
    // removing either would not clear the sun, so neither is charged.
    if (inTheWay == 1) day.lostSeconds[alone] += to - from;
  }
}

}  // namespace

long double PointDay::clearSeconds() const { return totalSeconds(clear); }

long double PointDay::filteredSeconds() const {
  long double total = 0;
  for (const FilteredInterval& f : filtered) total += f.length();
  return total;
}

// 3600 s clear and 1200 s at 0.25 make 3900 s.
long double PointDay::effectiveSeconds() const {
  long double total = clearSeconds();
  for (const FilteredInterval& f : filtered) total += f.transmission * f.length();
  return total;
}

std::vector<Interval> intervalsWithout(const std::vector<Interval>& from,
                                       const std::vector<Interval>& taken) {
  std::vector<Interval> left;
  std::size_t j = 0;
  for (const Interval& piece : from) {
    long double start = piece.start;
    while (j < taken.size() && taken[j].end <= start) ++j;
    // k runs ahead while j stays, because one taken interval may also cover the next piece. From
    // [0, 10] without [2, 4] and [6, 12], this leaves [0, 2] and [4, 6]; a next piece starting at
    // 11 still needs [6, 12].
    for (std::size_t k = j; k < taken.size() && taken[k].start < piece.end; ++k) {
      if (taken[k].start > start) extendIntervals(left, start, taken[k].start);
      start = std::max(start, taken[k].end);
    }
    if (start < piece.end) extendIntervals(left, start, piece.end);
  }
  return left;
}

PointDay pointDay(const SceneDay& day, const PointView& point) {
  const SceneSurfaces& scene = point.scene();
  const Viewpoint& where = point.where();
  PointDay result;
  // The observer sees the record's outline exactly as the record's own day does.
  SunlitDay lit;
  if (where.observer) {
    lit = sunlitDay(day.sun(), scene.record, day.conditions());
    result.possible = lit.possible;
  } else {
    result.possible = day.possible(where.facing);
  }
  // Same order as the scene's obstructions, which lostSeconds inherits.
  std::vector<InTheWay> obstructions(scene.obstructions.size());
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i) {
    const SceneObstruction& o = scene.obstructions[i];
    InTheWay& way = obstructions[i];
    if (o.kind == ObstructionKind::RecordOutline && where.observer) {
      // What hides the sun here is the possible sun less the sun that sunlitDay lets through. This
      // case must be tested first, because PointView prepares no view of the record's outline for
      // the observer.
      way.when = intervalsWithout(lit.possible, lit.sun);
    } else if (o.crown) {
      way.when = point.behindCrown(day, i, result.possible);
      way.opaque = false;
      way.transmission = day.transmission(i);
    } else if (o.horizon) {
      way.when = day.farHorizonHides(i);
    } else {
      way.when = point.hides(day, i, result.possible);
    }
  }
  // Reads result.possible, so it must already be set.
  combine(result, obstructions);
  return result;
}

}  // namespace kavintor::shading
