// SPDX-License-Identifier: Apache-2.0
// Which model places the sun: the classic one (a day count, a fixed obliquity, the equation of
// time from a table) or the precise one (the Solar Position Algorithm).
#pragma once

namespace kavintor::solar {

enum class SunModel { Classic, Precise };

}  // namespace kavintor::solar
