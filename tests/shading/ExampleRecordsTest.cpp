// SPDX-License-Identifier: Apache-2.0
// The example table's records through the year: the sun at the observer with both models and
// both outline modes against rays cast from the observer toward the sun at every second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExampleRecords.h"
#include "RayCasting.h"
#include "shading/SunModel.h"
#include "shading/SunlitDay.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

using testing::exampleRecords;
using testing::P3;

// The observer sees the sun above the horizon, in front of the wall and not behind the outline.
struct ObserverRays {
  explicit ObserverRays(const solar::Site& site)
      : wallDeg(testing::trueWallDegrees(site.wall)), outline(site) {}

  bool reaches(const P3& s, OutlineMode mode) const {
    return s.z > 0 && s.x > 0 && !outline.hides(s, mode == OutlineMode::ClosedOutline);
  }

  double wallDeg;
  testing::OutlineAtObserver outline;
};

void expectSameIntervals(const std::vector<Interval>& exact, const std::vector<Interval>& counted,
                         long double tolerance) {
  ASSERT_EQ(exact.size(), counted.size());
  for (std::size_t k = 0; k < exact.size(); ++k) {
    EXPECT_NEAR(exact[k].start, counted[k].start, tolerance) << "interval " << k;
    EXPECT_NEAR(exact[k].end, counted[k].end, tolerance) << "interval " << k;
  }
}

// New York's block stands on the observer's level, so hiding below its outline and inside it
// closed are the same. With the precise sun, the moment the sun came out past the block's
// vertical edge was lost in the closed mode, and the day had no sun at all.
TEST(ExampleRecordsTest, ABlockOnTheObserversLevelHidesAlikeClosedOrNot) {
  const solar::Site newYork = exampleRecords().at(1);
  ASSERT_EQ(newYork.address, "Central Park West, New York");
  const PreciseSunModel model(newYork);
  const auto day = model.day(static_cast<int>(solar::encodeDate(2023, 5, 20)));
  const SunlitDay below = sunlitDay(*day, readSiteGeometry(newYork, OutlineMode::BelowOutline), {});
  const SunlitDay closed =
      sunlitDay(*day, readSiteGeometry(newYork, OutlineMode::ClosedOutline), {});
  ASSERT_EQ(below.sun.size(), 1u);
  EXPECT_NEAR(totalSeconds(below.sun) / 3600, 2.19, 0.005);
  expectSameIntervals(closed.sun, below.sun, 1e-3L);
}

// Every fourth day of a year for each record, model and mode: within a second of the rays.
TEST(ExampleRecordsTest, EveryRecordThroughTheYearAgreesWithRaysCastEverySecond) {
  for (const solar::Site& site : exampleRecords()) {
    const ObserverRays rays(site);
    const int year = solar::decodeDate(site.clock.date).year;
    const int first = static_cast<int>(solar::encodeDate(year, 1, 1));
    const int last = static_cast<int>(solar::encodeDate(year, 12, 31));
    for (const solar::SunModel which : {solar::SunModel::Classic, solar::SunModel::Precise}) {
      const auto model = makeSunModel(site, which);
      for (int n = first; n <= last; n += 4) {
        const auto day = model->day(n);
        std::vector<P3> sun(86400);
        for (int s = 0; s < 86400; ++s)
          sun[s] = testing::inRecordFrame(day->direction(s + 0.5L), rays.wallDeg);
        for (const OutlineMode mode : {OutlineMode::BelowOutline, OutlineMode::ClosedOutline}) {
          SCOPED_TRACE(site.address + ", " + model->name() + ", day " + std::to_string(n) +
                       (mode == OutlineMode::BelowOutline ? ", below" : ", closed"));
          const SunlitDay lit = sunlitDay(*day, readSiteGeometry(site, mode), {});
          expectSameIntervals(
              lit.sun, testing::countedRuns([&](int s) { return rays.reaches(sun[s], mode); }), 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kavintor::shading
