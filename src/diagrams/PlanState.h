// SPDX-License-Identifier: Apache-2.0
// The plan state: how far the shadow plan is shifted sideways and which way the next move goes.
// It outlives the plan window (closing it with the title bar keeps the shift), so it lives here,
// one instance for the program; the drawing reads it, the plan window's commands change it.
#pragma once

#include <cstdint>

namespace kavintor::diagrams {

struct PlanState {
  std::int32_t PlanOffset = 0;  // shift of the observer's column, pixels; used while PlanOffsetUsed
  bool PlanOffsetUsed =
      false;  // shifted since the plan window was last closed with its Close button
  bool PlanMovingLeft = false;  // direction of the next move: true takes 100 pixels off the shift
};

// Pixels the drawing moves per Move Left/Right click.
inline constexpr std::int32_t kPlanMoveStepPx = 100;
// The shift swings between these bounds (inclusive); reaching one turns the direction.
inline constexpr std::int32_t kPlanLeftmostOffsetPx = -200;
inline constexpr std::int32_t kPlanRightmostOffsetPx = 700;

// The program's one plan state; start values until a command changes it.
PlanState& planState();

// Back to the start values, as at program start (for tests and a fresh session).
void resetPlanState();

// One Move Left/Right click: a first move after start or Close begins from 0; the direction turns
// at the bounds, tested before the step. From the start state the shifts run 100, 200, ... 700,
// 600, ... -200, -100, 0, 100: a cycle of 18 clicks.
void movePlanSideways(PlanState& state);

// The Close button: the next drawing is centred and the next move starts again from 0.
// PlanOffset itself is left as it is; the next move resets it before using it.
void forgetPlanShift(PlanState& state);

}  // namespace kavintor::diagrams
