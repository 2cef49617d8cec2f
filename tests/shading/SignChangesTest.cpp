// SPDX-License-Identifier: Apache-2.0
// The bracketed search for the boundaries that are no planes: every change of sign placed within
// a millisecond, two close together both found, none where the function only comes near zero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "shading/SignChanges.h"

namespace kavintor::shading {
namespace {

TEST(SignChangesTest, FindsEveryChangeWithinAMillisecond) {
  const struct {
    const char* name;
    std::function<long double(long double)> f;
    long double rate;  // the largest |f'| over [0, 2000]
    std::vector<long double> changes;
  } cases[] = {
      {"two changes a second apart",
       [](long double t) { return (t - 100) * (t - 100) - 0.25L; },
       4000,
       {99.5L, 100.5L}},
      {"a slow wave",
       [](long double t) { return std::sin(t / 100); },
       0.01L,
       {100 * M_PI, 200 * M_PI, 300 * M_PI, 400 * M_PI, 500 * M_PI, 600 * M_PI}},
      {"a straight line through zero",
       [](long double t) { return t - 1234.5678L; },
       1,
       {1234.5678L}},
      {"a dip that stops short of zero",
       [](long double t) { return std::fabs(t - 700) + 0.01L; },
       1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<long double> found = signChanges(c.f, 0, 2000, c.rate);
    ASSERT_EQ(found.size(), c.changes.size());
    for (std::size_t k = 0; k < found.size(); ++k)
      EXPECT_NEAR(found[k], c.changes[k], kSearchResolution);
  }
}

}  // namespace
}  // namespace kavintor::shading
