#pragma once

#include <string>

#include "content/experience.h"
#include "experiences/catalogue/behaviour_rules.h"
#include "platform/animation/animator.h"
#include "platform/physics/handlers.h"

namespace brinko {

class Robot_Head;
class Robot_Arm_Left;
class Robot_Arm_Right;
class Robot_Leg_Left;
class Robot_Leg_Right;
class Robot_Buttons;

/// The toy robot of the R, which starts folded into a cube. Its pieces each have a behaviour of
/// their own, and they share this one state: the pieces and their nodes, and which of them are
/// unfolded. The state outlasts a robot; the next one starts with `resetDisplay`.
class Robot : public Experience {
 public:
  static inline Ref<Robot_Head> head;
  static inline Ref<Robot_Arm_Left> armLeft;
  static inline Ref<Robot_Arm_Right> armRight;
  static inline Ref<Robot_Leg_Left> legLeft;
  static inline Ref<Robot_Leg_Right> legRight;
  /// The top button's.
  static inline Ref<Robot_Buttons> buttons;

  static inline Ref<Object> controller_head;
  static inline Ref<Object> controller_arm_left;
  static inline Ref<Object> controller_arm_right;
  static inline Ref<Object> controller_leg_left;
  static inline Ref<Object> controller_leg_right;
  static inline Ref<Object> controller_button_left;
  static inline Ref<Object> controller_button_right;
  static inline Ref<Object> controller_button_middle;
  static inline Ref<Object> controller_button_top;
  static inline Ref<Object> robot_buttons;

  /// The top button's toggle: everything unfolded.
  static inline bool display = false;
  static inline bool displayHead = false;
  static inline bool displayArmLeft = false;
  static inline bool displayArmRight = false;
  static inline bool displayLegLeft = false;
  /// While that leg stands.
  static inline bool displayLegLeftOn = false;
  static inline bool displayLegRight = false;
  static inline bool displayLegRightOn = false;
  /// The middle button's toggle: both legs standing.
  static inline bool displayLegs = false;

  static void resetDisplay();
  /// Finds the pieces' behaviours on their nodes.
  void SetValues();

  /// The state of `anim` on its first layer, as it was at this frame's update.
  StateInfo stateInfo;

  void Update() override;

 protected:
  /// A move is playing: neither in one of the states that a tap or a button acts in.
  bool Moving() const { return !anim || anim->IsInTransition(); }
  bool In(std::string_view state) const { return !Moving() && stateInfo.IsName(state); }
  /// The sources of the part's own node, with the clips of the sound list above it.
  void TakeSounds(std::initializer_list<std::string_view> clips);
};

class Robot_Head final : public Robot, public PressHandler {
 public:
  static constexpr char kInitial[] = "Head State.robot_head_mode_initial";
  static constexpr char kDisplay[] = "Head State.robot_head_mode_display";
  static constexpr char kModeOff[] = "Head State.robot_head_up_mode_off";

  void Start() override;
  void OnPress() override;
};

/// Both arms, by the side they are on.
class RobotArm : public Robot, public PressHandler {
 public:
  void Start() override;
  void OnPress() override;

  /// Fires a trigger of this arm, "mode_pick" for "arm_left_mode_pick", with its sound.
  void Fire(std::string_view move, int sound = -1);
  bool& Displayed() const;

 protected:
  explicit RobotArm(std::string side) : side(std::move(side)) {}

 private:
  std::string side;
};

class Robot_Arm_Left final : public RobotArm {
 public:
  Robot_Arm_Left() : RobotArm("left") {}
};

class Robot_Arm_Right final : public RobotArm {
 public:
  Robot_Arm_Right() : RobotArm("right") {}
};

/// Both legs, by the side they are on.
class RobotLeg : public Robot, public PressHandler {
 public:
  void Start() override;
  void OnPress() override;

  /// "mode_display" for "leg_left_mode_display", with its sound.
  void Fire(std::string_view move, int sound = -1);
  bool& Displayed() const;
  bool& Standing() const;

 protected:
  explicit RobotLeg(std::string side) : side(std::move(side)) {}

 private:
  std::string side;
};

class Robot_Leg_Left final : public RobotLeg {
 public:
  Robot_Leg_Left() : RobotLeg("left") {}
};

class Robot_Leg_Right final : public RobotLeg {
 public:
  Robot_Leg_Right() : RobotLeg("right") {}
};

/// One of the four buttons on the robot's chest, which move several pieces at once.
class Robot_Buttons final : public Robot, public PressHandler {
 public:
  static constexpr char kInitial[] = "Buttons State.robot_buttons_mode_initial";

  void Start() override;
  void OnPress() override;
  /// One of the three voices, 1.5 seconds from now.
  void playRandomVoice();
};

/// Keeps a finger of a hand turning about z alone, whatever its arm does.
class RobotArmFinger final : public Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  Vec3 rotation{0};
  Vec3 position{0};
};

/// Gives the robot its pieces, their state machines and their behaviours, folded; gives the head,
/// which the row's tap sphere goes on.
Object& AddRobot(Object& character, const BehaviourRules& rules);

}  // namespace brinko
