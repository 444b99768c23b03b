/*
 * Ties the template keys of the parents' gate and menu to the functions that build them, in one
 * call.
 */
#include "menus/parents/parents.h"

#include "menus/parents/gate/ui_windows_access.h"
#include "menus/parents/ui_menu_windows.h"
#include "platform/scene/object_template.h"
#include "shell/main_scene_link.h"

namespace brinko {

void RegisterParents() {
  Templates::Register(MainTemplates::kParentsGate, UIWindowsAccess::Build);
  Templates::Register(MainTemplates::kParentsMenu, UIMenuWindows::Build);
}

}  // namespace brinko
