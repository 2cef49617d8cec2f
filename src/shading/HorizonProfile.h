// SPDX-License-Identifier: Apache-2.0
// The obstruction's upper edge as the observer sees it, for design tools that take a horizon:
// one elevation per whole degree of true azimuth.
#pragma once

#include <array>

#include "shading/SiteGeometry.h"

namespace kavintor::shading {

// Element k (0 = north, clockwise) holds, in degrees, the highest elevation of the outline's
// true edges at true azimuths within half a degree of k (from k - 0.5 up to k + 0.5), or 0 where
// nothing stands. True azimuth: the wall bearing corrected by the magnetic variation plus the
// corner's bearing from it.
using HorizonProfile = std::array<long double, 360>;

HorizonProfile horizonProfile(const SiteGeometry& site);

}  // namespace kavintor::shading
