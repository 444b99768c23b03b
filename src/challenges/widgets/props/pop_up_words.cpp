/*
 * Makes words and characters pop up through the animator flag "play". Substantive raises it on its
 * children one after another, and PopUpCharacter raises its own on a press. Each frame FollowPopUp
 * watches the animator, shows the renderer during the intro and lowers the flag at standby.
 */
#include "challenges/widgets/props/pop_up_words.h"

#include "challenges/widgets/helpers/target_presence.h"
#include "challenges/widgets/sound/sound_effects.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/ui/label.h"

namespace brinko {
namespace {

void FollowPopUp(const Object& object, std::string_view introState, std::string_view doneState) {
  Animator& animator = *object.Get<Animator>();
  const Ref<Renderer> renderer = object.Get<Renderer>();
  if (renderer && animator.IsInState(introState)) renderer->SetEnabled(true);
  // Lowering the flag here keeps one press to one pop-up.
  if (animator.IsInState(doneState)) animator.SetBool("play", false);
}

}  // namespace

void Substantive::PlaySubstantive() {
  // The handle is kept even for direct calls, because OnPress tests it to ignore presses
  // meanwhile.
  popping = Run(PopLetters());
  SourceOf(*object).Play();
}

void Substantive::OnPress() {
  if (!popping.IsRunning()) PlaySubstantive();
}

Task Substantive::PopLetters() {
  for (int index = 0; index < object->ChildCount(); ++index) {
    // Four letters start at about 0, 0.12, 0.24 and 0.36 seconds, and the task ends with the last.
    co_await Seconds(index == 0 ? 0 : kLetterInterval);
    object->Child(index).Get<Animator>()->SetBool("play", true);
  }
}

void LetterInSubstantive::Update() {
  // While nothing is tracked, the renderer and the flag both stay as they are.
  if (!World::Get<TargetPresence>().isTracking) return;
  FollowPopUp(*object, "Base Layer.letter_popup_intro", "Base Layer.letter_popup_standby");
}

void PopUpCharacter::Update() {
  FollowPopUp(*object, "Base Layer.character_popup_intro", "Base Layer.character_popup_standby");
}

void PopUpCharacter::OnPress() {
  Animator& animator = *object->Get<Animator>();
  // This idle state is not the pop-up's own standby that Update waits for, so a press during a
  // pop-up does nothing.
  if (!animator.IsInState("Base Layer.standby")) return;
  animator.SetBool("play", true);
  SourceOf(*object).Play();
}

void BrinkoCharacter::AddAudioSources(Object& target, int count) {
  for (int added = 0; added < count; ++added) {
    target.Add<AudioSource>().playOnWake = false;
  }
}

void BrinkoCharacter::PlayEnvironmentSound() {
  if (audioEnv) audioEnv->Play();
}

int BrinkoCharacter::GetRandomAnimation(int count) {
  const int previous = lastAnimation;
  do {
    lastAnimation = Random::Range(0, count);
  } while (count > 1 && lastAnimation == previous);
  return lastAnimation;
}

void Syllable2D::Update() {
  const Label& label = *object->Get<Label>();
  const Vec2 extent(label.PreferredWidth(), label.PreferredHeight());
  // Stores the new extent while comparing, so an unchanged label is logged once.
  if (std::exchange(logged, extent) != extent)
    LogInfo("{} takes {} by {}", label.text, extent.x, extent.y);
}

}  // namespace brinko
