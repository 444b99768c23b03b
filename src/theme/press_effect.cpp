#include "theme/press_effect.h"

#include <array>

#include "platform/input/input.h"
#include "platform/scene/easing.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "platform/ui/selectable.h"
#include "theme/art.h"
#include "theme/surfaces.h"

namespace brinko::theme {
namespace {

constexpr float kSqueezed = 0.94f;
constexpr float kSpeed = 0.9f;

/// Degrees at even steps over the wobble.
constexpr std::array kWobble{0.0f, 8.0f, -8.0f, 5.0f, 0.0f};

constexpr std::string_view kCross = "WrongMark";
constexpr std::string_view kCrossIcon = "close";
constexpr float kCrossPop = 0.25f;
/// Long enough to be seen, short enough to be gone before the child tries again.
constexpr float kCrossStays = 1.2f;
constexpr float kCrossGoes = 0.2f;

/// The tilt that a wobble returns to.
class Wobbling final : public Component {
 public:
  Vec3 rest{0};
  Tween tween;
};

}  // namespace

void PressEffect::LateUpdate() {
  held = Input::PointerPressed() ? IsTouched() : held && Input::PointerHeld();
  const float goal = held ? kSqueezed : 1;
  if (factor != goal) Squeeze(MoveTowards(factor, goal, kSpeed * Time::kFrame));
}

void PressEffect::OnDisable() {
  held = false;
  Squeeze(1);
}

bool PressEffect::IsTouched() const {
  if (!Ui::ContainsPixel(*object, Input::PointerPosition())) return false;
  const Ref<Selectable> control = object->Get<Selectable>();
  if (control && !control->IsInteractable()) return false;
  const Ref<Object> touched = Ui::Raycast(Input::PointerPosition());
  return touched && touched->IsWithin(*object);
}

void PressEffect::Squeeze(float amount) {
  // A scale other than the one last set here came from someone else, and is the new rest scale.
  if (object->LocalScale() != restScale * factor) restScale = object->LocalScale();
  factor = amount;
  object->SetLocalScale(restScale * factor);
}

Tween Wobble(Object& object) {
  // A second wobble before the first is over starts from the same rest, not from mid-tilt.
  Wobbling& wobbling = object.GetOrAdd<Wobbling>();
  if (wobbling.tween.IsRunning()) {
    wobbling.tween.Cancel();
  } else {
    wobbling.rest = object.LocalEuler();
  }
  wobbling.tween = Tween::Value(
      object, 0.0f, 1.0f, 0.45f, [shaken = Ref<Object>(object), rest = wobbling.rest](float t) {
        const float at = t * (kWobble.size() - 1);
        const size_t step = std::min(static_cast<size_t>(at), kWobble.size() - 2);
        const float degrees = Lerp(kWobble[step], kWobble[step + 1], at - step);
        if (shaken) shaken->SetLocalEuler(rest + Vec3(0, 0, degrees));
      });
  return wobbling.tween;
}

Asset<Sprite> CrossIcon() {
  return Icon(kCrossIcon);
}

Object& FlashCross(Object& parent, const Place& place) {
  if (const Ref<Object> earlier = parent.Find(kCross)) earlier->Destroy();
  Image& badge = AddPanel(parent, std::string(kCross), place, {.color = kRed, .radius = kRound});
  badge.takesTouches = false;
  AddBorder(*badge.object, kWhite, kRound);
  AddIcon(*badge.object, kCrossIcon, {.spanX = 0.6f, .spanY = 0.6f}).takesTouches = false;
  Object& cross = *badge.object;
  cross.SetLocalScale(0);
  Tween::Scale(cross, Vec3(1), kCrossPop).Easing(Ease::OutBack);
  Tween::Scale(cross, Vec3(0), kCrossGoes)
      .Delay(kCrossPop + kCrossStays)
      .Easing(Ease::InBack)
      .Then(cross, [&cross] { cross.Destroy(); });
  return cross;
}

void MarkWrong(Object& answer) {
  FlashCross(answer, kCornerMark);
  Wobble(answer);
}

}  // namespace brinko::theme
