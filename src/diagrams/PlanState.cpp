// SPDX-License-Identifier: Apache-2.0
// The program's plan state and the two commands that change it.
#include "diagrams/PlanState.h"

namespace kavintor::diagrams {

PlanState& planState() {
  static PlanState state;
  return state;
}

void resetPlanState() { planState() = PlanState{}; }

void movePlanSideways(PlanState& state) {
  if (!state.PlanOffsetUsed) state.PlanOffset = 0;
  if (state.PlanOffset <= kPlanLeftmostOffsetPx) state.PlanMovingLeft = false;
  if (state.PlanOffset >= kPlanRightmostOffsetPx) state.PlanMovingLeft = true;
  state.PlanOffset += state.PlanMovingLeft ? -kPlanMoveStepPx : kPlanMoveStepPx;
  state.PlanOffsetUsed = true;
}

void forgetPlanShift(PlanState& state) {
  state.PlanOffsetUsed = false;
  state.PlanMovingLeft = false;
}

}  // namespace kavintor::diagrams
