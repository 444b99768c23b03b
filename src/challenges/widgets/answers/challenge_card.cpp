/*
 * Runs a picture card from touch to verdict. Set prepares it and names the owner, which hears of
 * touches through Tell. A plain card judges itself at once, a sound-only card pulses and reports,
 * and a confirming card waits for a second touch and leaves the verdict to its owner. Verdict
 * clips are played by the animator and pulses by tweens; both drive the card's scale, so the
 * animator is switched off while a pulse runs and on again for a verdict.
 */
#include "challenges/widgets/answers/challenge_card.h"

#include "content/vfs.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "platform/scene/easing.h"
#include "platform/scene/find.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr std::string_view kCorrectFlag = "touch_correct";
constexpr std::string_view kIncorrectFlag = "touch_incorrect";
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.2f;

Asset<AnimatorController> CardAnimations() {
  const auto hop = MakeAsset<AnimationClip>("correct");
  hop->Scale("", {{0, Vec3(1)}, {0.15f, Vec3(1.14f)}, {0.32f, Vec3(0.97f)}, {0.45f, Vec3(1)}})
      .Relative();
  hop->Scale("Checkmark", {{0, Vec3(0)}, {0.25f, Vec3(1.3f)}, {0.45f, Vec3(1)}});

  const auto shake = MakeAsset<AnimationClip>("incorrect");
  shake
      ->Rotation("", {{0, Vec3(0)},
                      {0.08f, {0, 0, 8}},
                      {0.2f, {0, 0, -8}},
                      {0.32f, {0, 0, 5}},
                      {0.45f, Vec3(0)}})
      .Relative();

  const auto controller = MakeAsset<AnimatorController>();
  // Both clips start from idle, so a flag raised while one plays does not cut it short.
  controller->AddLayer()
      .State("idle")
      .State("correct", hop)
      .State("incorrect", shake)
      .When("touch_correct == true", "idle", "correct")
      .When("touch_incorrect == true", "idle", "incorrect")
      .After("correct", "idle")
      .After("incorrect", "idle");
  return controller;
}

}  // namespace

void ChallengeCard::Set(Ref<Object> owner, std::string id, Asset<Sprite> picture, bool isCorrect,
                        bool isSoundOnly, bool needsConfirmation) {
  instance = owner;
  i18id = std::move(id);
  if (icon) icon->sprite = std::move(picture);
  correct = isCorrect;
  soundOnly = isSoundOnly;
  confirmation = needsConfirmation;
  confirmationPhase = 1;
  interaction = true;
  done = false;
  // Pulses return to this scale, so Set belongs after the card has been scaled and while no tween
  // is moving it; in mid-pulse it would record a scale above rest.
  initialScale = object->LocalScale();
}

void ChallengeCard::Set(Ref<Object> owner, std::string id, const VFS& vfs, bool isCorrect,
                        bool isSoundOnly) {
  // Both markers are cut wherever they occur, while i18id keeps the id whole: "gato_cl" looks for
  // "gato_1" and then "gato_01".
  const std::string name = ReplaceAll(ReplaceAll(id, "_cl", ""), "_pelota", "");
  Asset<Sprite> picture = vfs.Get<Sprite>(name + "_1");
  if (!picture) picture = vfs.Require<Sprite>(name + "_01");
  Set(owner, std::move(id), picture, isCorrect, isSoundOnly);
}

void ChallengeCard::Reset() {
  if (checkmark) checkmark->SetActive(false);
}

void ChallengeCard::Animate() {
  Pulse();
}

void ChallengeCard::Pin() {
  const Ref<Animator> animator = object->Get<Animator>();
  // A second pin during the first reads false here, as the animator is already off, and so leaves
  // the switching on to the first.
  const bool wasEnabled = animator && animator->IsEnabled();
  SetAnimatorEnabled(false);
  // Only ever switching it back on keeps two overlapping pins from leaving it off.
  Pulse().Then(*this, [this, wasEnabled] {
    if (wasEnabled) SetAnimatorEnabled(true);
  });
}

void ChallengeCard::ResetTween() {
  Tween::Cancel(object);
  object->SetLocalScale(1);
  confirmationPhase = 1;
}

void ChallengeCard::SetAnimatorEnabled(bool value) {
  if (const Ref<Animator> animator = object->Get<Animator>()) animator->SetEnabled(value);
}

