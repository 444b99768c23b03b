/*
 * Builds the state machines that move the robot's head, arms, legs and buttons. For the head, arms
 * and legs, the pose a node has now is taken as its rest, the other poses are derived from it, and
 * cross-fades between clips that hold them do the folding and unfolding. They must therefore be
 * built before anything has moved the nodes. The look, the pick, the roll and the buttons' pulses
 * are keyed clips. Layer, state and trigger names are shared with the behaviours that test and
 * fire them, so both sides have to change together.
 */
#include "experiences/catalogue/robot_moves.h"

#include <fmt/format.h>

namespace brinko::robot_moves {
namespace {

/// Seconds of the cross-fade that folds or unfolds a piece, and of the state that waits for it.
constexpr float kFold = 0.6f;
// This outlasts the cross-fade by 0.1 seconds, so the piece has arrived before `After` leads on to
// the settled state, the one that taps act in.
constexpr float kFoldState = 0.7f;

struct Pose {
  Vec3 position{0};
  Vec3 euler{0};
};

Pose RestOf(const Object& node) {
  return {node.LocalPosition(), node.LocalEuler()};
}

/// A clip that holds each node at its pose for so long.
Asset<AnimationClip> Hold(std::string name, const std::vector<std::pair<std::string, Pose>>& poses,
                          float seconds = 0.1f) {
  auto clip = MakeAsset<AnimationClip>(std::move(name));
  for (const auto& [path, pose] : poses) {
    // Two equal keys only give the clip its length; the movement comes from the cross-fade into
    // it.
    clip->Position(path, {{0, pose.position}, {seconds, pose.position}});
    clip->Rotation(path, {{0, pose.euler}, {seconds, pose.euler}});
  }
  return clip;
}

Pose Moved(Pose pose, Vec3 by, Vec3 turn = Vec3(0)) {
  return {pose.position + by, pose.euler + turn};
}

/// The arm's side, as the sign of x that points away from the body.
float Outwards(const Object& node) {
  return node.LocalPosition().x < 0 ? -1.0f : 1.0f;
}

}  // namespace

Asset<AnimatorController> Head(Object& head) {
  const Pose rest = RestOf(head);
  // For a head resting at y = 1, folded is 0.73 and up is 1.14.
  const Pose folded = Moved(rest, {0, -0.27f, 0});
  const Pose up = Moved(rest, {0, 0.14f, 0});
  auto look = MakeAsset<AnimationClip>("robot_head_on");
  look->Position("", {{0, rest.position}, {0.3f, up.position}, {1.4f, up.position}});
  // The head is up by 0.3 seconds, waits until 0.4, turns 30 degrees one way by 0.7 and the other
  // way by 1.05, and is back to the front at 1.4.
  look->Rotation("", {{0, rest.euler},
                      {0.4f, rest.euler},
                      {0.7f, rest.euler + Vec3(0, 30, 0)},
                      {1.05f, rest.euler + Vec3(0, -30, 0)},
                      {1.4f, rest.euler}});

  auto controller = MakeAsset<AnimatorController>();
  // Robot_Head acts in the initial, display and up_mode_off states. The ones between them lead on
  // by `After`, and a tap there does nothing.
  controller->AddLayer("Head State")
      .State("robot_head_mode_initial", Hold("robot_head_folded", {{"", folded}}))
      .State("robot_head_unfold", Hold("robot_head_unfold", {{"", rest}}, kFoldState))
      .State("robot_head_mode_display", Hold("robot_head_display", {{"", rest}}))
      .State("robot_head_up", look)
      .State("robot_head_up_mode_off", Hold("robot_head_up_held", {{"", up}}))
      .State("robot_head_fold", Hold("robot_head_fold", {{"", folded}}, kFoldState))
      .When("head_mode_display", "robot_head_mode_initial", "robot_head_unfold", kFold)
      .After("robot_head_unfold", "robot_head_mode_display")
      .When("head_mode_on", "robot_head_mode_display", "robot_head_up", 0.2f)
      .When("head_mode_on", "robot_head_up_mode_off", "robot_head_up", 0.2f)
      .After("robot_head_up", "robot_head_up_mode_off")
      .When("head_mode_cube", "robot_head_mode_display", "robot_head_fold", kFold)
      .When("head_mode_cube", "robot_head_up_mode_off", "robot_head_fold", kFold)
      .After("robot_head_fold", "robot_head_mode_initial");
  return controller;
}

Asset<AnimatorController> Arm(Object& arm, std::string_view side) {
  const float out = Outwards(arm);
  const Pose rest = RestOf(arm);
  // Folding goes against `out`, into the body: an arm at x = -0.5 has out = -1 and folds to -0.26.
  // Open, it tilts 20 degrees about z, mirrored from side to side.
  const Pose folded = Moved(rest, {-out * 0.24f, 0.03f, 0});
  const Pose open = Moved(rest, Vec3(0), {0, 0, out * 20});
  const auto name = [&](std::string_view what) {
    return fmt::format("robot_arm_{}_{}", side, what);
  };
  const auto trigger = [&](std::string_view what) {
    return fmt::format("arm_{}_mode_{}", side, what);
  };

  // The arm swings out and its two fingers pinch twice.
  auto pick = MakeAsset<AnimationClip>(name("pick"));
  pick->Position("", {{0, open.position}, {1.4f, open.position}});
  // The 45 degrees come on top of the open 20 and are held from 0.4 to 1.0 seconds; the pinches
  // peak within that time, at 0.6 and 0.9.
  pick->Rotation("", {{0, open.euler},
                      {0.4f, open.euler + Vec3(0, 0, out * 45)},
                      {1.0f, open.euler + Vec3(0, 0, out * 45)},
                      {1.4f, open.euler}});
  for (const auto& [finger, inwards] :
       {std::pair{"robot_finger_1", 1.0f}, {"robot_finger_2", -1.0f}}) {
    const Ref<Object> node = arm.FindDeep(finger);
    if (!node) continue;
    const Vec3 at = node->LocalEuler();
    // The two fingers turn opposite ways, and `out` mirrors them on the other arm: for out = -1,
    // finger 1 turns by -28 degrees and finger 2 by 28.
    const Vec3 pinched = at + Vec3(0, 0, inwards * out * 28);
    pick->Rotation(
        node->name,
        {{0, at}, {0.45f, at}, {0.6f, pinched}, {0.75f, at}, {0.9f, pinched}, {1.1f, at}});
  }
  // The arm goes right round, over the shoulder.
  auto roll = MakeAsset<AnimationClip>(name("roll"));
  roll->Position("", {{0, open.position}, {1.2f, open.position}});
  // The last key is 360 degrees past the first, which is the open pose again, so the arm passes
  // into its stay state without a jump. Linear keeps the speed even.
  roll->Rotation("", {{0, open.euler}, {1.2f, open.euler + Vec3(0, 0, out * 360)}})
      .With(Interpolation::Linear);

  auto controller = MakeAsset<AnimatorController>();
  AnimatorLayer& layer =
      controller->AddLayer(side == "left" ? "Arm Left State" : "Arm Right State");
  layer.State(name("mode_initial"), Hold(name("folded"), {{"", folded}}))
      .State(name("unfold"), Hold(name("unfold"), {{"", open}}, kFoldState))
      .State(name("mode_display"), Hold(name("display"), {{"", open}}))
      .State(name("picking"), pick)
      .State(name("rolling"), roll)
      .State(name("stay"), Hold(name("stay"), {{"", open}}))
      .State(name("fold"), Hold(name("fold"), {{"", folded}}, kFoldState))
      .When(trigger("display"), name("mode_initial"), name("unfold"), kFold)
      .After(name("unfold"), name("mode_display"))
      .After(name("picking"), name("stay"))
      .After(name("rolling"), name("stay"))
      .After(name("fold"), name("mode_initial"));
  // Picking and rolling begin at the open pose that both states hold, so a short fade is enough;
  // folding has to travel and takes kFold.
  for (const std::string& from : {name("mode_display"), name("stay")}) {
    layer.When(trigger("pick"), from, name("picking"), 0.15f)
        .When(trigger("roll"), from, name("rolling"), 0.15f)
        .When(trigger("cube"), from, name("fold"), kFold);
  }
  return controller;
}

Asset<AnimatorController> Leg(Object& hip, std::string_view side) {
  const Ref<Object> leg = hip.Find(hip.name);
  const std::string inner = leg ? leg->name : std::string();
  // The hip only swings and the inner node only slides. With the inner node resting at y = -0.4,
  // folded is -0.08, hanging -0.25 and standing -0.4.
  const Pose swing = RestOf(hip);
  const Pose slide = leg ? RestOf(*leg) : Pose{};
  // Folded, the leg is inside the body; unfolded it hangs half out; standing, its foot is on the
  // ground; lifted, it swings forwards.
  const std::vector<std::pair<std::string, Pose>> folded = {{"", swing},
                                                            {inner, Moved(slide, {0, 0.32f, 0})}};
  const std::vector<std::pair<std::string, Pose>> hanging = {{"", swing},
                                                             {inner, Moved(slide, {0, 0.15f, 0})}};
  const std::vector<std::pair<std::string, Pose>> standing = {{"", swing}, {inner, slide}};
  const std::vector<std::pair<std::string, Pose>> lifted = {
      {"", Moved(swing, Vec3(0), {-40, 0, 0})}, {inner, slide}};
  const auto name = [&](std::string_view what) {
    return fmt::format("robot_leg_{}_{}", side, what);
  };
  // The arm's version adds "mode_" itself; this one does not, since the standing triggers have
  // none.
  const auto trigger = [&](std::string_view what) { return fmt::format("leg_{}_{}", side, what); };

  auto controller = MakeAsset<AnimatorController>();
  AnimatorLayer& layer =
      controller->AddLayer(side == "left" ? "Leg Left State" : "Leg Right State");
  layer.State(name("mode_initial"), Hold(name("folded"), folded))
      .State(name("unfold"), Hold(name("unfold"), hanging, kFoldState))
      .State(name("mode_display"), Hold(name("display"), hanging))
      .State(name("standing"), Hold(name("standing"), standing, kFoldState))
      .State(name("stand_up_on"), Hold(name("stand"), standing))
      .State(name("lifting"), Hold(name("lifting"), lifted, kFoldState))
      .State(name("stand_up_off"), Hold(name("lifted"), lifted))
      .State(name("fold"), Hold(name("fold"), folded, kFoldState))
      .When(trigger("mode_display"), name("mode_initial"), name("unfold"), kFold)
      .After(name("unfold"), name("mode_display"))
      .When(trigger("stand_up_on"), name("mode_display"), name("standing"), kFold)
      .When(trigger("stand_up_on"), name("stand_up_off"), name("standing"), kFold)
      .After(name("standing"), name("stand_up_on"))
      .When(trigger("stand_up_off"), name("stand_up_on"), name("lifting"), kFold)
      .After(name("lifting"), name("stand_up_off"))
      .After(name("fold"), name("mode_initial"));
  // A tap folds a leg only from standing, but the buttons may fold it from any of these three, so
  // each needs the transition.
  for (const std::string& from : {name("mode_display"), name("stand_up_on"), name("stand_up_off")})
    layer.When(trigger("mode_cube"), from, name("fold"), kFold);
  return controller;
}

Asset<AnimatorController> Buttons(Object& holder) {
  // The buttons light up one after another.
  auto move = MakeAsset<AnimationClip>("robot_buttons_move");
  // The starts run 0, 0.25, 0.5 and 0.75, so the last button is back to its size by 1.2 seconds,
  // inside the clip's 1.4. A fifth at this pace would end at 1.45, past the last key. A missing
  // button takes up no time, and those after it move forward.
  float start = 0;
  for (const char* button :
       {"robot_button_top", "robot_button_left", "robot_button_middle", "robot_button_right"}) {
    const Ref<Object> node = holder.FindDeep(button);
    if (!node) continue;
    // The buttons are inside a second node of the holder's name.
    const std::string path = fmt::format("{}/{}", holder.name, node->name);
    const Vec3 size = node->LocalScale();
    move->Scale(path, {{0, size},
                       {start, size},
                       {start + 0.2f, size * 1.35f},
                       {start + 0.45f, size},
                       {1.4f, size}});
    start += 0.25f;
  }
  auto controller = MakeAsset<AnimatorController>();
  controller->AddLayer("Buttons State")
      .State("robot_buttons_mode_initial")
      .State("robot_buttons_move", move)
      .When("buttons_move", "robot_buttons_mode_initial", "robot_buttons_move", 0.1f)
      .After("robot_buttons_move", "robot_buttons_mode_initial");
  return controller;
}

}  // namespace brinko::robot_moves
