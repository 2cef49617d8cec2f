// SPDX-License-Identifier: Apache-2.0
// Move Left/Right and Close on the plan state: the 18-click swing between -200 and 700 and the
// rows of the one-click table.
#include <gtest/gtest.h>

#include <vector>

#include "diagrams/PlanState.h"

namespace kavintor::diagrams {
namespace {

TEST(PlanMove, EighteenClicksFromTheStartSwingBetweenMinus200And700) {
  PlanState state;
  // Seven clicks up to 700, nine down to -200 and two back to 0 make the cycle of 18; the last two
  // entries show it starting over.
  const std::vector<int> expected{100, 200, 300, 400, 500,  600,  700,  600, 500, 400,
                                  300, 200, 100, 0,   -100, -200, -100, 0,   100, 200};
  for (size_t click = 0; click < expected.size(); ++click) {
    movePlanSideways(state);
    EXPECT_EQ(state.PlanOffset, expected[click]) << "click " << click + 1;
    EXPECT_TRUE(state.PlanOffsetUsed);
  }
}

// The braces fill offset, used flag and direction in that order. The used flag of the expected
// state is not compared, since a move must set it in every row.
struct MoveCase {
  const char* name;
  PlanState before;
  PlanState after;
};

class PlanMoveRow : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PlanMoveRow, GivesTheNextShiftAndDirection) {
  PlanState state = GetParam().before;
  movePlanSideways(state);
  EXPECT_EQ(state.PlanOffset, GetParam().after.PlanOffset);
  EXPECT_EQ(state.PlanMovingLeft, GetParam().after.PlanMovingLeft);
  EXPECT_TRUE(state.PlanOffsetUsed);
}

// The limits are tested before the step, not after. A shift just inside them still moves a full
// 100 and overshoots, 699 to 799, and only the next click turns it round. At or beyond a limit the
// direction flips first, so 750 goes to 650.
INSTANTIATE_TEST_SUITE_P(
    OneClick, PlanMoveRow,
    ::testing::ValuesIn(std::vector<MoveCase>{
        {"UnusedShiftStartsFromZero", {450, false, false}, {100, true, false}},
        {"UnusedShiftIgnoresAFarOffset", {-900, false, false}, {100, true, false}},
        {"AtMinus200TurnsRight", {-200, true, true}, {-100, true, false}},
        {"BelowMinus200TurnsRight", {-250, true, true}, {-150, true, false}},
        {"At700TurnsLeft", {700, true, false}, {600, true, true}},
        {"Above700TurnsLeft", {750, true, false}, {650, true, true}},
        {"InsideMovingLeft", {-199, true, true}, {-299, true, true}},
        {"InsideMovingRight", {699, true, false}, {799, true, false}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanClose, ForgetsTheShiftSoTheNextMoveStartsAt100) {
  PlanState state;
  for (int click = 0; click < 9; ++click) movePlanSideways(state);  // 500, moving left
  ASSERT_TRUE(state.PlanMovingLeft);
  forgetPlanShift(state);
  EXPECT_FALSE(state.PlanOffsetUsed);
  EXPECT_FALSE(state.PlanMovingLeft);
  EXPECT_EQ(state.PlanOffset, 500);  // kept; the next move resets it
  // The cleared used flag makes the move start from 0; counting on from the kept 500 would give
  // 600.
  movePlanSideways(state);
  EXPECT_EQ(state.PlanOffset, 100);
}

// The instance is shared by every caller of planState() in the process, so the move is visible to
// the later calls until the reset.
TEST(PlanStateInstance, ResetRestoresTheStartValues) {
  movePlanSideways(planState());
  resetPlanState();
  EXPECT_EQ(planState().PlanOffset, 0);
  EXPECT_FALSE(planState().PlanOffsetUsed);
  EXPECT_FALSE(planState().PlanMovingLeft);
}

}  // namespace
}  // namespace kavintor::diagrams