void ChallengeCard::AnimateCorrect() {
  MarkDone();
  ResetTween();
  // A touch that pulsed the card may have left the animator off, and the flag has no effect on the
  // card until it runs again.
  SetAnimatorEnabled(true);
  RaiseFlag(kCorrectFlag);
}

void ChallengeCard::AnimateIncorrect() {
  ResetTween();
  SetAnimatorEnabled(true);
  RaiseFlag(kIncorrectFlag);
}

void ChallengeCard::OnPointerDown(const PointerEvent&) {
  if (!interaction) return;
  object->SetAsLastSibling();
  // Confirmation wins when both flags are set. A card judged here plays its clip even without an
  // owner, whereas the other two kinds stop at the next line.
  if (!confirmation && !soundOnly) return Judge();
  if (!instance) return;

  SetAnimatorEnabled(false);
  if (confirmation) return Confirm();
  Pulse();
  Tell(&CardOwner::OnTouchCard);
}

void ChallengeCard::Judge() {
  // Marked before the owner is told, so that IsDone already holds in its handler. A wrong card
  // keeps taking touches.
  if (correct) MarkDone();
  RaiseFlag(correct ? kCorrectFlag : kIncorrectFlag);
  Tell(correct ? &CardOwner::OnTouchCorrectCard : &CardOwner::OnTouchIncorrectCard);
}

void ChallengeCard::Confirm() {
  if (confirmationPhase == 1) {
    Tell(&CardOwner::OnFirstTouchCard);
    Tween::Scale(object, initialScale * kPulseScale, 0.5f).Easing(Ease::InOutSine).PingPong();
    confirmationPhase = 2;
  } else {
    // Ends the swing of the first touch and restores phase 1 before the owner judges, so a card
    // judged wrong again asks for two touches.
    ResetTween();
    Tell(&CardOwner::OnSecondTouchCard);
  }
}

void ChallengeCard::MarkDone() {
  done = true;
  interaction = false;
  if (checkmark) checkmark->SetActive(true);
}

void ChallengeCard::RaiseFlag(std::string_view flag) {
  const Ref<Animator> animator = object->Get<Animator>();
  if (!animator) return;
  animator->SetBool(flag, true);
  // The flags must drop before the clip, 0.45 seconds long, is back at idle; one still raised
  // there would start it again.
  After(0.1f, [animator] {
    animator->SetBool(kCorrectFlag, false);
    animator->SetBool(kIncorrectFlag, false);
  });
}

// Grows for 0.2 seconds, then shrinks for 0.2 more, the delay keeping the two apart. The second
// tween is returned, so what Pin chains to it runs after 0.4 seconds, with the card at rest.
Tween ChallengeCard::Pulse() {
  Tween::Scale(object, initialScale * kPulseScale, kPulseSeconds).Easing(Ease::InOutCirc);
  return Tween::Scale(object, initialScale, kPulseSeconds)
      .Delay(kPulseSeconds)
      .Easing(Ease::InOutCirc);
}

void ChallengeCard::Tell(void (CardOwner::*message)(ChallengeCard&)) {
  if (instance) instance->Send(message, *this);
}

ChallengeCard& AddAnswerCard(Object& parent, std::string name, const theme::Place& place) {
  const theme::Card card = theme::AddCard(parent, std::move(name), place);
  return MakeAnswerCard(card.object, card.picture);
}

// The hop's second track finds the badge by the name "Checkmark", so the two must match.
Object& AddCheckmark(Object& card) {
  using namespace theme;
  // Within the card's corner, so that a card at a narrow screen's side keeps all of it.
  Image& badge =
      AddPanel(card, "Checkmark", {.x = 1, .y = 1, .w = 18, .h = 18, .dx = -11, .dy = -11},
               {.color = kGreen, .radius = kRound});
  badge.takesTouches = false;
  AddBorder(*badge.object, kWhite, kRound);
  AddIcon(*badge.object, "check", {.spanX = 0.6f, .spanY = 0.6f});
  badge.object->SetActive(false);
  return *badge.object;
}

ChallengeCard& MakeAnswerCard(Object& card, Ref<Image> picture) {
  Object& checkmark = AddCheckmark(card);
  card.Add<Animator>(CardAnimations());

  ChallengeCard& answer = card.Add<ChallengeCard>();
  answer.icon = picture;
  answer.checkmark = checkmark;
  return answer;
}

}  // namespace brinko
