#pragma once

#include "hubs/menu/hub_info_menu.h"
#include "platform/scene/object.h"

namespace brinko {

/// Swaps the browser's hub. At most two exist: the one shown, and the one on its way out.
class HubsCreator final : public Component {
 public:
  Ref<Object> contHub;
  Ref<Object> hubCamera;

  void CreateHub(const HubInfoMenu& info);

 private:
  Ref<Object> lastHubCreated;
  Ref<Object> newHubCreated;
};

}  // namespace brinko
