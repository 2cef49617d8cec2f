// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartZoom.h"

namespace kavintor::diagrams {

// Keeps the zoom in the shared ChartState: a step multiplies ChartZoom and marks it used, while
// closing only clears that mark, so the old value is ignored until a step restarts it.
void closeChartZoom(ChartState& state) {
  state.ChartZoomUsed = false;
  state.ChartZoomOut = true;
}

void stepChartZoom(ChartState& state) {
  if (!state.ChartZoomUsed) state.ChartZoom = kStartZoom;
  // After a close, steps give about 0.177, 0.125 and 0.088, then turn back up to 0.125.
  if (state.ChartZoom < kZoomLowerLimit) state.ChartZoomOut = false;
  if (state.ChartZoom > kZoomUpperLimit) state.ChartZoomOut = true;
  state.ChartZoom =
      static_cast<float>((state.ChartZoomOut ? kZoomOutFactor : kZoomInFactor) * state.ChartZoom);
  state.ChartZoomUsed = true;
}

float effectiveZoom(const ChartState& state) {
  return state.ChartZoomUsed ? state.ChartZoom : kStartZoom;
}

}  // namespace kavintor::diagrams
