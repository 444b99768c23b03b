/*
 * Builds one child's row in either of two forms and runs the editing inside it. `AddRow` makes the
 * shared card; `AddChild` adds buttons and a hidden name field, `AddStudent` a number, so `menu`,
 * `buttons` and the field stay unset in a student's row. Renaming swaps the label and buttons for
 * the field and passes the new name to `ProfileChanges`, while removing opens a window that asks
 * first.
 */
#include "menus/parents/profiles/ui_menu_avatar_profile_field.h"

#include "core/brinko_info.h"
#include "core/texts.h"
#include "menus/parents/menu_rows.h"
#include "menus/parents/profiles/profile_changes.h"
#include "menus/parents/profiles/remove_profile_window.h"
#include "menus/parents/profiles/short_names.h"
#include "menus/parents/ui_menu_windows.h"

namespace brinko {
namespace {

using namespace theme;
using MenuRows::AtLeft;
using MenuRows::AtRight;
using MenuRows::Between;
using Row = UIMenuAvatarProfileField;

// Both buttons are made at this one place. `ShowPlaying` then hides one or moves the other, so it
// has to run after the row is built.
constexpr Place kLastButton{.x = 1, .w = 23, .h = 23, .dx = -18};

}  // namespace

Row& Row::AddRow(Object& list, const Children& child, float height) {
  Object& card = MenuRows::AddCard(list, "Profile_" + child.name, height);
  // Has no handler yet: the section that lists the rows binds the touch.
  card.Add<Button>();
  Row& row = card.Add<Row>();
  row.child = child;
  row.edgeField = AddBorder(card, kMist, 8, 2);
  MenuRows::AddAvatar(card, child.color, AtLeft(height / 2, height * 0.66f));
  // Text and place are left to the caller, because the two kinds of row differ in both.
  row.textName = AddLabel(card, "Name", "", {}, MenuRows::kName);
  row.textName->richText = false;
  return row;
}

Row& Row::AddChild(Object& list, const Children& child, UIMenuWindows& menu) {
  Row& row = AddRow(list, child, 44);
  row.menu = menu;
  row.textName->text = ShortNames::InRow(child.name, BrinkoInfo::IsTablet());
  PlaceAt(*row.textName->object, Between(42, 60, -10));

  row.buttons = AddBox(*row.object, "Buttons");
  Button& edit = AddIconButton(*row.buttons, "ButtonEdit", "pencil", kLastButton);
  edit.onClick.Bind(row, &Row::EnableInputField);
  row.editButton = edit.object;
  Button& remove = AddIconButton(*row.buttons, "ButtonRemove", "trash", kLastButton, kRed);
  remove.onClick.Bind(row, &Row::EliminateChildren);
  row.removeButton = remove.object;

  InputField& input =
      *(row.inputNameChildren =
            AddField(*row.object, "InputName", Texts::GetTextUI("mw_tip_0"), Between(41, 8, 26)));
  input.contentType = ContentType::Name;
  input.onEndEdit.Bind(row, &Row::DisableInputField);
  input.object->SetActive(false);
  return row;
}

Row& Row::AddStudent(Object& list, const Children& child, int number) {
  Row& row = AddRow(list, child, 30);
  row.textName->text = ShortNames::InSchoolRow(child.name);
  PlaceAt(*row.textName->object, Between(45, 6, -6));
  AddLabel(*row.object, "Number", fmt::format("{}.", number), AtLeft(35, 16),
           {.size = 10, .color = kSoftInk});
  return row;
}

void Row::ShowPlaying(std::string_view playingId) {
  const bool playing = child.id == playingId;
  MenuRows::MarkInUse(*edgeField, playing);
  // A student's row has no buttons and is done here.
  if (!buttons) return;
  removeButton->SetActive(!playing);
  // With the remove button hidden, the edit button takes its place at the edge; otherwise it
  // stands to its left.
  PlaceAt(*editButton, playing ? kLastButton : AtRight(45, kLastButton.w));
}

void Row::EnableInputField() {
  buttons->SetActive(false);
  textName->object->SetActive(false);
  inputNameChildren->object->SetActive(true);
  // Starts from the full name, since the label may show a cut one.
  inputNameChildren->SetText(child.name);
  inputNameChildren->Focus();
}

void Row::DisableInputField(const Text& name) {
  ProfileChanges& changes = *menu->profileChanges;
  // The task runs on `changes` and not on this row: it ends by emitting `changed`, and the rebuild
  // that follows destroys the row.
  if (name != child.name) changes.Run(changes.SaveNewNameChild(child.id, name));
  // Shows the typed name at once, without waiting for the save. If the name is not taken, the
  // rebuild brings back the stored one.
  textName->text = ShortNames::InRow(name, BrinkoInfo::IsTablet());
  textName->object->SetActive(true);
  buttons->SetActive(true);
  inputNameChildren->object->SetActive(false);
}

void Row::EliminateChildren() {
  RemoveProfileWindow::Show(*menu, child);
}

}  // namespace brinko
