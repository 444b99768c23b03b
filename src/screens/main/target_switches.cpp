/*
 * Builds the buttons that switch what a cube's face shows, and passes on each choice. The state
 * lives in MainSceneLink: a touch writes the choice there and then emits a signal. With no target
 * tracked, a touch changes nothing.
 */
#include "screens/main/target_switches.h"

#include "core/intelligence_facts.h"
#include "platform/base/strings.h"
#include "shell/brinko_analytics.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

TargetSwitches& TargetSwitches::AddTo(Object& parent) {
  Object& box = AddBox(parent, "TargetButtons", {.x = 1, .w = 30, .h = 66, .dx = -22});
  TargetSwitches& self = box.Add<TargetSwitches>();
  const Card letter = AddCard(box, "ButtonSwitchNN", {.h = 30, .dy = 54});
  letter.object.Add<Button>().onClick.Bind(self, &TargetSwitches::ChangeExperience);
  self.btSwitchNN = letter.picture;

  // A little above the middle, clear of the ring of the companion's hub, which reaches the right
  // side of the phone below it.
  self.buttonsInterIntra = AddColumn(box, "InterIntra", {.dy = 8}).object;
  for (const INTELLIGENCE intelligence : {INTELLIGENCE::INTER, INTELLIGENCE::INTRA}) {
    const std::string key = NameOf(intelligence);
    AddCard(*self.buttonsInterIntra, "ButtonSwitch" + key, {.w = 30, .h = 30},
            Picture(IntelligenceFacts::GetIconPathIntelligence(key)))
        .object.Add<Button>()
        .onClick.Bind(self, &TargetSwitches::SetExperience, intelligence);
  }
  // Both calls use the references set above, so they come after everything is built.
  self.HideNN();
  self.ShowButtonsInterIntra(false);
  return self;
}

void TargetSwitches::DisplayNN() {
  // The button offers the letter that is not showing.
  btSwitchNN->sprite =
      Picture(MainSceneLink::Instance().displayExpNN ? "UI/switch_letter_n_button_square"
                                                     : "UI/switch_letter_nn_button_square");
  // Switches the parent of the picture's object, so that whatever else lies under that parent
  // shows and hides with it.
  btSwitchNN->object->Parent()->SetActive(true);
}

void TargetSwitches::HideNN() {
  btSwitchNN->object->Parent()->SetActive(false);
}

void TargetSwitches::ShowButtonsInterIntra(bool shown) {
  buttonsInterIntra->SetActive(shown);
}

// The flag is flipped before DisplayNN reads it. From false, a touch makes it true, the button
// turns to the n picture, and the signal carries true.
void TargetSwitches::ChangeExperience() {
  MainSceneLink& link = MainSceneLink::Instance();
  if (link.trackedTarget.empty()) return;
  link.displayExpNN = !link.displayExpNN;
  DisplayNN();
  link.letterNChosen.Emit(link.displayExpNN);
}

void TargetSwitches::SetExperience(INTELLIGENCE intelligence) {
  MainSceneLink& link = MainSceneLink::Instance();
  if (link.trackedTarget.empty()) return;
  BrinkoAnalytics::LogButtonTouch("set_exp_" + AsciiLower(NameOf(intelligence)));
  // Stored before the signal, so that a listener reading the link finds the new choice.
  link.chosenInterIntra = intelligence;
  link.companionChosen.Emit(intelligence);
}

}  // namespace brinko
