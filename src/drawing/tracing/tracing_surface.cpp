/*
 * Builds a tracing surface out of scene objects, wires them into the judge's fields, and supplies
 * the small effects that go with it. The two ink layers are children of the template layer and
 * stretch over it, while the markers and the hand follow it under the root. All these pictures
 * refuse touches; the markers and the hand start inactive until they are shown.
 */
#include "drawing/tracing/tracing_surface.h"

#include <cmath>
#include <numbers>

#include "behaviours/scene_utils.h"
#include "content/clips.h"
#include "platform/animation/animator.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr char kHandPicture[] = "Drawing/hand";
constexpr char kSparkle[] = "Prefabs/Drawing/Sparkle";

Image& AddLayer(Object& parent, std::string name) {
  Object& layer = parent.AddRectChild(std::move(name));
  layer.Rect().Stretch();
  Image& image = layer.Add<Image>();
  image.takesTouches = false;
  return image;
}

/// A round marker. Its picture keeps its size when the judge sizes the marker by the end radius.
Object& AddMarker(Object& parent, std::string name, float side, Color fill, Color ring) {
  Object& marker = parent.AddRectChild(std::move(name));
  marker.Rect().SetSize(theme::Units(Vec2(side)));
  // `CircleAnimations` addresses this child as "Look", so the two names must stay the same.
  Object& look = marker.AddRectChild("Look");
  look.Rect().SetSize(theme::Units(Vec2(side)));
  Image& face = look.Add<Image>(fill);
  face.SetRadius(theme::kRound);
  face.takesTouches = false;
  Image& border = theme::AddBorder(look, ring, theme::kRound, 2.5f);
  border.takesTouches = false;
  look.Add<PulseMarker>();
  marker.SetActive(false);
  return marker;
}

/// The end circle pops when the finger comes down and when the stroke is done.
Asset<AnimatorController> CircleAnimations() {
  const auto pop = MakeAsset<AnimationClip>("end");
  pop->Scale("Look", {{0, Vec3(1)}, {0.15f, Vec3(1.35f)}, {0.35f, Vec3(1)}});
  const auto controller = MakeAsset<AnimatorController>();
  // The trigger is heard only in "idle", and the end of the 0.35 s clip leads back there, so that
  // a later trigger can play the pop again.
  controller->AddLayer()
      .State("idle")
      .State("end", pop)
      .When("end", "idle", "end")
      .After("end", "idle");
  return controller;
}

void BuildSparkle(Object& root) {
  root.MakeRect().SetSize(theme::Units(Vec2(34)));
  for (int ray = 0; ray < 3; ++ray) {
    Image& star = theme::AddIcon(root, "star", {.w = 0, .h = 0}, Color::Hex(0xFFD34E));
    star.takesTouches = false;
    // The three rays stand at 0, 40 and 80 degrees, with opacities of 0.9, 0.65 and 0.4.
    star.object->SetLocalEuler({0, 0, 40.0f * static_cast<float>(ray)});
    star.color.a = 0.9f - 0.25f * static_cast<float>(ray);
  }
  root.Add<SparkleBurst>();
}

}  // namespace

DynamicFreeTracing& AddTracingSurface(Object& parent, std::string name, const theme::Place& place,
                                      const TracingSurfaceStyle& style) {
  if (!Templates::Find(kSparkle)) Templates::Register(kSparkle, BuildSparkle);
  Object& root = theme::AddBox(parent, std::move(name), place);
  Image& base = AddLayer(root, "Template");
  base.preserveAspect = false;
  Image& under = AddLayer(*base.object, "Under");
  // Added after "Under", so that the stroke being drawn lies over the strokes kept.
  Image& over = AddLayer(*base.object, "Over");

  DynamicFreeTracing& judge = root.Add<DynamicFreeTracing>();
  judge.imageBase = base;
  judge.imageUnder = under;
  judge.imageOver = over;
  judge.colorStroke = style.stroke;
  judge.colorRight = style.right;
  judge.colorWrong = style.wrong;
  judge.penThickness = style.penThickness;
  judge.endingDistance = style.endingDistance;
  judge.reactionDuration = style.reactionDuration;
  judge.showDrawIndicator = style.showDrawIndicator;

  judge.helperCircle = AddMarker(root, "HelperCircle", 22, Color::Hex(0xFFD34E).WithAlpha(0.35f),
                                 Color::Hex(0xFFB066));
  judge.helperCircle->Add<Animator>(CircleAnimations());
  judge.drawIndicator = AddMarker(root, "StartDot", 20, Color::Hex(0x12855B), kWhite);
  judge.helperCircleEffect = Templates::Find(kSparkle);

  Object& hand = root.AddRectChild("ExampleHand");
  hand.Rect().SetSize(theme::Units(Vec2(44)));
  // The fingertip is the point that moves along the stroke.
  hand.Rect().SetPivot({0.42f, 0.95f});
  Image& picture = hand.Add<Image>(theme::Picture(kHandPicture));
  picture.preserveAspect = true;
  picture.takesTouches = false;
  hand.SetActive(false);
  judge.exampleHand = hand;

  judge.audioRight = root.Add<AudioSource>();
  judge.audioRight->clip = Clips::GetAudioClip("Touch/card_success", ClipKind::EN);
  judge.audioWrong = root.Add<AudioSource>();
  judge.audioWrong->clip = Clips::GetAudioClip("Touch/card_wrong", ClipKind::EN);
  return judge;
}

// With the default `amount` the scale swings between 0.88 and 1.12 of `rest`, once in 1.1 s.
// `rest` was read in `Wake`, so the wave does not build on its own result.
void PulseMarker::Update() {
  age += Time::Delta();
  const float wave = std::sin(age / period * 2 * std::numbers::pi_v<float>);
  object->SetLocalScale(rest * (1 + amount * wave));
}

// `rest` is read once, before the first change, since each step sets the scale from it. With the
// default growth of 2.2, a share of 0.5 gives 1.6 times `rest` and an opacity of 0.5.
Task SparkleBurst::Burst() {
  const Vec3 rest = object->LocalScale();
  co_await SceneUtils::OverTime(seconds, [this, rest](float share) {
    object->SetLocalScale(rest * (1 + (growth - 1) * share));
    for (Object* child : object->Children()) {
      if (const Ref<Image> image = child->Get<Image>()) image->color.a = 1 - share;
    }
  });
  object->Destroy();
}

// The answer depends on `timesWrong` before the call, which runs 0, 1, 2, 3, 1, 2, 3 and so on.
// The first seven calls therefore give no, yes, no, yes, yes, no, yes. The 0 comes only once,
// which is why the first error is silent and the fourth is not.
bool TracingErrorReminder::OnError() {
  const int before = timesWrong;
  timesWrong = before + 1 >= 4 ? 1 : before + 1;
  return before == 1 || before == 3;
}

}  // namespace brinko
