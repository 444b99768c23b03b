#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/scene/object.h"

namespace brinko::robot_moves {

// The state machines of the robot's pieces, made from the pose that each piece has in the model
// (unfolded). Each starts folded. A move to a new pose is the cross-fade into a state that holds
// that pose, so a tap during it finds the piece in a state that it does not act in.

Asset<AnimatorController> Head(Object& head);
/// On the arm's node; `side` is "left" or "right".
Asset<AnimatorController> Arm(Object& arm, std::string_view side);
/// On the leg's outer node, which swings it; the inner one slides in and out of the body.
Asset<AnimatorController> Leg(Object& hip, std::string_view side);
/// On the outer node of the buttons.
Asset<AnimatorController> Buttons(Object& holder);

}  // namespace brinko::robot_moves
