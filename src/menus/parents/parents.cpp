#include "menus/parents/parents.h"

#include "menus/parents/gate/ui_windows_access.h"
#include "platform/scene/object_template.h"
#include "shell/main_scene_link.h"

namespace brinko {

void RegisterParents() {
  Templates::Register(MainTemplates::kParentsGate, UIWindowsAccess::Build);
}

}  // namespace brinko
