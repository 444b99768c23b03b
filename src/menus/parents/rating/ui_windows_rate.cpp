/*
 * Shows five faces and keeps the chosen value until the parent continues or skips. Either answer
 * is handed to UIMenuRatingSection, which stores it, and the window is then destroyed.
 */
#include "menus/parents/rating/ui_windows_rate.h"

#include "menus/parents/rating/ui_menu_rating_section.h"
#include "shell/windows/window_frame.h"
#include "theme/press_effect.h"
#include "theme/theme.h"

namespace brinko {

using namespace theme;

void UIWindowsRate::Show(Object& parent) {
  constexpr int kFaces = 5;
  WindowFrame frame(parent, "WindowsRate", "star", kMagenta);
  UIWindowsRate& window = frame.Root().Add<UIWindowsRate>();
  frame.AddTitle("ui_rate_title");
  frame.AddText("ui_rate_text", 2);
  Object& row = *AddRow(frame.Panel(), "Faces", frame.NextRow(30), 2).object;
  // Faces are added in rising order, because the checkmark of a value is found at that value less
  // one: face 3 has index 2.
  for (int value = 1; value <= kFaces; ++value) {
    window.AddFace(row, value);
  }
  // The handlers refer to the component on the frame's root, so the buttons must not outlive that
  // window.
  frame.AddButton("ButtonContinue", "ui_rate_continue", [&window] { window.TouchInContinue(); });
  frame.AddLink("ButtonSkip", "ui_rate_skip", [&window] { window.TouchInSkip(); });
  frame.Root().Get<CanvasGroup>()->SetShown(true);
}

void UIWindowsRate::AddFace(Object& row, int value) {
  Object& face = AddBox(row, fmt::format("Face{}", value), {.w = 26, .h = 26});
  face.Add<Image>(kClear);
  face.Add<PressEffect>();
  face.Add<Button>().onClick.Bind(*this, &UIWindowsRate::TouchFace, value);
  AddPicture(face, "Picture", Picture(fmt::format("UI/Menu/face_{}", value)));
  Object& checkmark = *AddPanel(face, "Checkmark", {.x = 0.8f, .y = 0.1f, .w = 13, .h = 13},
                                {.color = kGreen, .radius = kRound})
                           .object;
  AddIcon(checkmark, "check", {.w = -4, .h = -4});
  checkmark.SetActive(false);
  checkmarks.emplace_back(checkmark);
}

void UIWindowsRate::TouchFace(int value) {
  // The old mark is hidden before the new one is shown, so touching the same face twice leaves it
  // marked.
  if (rateValue > 0) checkmarks[rateValue - 1]->SetActive(false);
  rateValue = value;
  checkmarks[value - 1]->SetActive(true);
}

void UIWindowsRate::TouchInContinue() {
  // Without a choice the touch does nothing and the window stays open.
  if (rateValue == 0) return;
  UIMenuRatingSection::Rate(rateValue);
  object->Destroy();
}

void UIWindowsRate::TouchInSkip() {
  UIMenuRatingSection::Skip();
  object->Destroy();
}

}  // namespace brinko
