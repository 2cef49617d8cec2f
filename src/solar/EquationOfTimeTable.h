// SPDX-License-Identifier: Apache-2.0
// The equation-of-time curve as 74 fixed points, days counted from 22 December.
//
// Seconds are how far local mean time runs ahead of sundial time; positive means the sun
// crosses the meridian after 12:00 mean time. The curve has no formula behind it: the points
// are the model, joined by straight lines. Breakpoints are mostly 5 days apart (4, 6, 3 and 1
// elsewhere); day 0 and day 365 share the value -120.
#pragma once

#include <array>

namespace kavintor::solar::detail {

struct EquationOfTimePoint {
  float Day;      // days since 22 December
  float Seconds;  // mean time minus sundial time, seconds
};

inline constexpr std::array<EquationOfTimePoint, 74> kEquationOfTimePoints{{
    {0, -120},   {4, 23},     {10, 206},   {15, 345},   {20, 471},   {25, 583},   {30, 679},
    {35, 756},   {41, 822},   {46, 854},   {51, 865},   {56, 857},   {61, 832},   {66, 791},
    {69, 759},   {74, 695},   {79, 620},   {84, 538},   {89, 450},   {94, 359},   {100, 249},
    {105, 160},  {110, 75},   {115, -3},   {120, -72},  {125, -130}, {130, -175}, {135, -207},
    {140, -226}, {145, -231}, {150, -220}, {155, -196}, {161, -152}, {166, -104}, {171, -48},
    {176, 14},   {181, 79},   {186, 144},  {191, 206},  {196, 261},  {201, 308},  {206, 344},
    {211, 368},  {216, 378},  {222, 370},  {227, 347},  {232, 309},  {237, 257},  {242, 192},
    {247, 115},  {253, 9},    {258, -88},  {263, -190}, {268, -295}, {273, -401}, {278, -505},
    {283, -605}, {288, -698}, {293, -782}, {298, -854}, {303, -911}, {308, -952}, {314, -978},
    {319, -979}, {324, -958}, {329, -915}, {334, -852}, {339, -769}, {344, -667}, {349, -549},
    {354, -417}, {359, -275}, {364, -127}, {365, -120},
}};

}  // namespace kavintor::solar::detail
