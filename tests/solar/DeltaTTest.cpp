// SPDX-License-Identifier: Apache-2.0
// Delta T against the values Espenak and Meeus tabulate beside their polynomials, and the
// polynomials' joins.
#include <gtest/gtest.h>

#include <cmath>

#include "solar/DeltaT.h"

namespace kavintor::solar {
namespace {

struct Tabulated {
  int year;
  double seconds;
  double tolerance;  // the table's rounding plus the fit
};

const Tabulated kTable[] = {
    {-500, 17190, 20}, {0, 10580, 15}, {500, 5710, 15}, {1000, 1570, 10},
    {1500, 200, 5},    {1600, 120, 2}, {1700, 9, 1},    {1800, 14, 1},
    {1900, -3, 1},     {1950, 29, 1},  {2000, 64, 1},
};

TEST(DeltaT, FollowsTheTabulatedValues) {
  for (const Tabulated& t : kTable) {
    SCOPED_TRACE(t.year);
    // The table gives the start of each year; the polynomials take the middle of a month.
    EXPECT_NEAR(static_cast<double>(deltaTSeconds(t.year, 1)), t.seconds, t.tolerance);
  }
}

TEST(DeltaT, JoinsBetweenPolynomialsAreSmooth) {
  for (const int year :
       {-500, 500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
    SCOPED_TRACE(year);
    const long double before = deltaTSeconds(year - 1, 12);
    const long double after = deltaTSeconds(year, 1);
    EXPECT_LT(std::fabs(static_cast<double>(after - before)), 5.0);
  }
}

}  // namespace
}  // namespace kavintor::solar
