/*
 * Handles the button that changes the product. A school's touch goes straight to EnableMode, while
 * a parent's opens a bar that closes by itself after four seconds unless EnableMode is called
 * first. The running coHiddeBarAll is what tells that the bar is open.
 */
#include "screens/main/ui_swich_mode_ar.h"

#include "core/app_modes.h"
#include "core/data_controller.h"
#include "screens/main/mode_selector.h"
#include "shell/widgets/ui_focus_animation.h"
#include "theme/art.h"

namespace brinko {
namespace {

// From BRINKO this gives TQ; from TQ, and from MORVI as well, it gives BRINKO.
APPTYPE OtherSchoolMode() {
  return AppModes::Instance().appType == APPTYPE::BRINKO ? APPTYPE::TQ : APPTYPE::BRINKO;
}

}  // namespace

Asset<Sprite> UISwichModeAR::IconOf(APPTYPE type) {
  if (type == APPTYPE::BRINKO) return theme::Picture("UI/Modes/cubes");
  return theme::Picture(type == APPTYPE::MORVI ? "UI/Modes/art" : "UI/Modes/books");
}

void UISwichModeAR::SetSwichOptionsUI() {
  buttonIcon->sprite =
      IconOf(DataController::IsASchool() ? OtherSchoolMode() : AppModes::Instance().appType);
}

void UISwichModeAR::ShowButtonModeAR(bool shown) {
  buttonSwitchMode->SetActive(shown);
}

void UISwichModeAR::TouchInitialIcon() {
  MainSceneLink& link = MainSceneLink::Instance();
  if (!link.trackedTarget.empty()) link.contentDropped.Emit();
  if (DataController::IsASchool()) {
    EnableMode(OtherSchoolMode());
    return;
  }
  ShowBarAll(true);
  coHiddeBarAll = After(4, [this] {
    ShowBarAll(false);
    // No mode was chosen: a face that stayed in sight shows again what it showed.
    MainSceneLink::Instance().contentWanted.Emit();
  });
}

void UISwichModeAR::EnableMode(APPTYPE type) {
  if (coHiddeBarAll.IsRunning()) {
    // Without this, the timer would still fire after the choice and ask for the old content again.
    coHiddeBarAll.Stop();
    ShowBarAll(false);
    focusVisualReminder->Active();
    After(1.5f, [this] { focusVisualReminder->Disable(); });
  }
  if (type == APPTYPE::BRINKO) {
    modes->EnableModeCube();
  } else if (type == APPTYPE::TQ) {
    modes->EnableModeBook(false);
  } else {
    modes->EnableModeMorvi();
  }
  // Read after the mode has changed, which may set it; no sound starts when the scene is about to
  // be replaced.
  if (!modes->reload) audioEffect->Play();
}

// The bar and the button take turns: exactly one of them is active after each call.
void UISwichModeAR::ShowBarAll(bool shown) {
  barAllModesAR->SetActive(shown);
  ShowButtonModeAR(!shown);
}

}  // namespace brinko
