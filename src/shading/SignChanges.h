// SPDX-License-Identifier: Apache-2.0
// Where a function of the time of day changes sign, for the boundaries that are not planes
// through the point (a crown's tangent cone, a far horizon between its samples): a search that
// brackets every change it can, told how fast the function can move at most.
#pragma once

#include <functional>
#include <vector>

namespace kavintor::shading {

// How finely a change is placed: the bracket around it is narrower than this, in seconds.
inline constexpr long double kSearchResolution = 1e-3L;

// The moments in (from, to) at which f changes sign, each within the resolution, in order.
// `rate` bounds |f'| (per second). A stretch whose ends lie too far from zero for f to reach it
// and come back at that rate is passed over whole; the others are halved. Changes closer
// together than `finest` seconds, where the search stops halving, may be seen as one or none:
// the state they change holds for less than that.
std::vector<long double> signChanges(const std::function<long double(long double)>& f,
                                     long double from, long double to, long double rate,
                                     long double finest = 1);

}  // namespace kavintor::shading
