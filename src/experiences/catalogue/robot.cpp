/*
 * Builds a toy robot out of the character's nodes and makes it answer taps. AddRobot gives the
 * pieces their animators, colliders and behaviours, then SetValues records the behaviours where
 * the others can reach them. A tap on a piece reads the animator's state, fires a trigger and
 * updates the piece's flags. A tap on a chest button reaches the head, arms and legs through a
 * Piece for each, and goes by those same flags. Whatever folds or unfolds a piece must therefore
 * set its flags too.
 */
#include "experiences/catalogue/robot.h"

#include <fmt/format.h>

#include "content/sounds_handler.h"
#include "experiences/catalogue/robot_moves.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"

namespace brinko {
namespace {

/// With even chance.
bool Toss() {
  return Random::Range(0, 2) == 0;
}

Ref<Animator> AnimatorOf(Object* node) {
  return node ? node->Get<Animator>() : nullptr;
}

}  // namespace

void Robot::resetDisplay() {
  for (bool* flag : {&display, &displayHead, &displayArmLeft, &displayArmRight, &displayLegLeft,
                     &displayLegLeftOn, &displayLegRight, &displayLegRightOn, &displayLegs})
    *flag = false;
}

void Robot::SetValues() {
  // The type to look for comes from the reference itself, so `head` asks its node for a
  // Robot_Head. A missing node gives null, which also clears what an earlier robot left.
  const auto found = [](const Ref<Object>& node, auto& behaviour) {
    using Behaviour = std::remove_reference_t<decltype(*behaviour)>;
    behaviour = node ? node->Get<Behaviour>() : nullptr;
  };
  found(controller_head, head);
  found(controller_arm_left, armLeft);
  found(controller_arm_right, armRight);
  found(controller_leg_left, legLeft);
  found(controller_leg_right, legRight);
  found(controller_button_top, buttons);
}

void Robot::Update() {
  if (anim) stateInfo = anim->CurrentState();
}

// The order of the clips is the index used to play them: for an arm 0 is on, 1 off, 2 roll and 3
// pick. Without a sounds handler the sources are still made, so the indices stay valid.
void Robot::TakeSounds(std::initializer_list<std::string_view> clips) {
  soundsHandler = object->GetInParents<SoundsHandler>();
  sounds = AddAudioSources(*object, static_cast<int>(clips.size()));
  int k = 0;
  for (const std::string_view clip : clips)
    sounds[k++]->clip = soundsHandler ? soundsHandler->GetSound(clip) : nullptr;
  SetAudioMixers(sounds, "Experience", "Character");
}

void Robot_Head::Start() {
  anim = object->Get<Animator>();
  TakeSounds({"robot_head_on", "robot_head_off"});
}

void Robot_Head::OnPress() {
  if (In(kInitial)) {
    anim->SetTrigger("head_mode_display");
    displayHead = true;
    sounds[0]->Play();
  } else if (In(kDisplay)) {
    anim->SetTrigger("head_mode_on");
    if (buttons) buttons->playRandomVoice();
  } else if (In(kModeOff)) {
    if (Toss()) {
      anim->SetTrigger("head_mode_on");
    } else {
      anim->SetTrigger("head_mode_cube");
      displayHead = false;
      sounds[1]->Play();
    }
  }
}

void RobotArm::Start() {
  anim = object->Get<Animator>();
  TakeSounds({"robot_arm_on", "robot_arm_off", "robot_arm_roll", "robot_arm_pick"});
}

bool& RobotArm::Displayed() const {
  return side == "left" ? displayArmLeft : displayArmRight;
}

void RobotArm::Fire(std::string_view move, int sound) {
  if (!anim) return;
  anim->SetTrigger(fmt::format("arm_{}_{}", side, move));
  if (sound >= 0) sounds[sound]->Play();
}

void RobotArm::OnPress() {
  // The full name is layer, dot, state, such as "Arm Left State.robot_arm_left_stay", and must
  // match what robot_moves::Arm builds.
  const auto state = [&](std::string_view name) {
    return fmt::format("Arm {} State.robot_arm_{}_{}", side == "left" ? "Left" : "Right", side,
                       name);
  };
  if (In(state("mode_initial"))) {
    Fire("mode_display", 0);
    Displayed() = true;
  } else if (In(state("mode_display"))) {
    if (Toss()) {
      Fire("mode_pick", 3);
    } else {
      Fire("mode_roll", 2);
    }
  } else if (In(state("stay"))) {
    // Range gives 0, 1 or 2: fold, pick or roll. The arm comes to this state after a pick or a
    // roll, so the first tap on an opened arm does not fold it.
    switch (Random::Range(0, 3)) {
      case 0:
        Fire("mode_cube", 1);
        Displayed() = false;
        break;
      case 1:
        Fire("mode_pick", 3);
        break;
      default:
        Fire("mode_roll", 2);
    }
  }
}

void RobotLeg::Start() {
  // The foot has the collider; the leg's outer node swings it.
  const Ref<Object> leg = object->Parent();
  // AddRobot puts the animator two nodes above the foot: in
  // robot_leg_left/robot_leg_left/robot_foot, on the first of the three.
  const Ref<Object> hip = leg ? leg->Parent() : nullptr;
  anim = AnimatorOf(hip.Get());
  if (hip) {
    soundsHandler = hip->GetInParents<SoundsHandler>();
  }
  TakeSounds({"robot_leg_on", "robot_leg_off"});
}

bool& RobotLeg::Displayed() const {
  return side == "left" ? displayLegLeft : displayLegRight;
}
bool& RobotLeg::Standing() const {
  return side == "left" ? displayLegLeftOn : displayLegRightOn;
}

void RobotLeg::Fire(std::string_view move, int sound) {
  if (!anim) return;
  anim->SetTrigger(fmt::format("leg_{}_{}", side, move));
  if (sound >= 0) sounds[sound]->Play();
}

void RobotLeg::OnPress() {
  const auto state = [&](std::string_view name) {
    return fmt::format("Leg {} State.robot_leg_{}_{}", side == "left" ? "Left" : "Right", side,
                       name);
  };
  if (In(state("mode_initial"))) {
    Fire("mode_display", 0);
    Displayed() = true;
    Standing() = false;
  } else if (In(state("mode_display"))) {
    // A leg stood up from here has Standing set and Displayed clear, so it counts as folded only
    // when both are false; Piece::Folded tests the two.
    Fire("stand_up_on", 1);
    Standing() = true;
    Displayed() = false;
  } else if (In(state("stand_up_on"))) {
    const bool lift = Toss();
    Fire(lift ? "stand_up_off" : "mode_cube", 1);
    Displayed() = lift;
    Standing() = false;
  } else if (In(state("stand_up_off"))) {
    Fire("stand_up_on", 1);
    Standing() = true;
  }
}

void Robot_Buttons::Start() {
  const Ref<Object> holder = object->Parent();
  // The four buttons share this animator, so while the buttons' move plays, In(kInitial) is false
  // for them all and presses are ignored.
  anim = AnimatorOf(holder ? holder->Parent().Get() : nullptr);
  TakeSounds({"robot_voice_1", "robot_voice_2", "robot_voice_3"});
}

void Robot_Buttons::playRandomVoice() {
  sounds[Random::Range(0, 3)]->PlayDelayed(1.5f);
}

namespace {

/// What the buttons do to one piece: its flags, its triggers and its sounds.
struct Piece {
  // Null for an arm or leg that the robot lacks, which `present` in OnPress tests. The head's is
  // never null: its flag is static, and its `fire` does nothing without a head.
  bool* displayed;
  /// A leg's; absent for the head and the arms.
  bool* standing;
  // An arm or a leg adds its own prefix, so it is given "mode_roll"; the head takes the whole
  // trigger, "head_mode_on". A sound of -1 is silent.
  std::function<void(std::string_view trigger, int sound)> fire;
  std::string displayTrigger;
  std::string cubeTrigger;

