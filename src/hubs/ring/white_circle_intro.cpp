/*
 * Scales a flat white disc in front of the camera up or down, then hides it and switches the
 * canvas of "CanvasUI" back on. AddTo builds the disc inactive and ties it to the
 * transitionStarted signal; Animate replaces a run in progress with a new one, and the coroutine
 * Play carries it out.
 */
#include "hubs/ring/white_circle_intro.h"

#include "challenges/framework/challenge_signals.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace brinko {
namespace {

constexpr float kDistance = 95;
/// Reaches past the corners of any view at that distance.
constexpr float kDiameter = 260;

}  // namespace

WhiteCircleIntro& WhiteCircleIntro::AddTo(Object& camera) {
  Object& root = camera.AddChild("WhiteCircleIntro");
  root.SetLocalPosition({0, 0, kDistance});
  const Asset<Material> white = Material::Unlit();
  // A late queue without a depth test paints the disc over the scene, even over what stands nearer
  // to the camera.
  white->renderQueue = 10000;
  white->depthTest = false;

  WhiteCircleIntro& intro = root.Add<WhiteCircleIntro>();
  intro.circle = root.AddChild("Circle");
  intro.circle->Add<MeshRenderer>(PrimitiveMesh(Primitive::Cylinder), white);
  // The cylinder's axis is its y, so a quarter turn about x points the round face at the camera.
  intro.circle->SetLocalEuler({90, 0, 0});
  intro.circle->SetActive(false);
  ChallengeSignals::Instance().transitionStarted.Connect(intro, [&intro] { intro.DisplayIntro(); });
  return intro;
}

void WhiteCircleIntro::Animate(float from, float to) {
  // A run in progress has a task and a tween on the circle. Both end here, or two runs would fight
  // over its scale.
  playing.Stop();
  Tween::Cancel(circle);
  playing = Run(Play(from, to));
}

Task WhiteCircleIntro::Play(float from, float to) {
  const auto scale = [](float share) { return Vec3(share * kDiameter, 0.01f, share * kDiameter); };
  circle->SetLocalScale(scale(from));
  circle->SetActive(true);
  co_await Tween::Scale(circle, scale(to), 0.9f).Easing(Ease::InOutSine);
  // Long enough for the next scene to take over.
  co_await Seconds(0.6f);
  circle->SetActive(false);
  if (const Ref<Object> ui = FindObject("CanvasUI")) {
    ui->Get<Canvas>()->SetEnabled(true);
    if (const Ref<CanvasGroup> group = ui->Get<CanvasGroup>()) group->SetShown(true);
  }
}

}  // namespace brinko
