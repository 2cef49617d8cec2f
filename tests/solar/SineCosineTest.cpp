// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>

#include "solar/detail/SineCosine.h"

namespace kavintor::solar::detail {
namespace {

// The fast reduction must agree with glibc's exact one to within a couple of units in the last
// place, over the angles a day produces and well beyond, and keep the quadrant signs right.
TEST(SineCosineTest, AgreesWithTheLibraryToTheLastBits) {
  long double worst = 0;
  for (long double x = -40; x <= 40; x += 0.0007L) {
    long double s, c;
    sineCosine(x, &s, &c);
    const long double es = sinl(x), ec = cosl(x);
    ASSERT_EQ(std::signbit(s), std::signbit(es)) << static_cast<double>(x);
    ASSERT_EQ(std::signbit(c), std::signbit(ec)) << static_cast<double>(x);
    worst = std::max({worst, fabsl(s - es), fabsl(c - ec)});
  }
  EXPECT_LT(static_cast<double>(worst), 4e-19);
}

TEST(SineCosineTest, ExactAtTheQuadrantLimitsAndFallsBackBeyondTheRange) {
  const long double quarterPi = 0.785398163397448309615660845819875721L;
  for (long double x : {0.0L, quarterPi, -quarterPi, 1e7L, -3e9L}) {
    long double s, c;
    sineCosine(x, &s, &c);
    EXPECT_EQ(s, sinl(x)) << static_cast<double>(x);
    EXPECT_EQ(c, cosl(x)) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace kavintor::solar::detail
