#pragma once

#include "hubs/menu/hub_info_menu.h"
#include "platform/scene/object.h"

namespace brinko {

/// Stands the companions of a hub of that type on `cast`, with their eyes on the camera, and its
/// previews once they have been downloaded.
void AddHubCompanions(Object& cast, HUB_TYPE_UI type, Ref<Object> camera);

}  // namespace brinko
