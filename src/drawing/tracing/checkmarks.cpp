/*
 * Plays the praise for a traced shape as a timed task over two marks, a tick and a ring, each with
 * a group that governs sight and touch and an animation that governs size. AddCheckmarks builds
 * the marks, connects them to the component and leaves them hidden. Show and Hide need those
 * references set; only the voice may be absent.
 */
#include "drawing/tracing/checkmarks.h"

#include "challenges/kit/praise.h"
#include "theme/theme.h"

namespace brinko {

void Checkmarks::ShowGroup(CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1.0f : 0.0f;
  group.blocksTouches = shown;
  group.interactable = shown;
}

// The growing and shrinking are started here but not awaited; the two waits alone set the pace.
// The ring therefore starts to grow as the tick starts to shrink.
Task Checkmarks::Show(Ref<CanvasGroup> nextButton) {
  ShowGroup(*canvasGroupCheckmark, true);
  animCheckmark->SetAnimToTarget();
  co_await Seconds(0.5f);
  if (voice) {
    voice->clip = Congratulations::GetAudioClipRandomCongratulation();
    voice->Play();
  }
  animCheckmark->SetAnimToOrigin();
  ShowGroup(*canvasGroupCheckmarkCircle, true);
  animCheckmarkCircle->SetAnimToTarget();
  if (!nextButton) co_return;
  co_await Seconds(1.5f);
  ShowGroup(*nextButton, true);
}

void Checkmarks::Hide() {
  for (const Ref<CanvasGroup>& group : {canvasGroupCheckmark, canvasGroupCheckmarkCircle})
    ShowGroup(*group, false);
  // Both directions are called off before the scale is set, whichever way the mark was moving.
  for (const Ref<AnimateScaleUpDown>& anim : {animCheckmark, animCheckmarkCircle}) {
    anim->goToTarget = false;
    anim->goToOrigin = false;
    anim->SetNormalScale();
  }
}

Checkmarks& AddCheckmarks(Object& parent, const theme::Place& place) {
  Object& root = theme::AddBox(parent, "Checkmarks", place);
  Checkmarks& marks = root.Add<Checkmarks>();
  const auto add = [&](std::string name, float side) -> Object& {
    Object& mark = theme::AddBox(root, std::move(name), {.w = side, .h = side});
    AnimateScaleUpDown& anim = mark.Add<AnimateScaleUpDown>();
    // It has woken already: rest it at no size now.
    anim.SetZeroScale();
    // Both times are shorter than the 0.5 s that Show waits before it sends the tick back.
    anim.secondsToTarget = 0.3f;
    anim.secondsToOrigin = 0.3f;
    mark.Add<CanvasGroup>();
    return mark;
  };
  Object& ring = add("CheckmarkCircle", 96);
  Image& band = theme::AddBorder(ring, Color::Hex(0x12855B), theme::kRound, 6);
  band.takesTouches = false;
  Image& inside = theme::AddIcon(ring, "check", {.w = -30, .h = -30}, Color::Hex(0x12855B));
  inside.takesTouches = false;

  Object& tick = add("Checkmark", 84);
  Image& disc = tick.Add<Image>(Color::Hex(0x12855B));
  disc.SetRadius(theme::kRound);
  disc.takesTouches = false;
  Image& sign = theme::AddIcon(tick, "check", {.w = -24, .h = -24}, kWhite);
  sign.takesTouches = false;

  marks.canvasGroupCheckmark = tick.Get<CanvasGroup>();
  marks.canvasGroupCheckmarkCircle = ring.Get<CanvasGroup>();
  marks.animCheckmark = tick.Get<AnimateScaleUpDown>();
  marks.animCheckmarkCircle = ring.Get<AnimateScaleUpDown>();
  marks.voice = root.Add<AudioSource>();
  for (const Ref<CanvasGroup>& group :
       {marks.canvasGroupCheckmark, marks.canvasGroupCheckmarkCircle})
    Checkmarks::ShowGroup(*group, false);
  return marks;
}

}  // namespace brinko