  bool Folded() const { return !*displayed && !(standing && *standing); }
  void Unfold(bool withSound = true) {
    fire(displayTrigger, withSound ? 0 : -1);
    *displayed = true;
    // Unfolding leaves a leg hanging, so a caller that goes on to stand it up sets `standing`
    // after this call.
    if (standing) *standing = false;
  }
  void Fold() {
    fire(cubeTrigger, 1);
    *displayed = false;
    if (standing) *standing = false;
  }
};

Piece HeadPiece() {
  return {&Robot::displayHead, nullptr,
          [](std::string_view trigger, int sound) {
            if (!Robot::head || !Robot::head->anim) return;
            Robot::head->anim->SetTrigger(trigger);
            if (sound >= 0) Robot::head->sounds[sound]->Play();
          },
          "head_mode_display", "head_mode_cube"};
}

Piece ArmPiece(RobotArm* arm) {
  return {arm ? &arm->Displayed() : nullptr, nullptr,
          [arm](std::string_view trigger, int sound) {
            if (arm) arm->Fire(trigger, sound);
          },
          "mode_display", "mode_cube"};
}

Piece LegPiece(RobotLeg* leg) {
  return {leg ? &leg->Displayed() : nullptr, leg ? &leg->Standing() : nullptr,
          [leg](std::string_view trigger, int sound) {
            if (leg) leg->Fire(trigger, sound);
          },
          "mode_display", "mode_cube"};
}

}  // namespace

void Robot_Buttons::OnPress() {
  if (!In(kInitial)) return;
  RobotArm* const arms[] = {armLeft.Get(), armRight.Get()};
  RobotLeg* const legs[] = {legLeft.Get(), legRight.Get()};
  Piece pieces[] = {HeadPiece(), ArmPiece(arms[0]), ArmPiece(arms[1]), LegPiece(legs[0]),
                    LegPiece(legs[1])};
  const auto present = [](const Piece& piece) { return piece.displayed != nullptr; };
  Piece& head = pieces[0];

  if (object->name == "robot_button_top") {
    display = !display;
    for (Piece& piece : pieces) {
      if (!present(piece)) continue;
      // A piece that is already as wanted is left alone. If taps have opened just the left arm and
      // `display` turns true, the other four pieces unfold and that arm gets no trigger.
      if (display && piece.Folded()) {
        piece.Unfold();
        if (&piece == &head) playRandomVoice();
      } else if (!display && !piece.Folded()) {
        piece.Fold();
        // With the legs folded, the middle button's next press has to stand them up, so its toggle
        // goes back to false.
        if (&piece == &pieces[4]) displayLegs = false;
      }
    }
  } else if (object->name == "robot_button_left") {
    anim->SetTrigger("buttons_move");
    if (head.Folded()) head.Unfold();
    // This is fired in the same press as the unfolding. The head's controller takes it only from
    // the display and held-up states, so the look cannot start before the unfolding ends.
    head.fire("head_mode_on", -1);
    for (int k : {1, 2}) {
      if (!present(pieces[k])) continue;
      if (pieces[k].Folded()) pieces[k].Unfold();
      pieces[k].fire("mode_roll", 2);
    }
    for (int k : {3, 4}) {
      Piece& leg = pieces[k];
      if (!present(leg)) continue;
      if (leg.Folded()) leg.Unfold();
      if (!*leg.standing) {
        leg.fire("stand_up_on", 0);
        *leg.standing = true;
      }
    }
    // The next press of the middle button turns this to false and so folds the legs.
    displayLegs = true;
  } else if (object->name == "robot_button_middle") {
    displayLegs = !displayLegs;
    for (int k : {3, 4}) {
      Piece& leg = pieces[k];
      if (!present(leg)) continue;
      // Taps move the legs without touching the toggle, so a leg that already stands is passed
      // over. A folded one unfolds silently, because standing up plays the same sound.
      if (!*leg.standing && displayLegs) {
        if (leg.Folded()) leg.Unfold(false);
        leg.fire("stand_up_on", 0);
        *leg.standing = true;
      } else if (!displayLegs && !leg.Folded()) {
        leg.Fold();
      }
    }
  } else if (object->name == "robot_button_right") {
    for (int k : {2, 1}) {
      if (!present(pieces[k])) continue;
      if (pieces[k].Folded()) pieces[k].Unfold();
      pieces[k].fire("mode_pick", 3);
    }
    playRandomVoice();
  }
}

void RobotArmFinger::Start() {
  rotation = object->Euler();
  position = object->LocalPosition();
}

void RobotArmFinger::LateUpdate() {
  // The z angle is read afresh, so the pinch in the arm's clip gets through, while x and y go back
  // to what they were at Start.
  object->SetEuler({rotation.x, rotation.y, object->Euler().z});
  object->SetLocalPosition(position);
}

Object& AddRobot(Object& character, const BehaviourRules& /*rules*/) {
  // Flags left from an earlier robot would show pieces as unfolded while this one starts folded,
  // and the buttons would not open them.
  Robot::resetDisplay();
  Robot::robot_buttons = character.Find("robot_buttons");
  if (const Ref<Object> inner =
          Robot::robot_buttons ? Robot::robot_buttons->Find("robot_buttons") : nullptr) {
    Robot::robot_buttons->Add<Animator>(robot_moves::Buttons(*Robot::robot_buttons));
    for (const auto& [name, node, size] :
         {std::tuple{"robot_button_left", &Robot::controller_button_left, Vec3(0.16f, 0.16f, 0.1f)},
          {"robot_button_right", &Robot::controller_button_right, Vec3(0.16f, 0.16f, 0.1f)},
          {"robot_button_middle", &Robot::controller_button_middle, Vec3(0.16f, 0.16f, 0.1f)},
          {"robot_button_top", &Robot::controller_button_top, Vec3(0.56f, 0.13f, 0.1f)}}) {
      *node = inner->Find(name);
      if (!*node) continue;
      (*node)->Add<BoxCollider>(size);
      (*node)->Add<Robot_Buttons>();
    }
  }
  Robot::controller_head = character.Find("robot_head");
  if (Robot::controller_head) {
    Robot::controller_head->Add<Animator>(robot_moves::Head(*Robot::controller_head));
    Robot::controller_head->Add<BoxCollider>(Vec3(0.8f, 0.5f, 0.8f)).center = {0, 0.5f, 0};
    Robot::controller_head->Add<Robot_Head>();
  }
  const auto arm = [&](std::string_view side, Ref<Object>& node, auto add) {
    node = character.Find(fmt::format("robot_arm_{}", side));
    if (!node) return;
    node->Add<Animator>(robot_moves::Arm(*node, side));
    const float out = node->LocalPosition().x < 0 ? -1.0f : 1.0f;
    node->Add<BoxCollider>(Vec3(0.3f, 0.62f, 0.3f)).center = {out * 0.1f, -0.22f, 0};
    add(*node);
    for (Object* part : node->Subtree()) {
      if (part->name.starts_with("robot_finger")) part->Add<RobotArmFinger>();
    }
  };
  arm("left", Robot::controller_arm_left, [](Object& node) { node.Add<Robot_Arm_Left>(); });
  arm("right", Robot::controller_arm_right, [](Object& node) { node.Add<Robot_Arm_Right>(); });
  const auto leg = [&](std::string_view side, Ref<Object>& node, auto add) {
    const std::string name = fmt::format("robot_leg_{}", side);
    const Ref<Object> hip = character.Find(name);
    // The collider and the behaviour go on the foot and the animator on the hip. The leg's shared
    // node is the foot, as SetValues looks there for the behaviour.
    node = character.Find(fmt::format("{0}/{0}/robot_foot", name));
    if (!hip || !node) return;
    hip->Add<Animator>(robot_moves::Leg(*hip, side));
    node->Add<BoxCollider>(Vec3(0.31f, 0.29f, 0.5f)).center = {0, 0.02f, 0.07f};
    add(*node);
  };
  leg("left", Robot::controller_leg_left, [](Object& node) { node.Add<Robot_Leg_Left>(); });
  leg("right", Robot::controller_leg_right, [](Object& node) { node.Add<Robot_Leg_Right>(); });
  // This comes last, as SetValues can only find behaviours that the steps above have added.
  character.Add<Robot>().SetValues();
  return Robot::controller_head ? *Robot::controller_head : character;
}

}  // namespace brinko
