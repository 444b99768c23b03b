/*
 * Shows a child's avatar and name with a button that deletes the profile through the menu's
 * `ProfileChanges`. The window destroys itself when the deletion stands or when it is closed, and
 * stays open after a refusal.
 */
#include "menus/parents/profiles/remove_profile_window.h"

#include "menus/parents/menu_rows.h"
#include "menus/parents/profiles/profile_changes.h"
#include "menus/parents/ui_menu_windows.h"
#include "shell/windows/window_frame.h"

namespace brinko {

void RemoveProfileWindow::Show(UIMenuWindows& menu, const Children& child) {
  WindowFrame frame(menu.Window(), "WindowRemoveConfirmation", "trash", theme::kRed);
  RemoveProfileWindow& window = frame.Root().Add<RemoveProfileWindow>();
  window.menu = menu;
  // Only the id is kept, as a copy: `child` may belong to the row that opened the window, and a
  // rebuild of the list destroys that row.
  window.idToDeleted = child.id;

  frame.AddTitle("mw_tsst_0");
  frame.AddText("ui_eliminate_profile", 3);
  theme::Place avatar = frame.NextRow(36);
  avatar.w = avatar.h;
  MenuRows::AddAvatar(frame.Panel(), child.color, avatar);
  theme::AddLabel(frame.Panel(), "Name", child.name, frame.NextRow(16, 2),
                  {.font = Typeface::PrintBold})
      .richText = false;
  frame.AddButton(
      "Button_RemoveChildrenProfile", "mw_tb_3", [&window] { window.Run(window.Confirm()); },
      theme::kRed);
  frame.AddClose([&window] { window.object->Destroy(); });
  frame.Root().Get<CanvasGroup>()->SetShown(true);
}

Task RemoveProfileWindow::Confirm() {
  if (co_await menu->profileChanges->RemoveProfileChild(idToDeleted)) object->Destroy();
}

}  // namespace brinko
