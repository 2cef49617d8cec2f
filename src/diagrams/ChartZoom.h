// SPDX-License-Identifier: Apache-2.0
// What the chart window's "Close" and "Zoom in/out" do to the chart state. The zoom swings
// between about 0.088 and 0.707: it changes direction only when it has passed a limit, and since
// 0.707 x 1.414 is a little below 1 each swing ends slightly lower than the one before.
#pragma once

#include "diagrams/ChartState.h"

namespace kavintor::diagrams {

// Zoom of a chart drawn without a zoom step in force.
inline constexpr float kStartZoom = 0.25f;
// Below this the zoom turns to enlarging, above kZoomUpperLimit to shrinking (strict tests).
// The limits and factors are these decimals in extended precision; only the product is rounded to
// the 32-bit zoom, so the sequence of zooms is the one earlier charts were drawn at.
inline constexpr long double kZoomLowerLimit = 0.1L;
inline constexpr long double kZoomUpperLimit = 0.5L;
// Factors of one zoom step, these decimals rather than 1/sqrt(2) and sqrt(2).
inline constexpr long double kZoomOutFactor = 0.707L;
inline constexpr long double kZoomInFactor = 1.414L;

// Close: the next drawing is at the start zoom again and the next zoom step shrinks.
void closeChartZoom(ChartState& state);

// One "Zoom in/out" step; the caller redraws.
void stepChartZoom(ChartState& state);

// The zoom a drawing uses: ChartZoom while a zoom step is in force, else the start zoom.
float effectiveZoom(const ChartState& state);

}  // namespace kavintor::diagrams
