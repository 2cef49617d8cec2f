// SPDX-License-Identifier: Apache-2.0
// The chart window's Close and Zoom in/out as they change the chart state.
#include <gtest/gtest.h>

#include <vector>

#include "diagrams/ChartZoom.h"

namespace kavintor::diagrams {
namespace {

std::vector<float> zoomSteps(ChartState& state, int count) {
  std::vector<float> zooms;
  for (int i = 0; i < count; ++i) {
    stepChartZoom(state);
    zooms.push_back(state.ChartZoom);
  }
  return zooms;
}

// Zooms quoted to four significant figures.
constexpr float kQuoted = 0.00006f;

TEST(ChartZoom, FromStartUpEnlargesThreeTimesThenShrinksToTheLowerTurn) {
  ChartState state;
  const std::vector<float> zooms = zoomSteps(state, 10);
  EXPECT_NEAR(zooms[0], 0.3535f, kQuoted);
  EXPECT_NEAR(zooms[1], 0.4998f, kQuoted);
  EXPECT_NEAR(zooms[2], 0.7068f, kQuoted);
  EXPECT_NEAR(zooms[3], 0.4997f, kQuoted);
  for (int i = 4; i < 9; ++i) EXPECT_LT(zooms[i], zooms[i - 1]) << i;
  EXPECT_NEAR(zooms[8], 0.08827f, 0.000006f);
  EXPECT_GT(zooms[9], zooms[8]);  // below 0.1 it turns back
  EXPECT_TRUE(state.ChartZoomUsed);
  EXPECT_FALSE(state.ChartZoomOut);
}

TEST(ChartZoom, AfterCloseTheFirstStepShrinksFromTheStartZoom) {
  ChartState state;
  zoomSteps(state, 2);
  closeChartZoom(state);
  EXPECT_FALSE(state.ChartZoomUsed);
  EXPECT_TRUE(state.ChartZoomOut);
  EXPECT_EQ(effectiveZoom(state), 0.25f);  // the next drawing is at the start zoom
  const std::vector<float> zooms = zoomSteps(state, 4);
  EXPECT_NEAR(zooms[0], 0.1768f, kQuoted);
  EXPECT_NEAR(zooms[1], 0.1250f, kQuoted);
  EXPECT_NEAR(zooms[2], 0.08835f, 0.000006f);
  EXPECT_GT(zooms[3], zooms[2]);
}

// Each swing ends a little lower than the one before, since 0.707 x 1.414 is below 1.
TEST(ChartZoom, SwingsStayBetweenTheTurnsAndDrift) {
  ChartState state;
  float lowest = 1, highest = 0;
  for (float zoom : zoomSteps(state, 200)) {
    lowest = std::min(lowest, zoom);
    highest = std::max(highest, zoom);
  }
  EXPECT_GT(lowest, 0.07f);
  EXPECT_LE(highest, 0.7068f + kQuoted);
}

TEST(ChartZoom, ReplottingKeepsTheZoomUntilClose) {
  ChartState state;
  EXPECT_EQ(effectiveZoom(state), 0.25f);
  stepChartZoom(state);
  EXPECT_EQ(effectiveZoom(state), state.ChartZoom);
  closeChartZoom(state);
  EXPECT_EQ(effectiveZoom(state), 0.25f);
}

TEST(ChartState, ProgramStateStartsAquaUnzoomedAndResets) {
  resetChartState();
  stepChartZoom(chartState());
  chartState().ChartColor = kWhite;
  resetChartState();
  EXPECT_EQ(chartState().ChartColor, QColor(0, 255, 255));
  EXPECT_EQ(chartState().ChartZoom, 0.0f);
  EXPECT_FALSE(chartState().ChartZoomUsed);
  EXPECT_FALSE(chartState().ChartZoomOut);
}

}  // namespace
}  // namespace kavintor::diagrams
