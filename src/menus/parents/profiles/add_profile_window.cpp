/*
 * Builds the form for a new child and turns its input into a profile. Each edit of a field runs a
 * check that colours both fields; the button runs the same check, then hands a record to the
 * menu's `ProfileChanges`, which decides whether the child is added. The window destroys itself
 * once the child is added or when it is closed.
 */
#include "menus/parents/profiles/add_profile_window.h"

#include "core/texts.h"
#include "menus/parents/profiles/profile_changes.h"
#include "menus/parents/profiles/ui_color_selector.h"
#include "menus/parents/ui_menu_windows.h"
#include "platform/base/strings.h"
#include "shell/companion_lines.h"
#include "shell/ui_views_controller.h"
#include "shell/view_helpers.h"
#include "shell/windows/window_frame.h"
#include "theme/theme.h"

namespace brinko {

void AddProfileWindow::Show(UIMenuWindows& menu) {
  constexpr float kAvatarRoom = 29;
  WindowFrame frame(menu.Window(), "WindowAddProfile", "plus", theme::kGreen);
  AddProfileWindow& window = frame.Root().Add<AddProfileWindow>();
  window.menu = menu;

  frame.AddTitle("mw_tsst_1");
  const theme::Place row = frame.NextRow(25);
  theme::Place besideAvatar = row;
  // The colour selector shares this row. The field loses 29 units of width and moves right by half
  // of that, 14.5, so its right edge stays where it was.
  besideAvatar.w -= kAvatarRoom;
  besideAvatar.dx += kAvatarRoom / 2;
  window.inputNameChildren =
      theme::AddField(frame.Panel(), "InputName", Texts::GetTextUI("mw_tip_0"), besideAvatar);
  window.inputNameChildren->contentType = ContentType::Name;
  window.colorAvatarSelector = UIColorSelector::AddTo(frame.Panel(), row);
  window.inputAgeChildren = frame.AddField("InputAge", "mw_tip_1", ContentType::Integer);
  window.inputAgeChildren->characterLimit = 2;
  for (const Ref<InputField>& field : {window.inputNameChildren, window.inputAgeChildren}) {
    field->onValueChanged.Bind(window, &AddProfileWindow::CheckDataChildren);
  }
  frame.AddButton("ButtonAdd", "mw_tb_2", [&window] { window.Run(window.AddNewProfileChild()); });
  frame.AddClose([&window] { window.object->Destroy(); });
  frame.Root().Get<CanvasGroup>()->SetShown(true);
}

// Text that is no number counts as 0, which `CheckAge` refuses.
int AddProfileWindow::Age() const {
  return ParseInt(inputAgeChildren->GetText()).value_or(0);
}

bool AddProfileWindow::CheckDataChildren() {
  using namespace UIViewsController;
  const auto review = [this](InputField& field, bool good) {
    (good            ? SetGreenInputfield
     : touchContinue ? SetRedInputfield
                     : SetGreyInputfield)(*field.object);
    return good;
  };
  // Both reviews run before their results are joined, so a bad name does not keep the age field
  // from being coloured.
  const bool name =
      review(*inputNameChildren, ProfileChanges::CheckName(inputNameChildren->GetText()));
  const bool age = review(*inputAgeChildren, ProfileChanges::CheckAge(Age()));
  return name && age;
}

Task AddProfileWindow::AddNewProfileChild() {
  // Set before the check, so that this very check can already turn bad fields red.
  touchContinue = true;
  if (!CheckDataChildren()) {
    UIViewsController::PlayMissingInputData();
    co_return;
  }
  // No id is given here: `ProfileChanges::AddNewProfileChild` assigns one. The name is trimmed
  // because `CheckName` measures it that way.
  const Children child{.name = inputNameChildren->GetText().Trim(),
                       .age = Age(),
                       .color = std::string(colorAvatarSelector->Chosen().name)};
  // On false the form stays open with its input, for another try.
  if (co_await menu->profileChanges->AddNewProfileChild(child)) object->Destroy();
}

}  // namespace brinko
