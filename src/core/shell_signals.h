#pragma once

#include <string>

#include "platform/scene/world.h"

namespace brinko {

class Object;

/// What the lower layers ask the app's windows to show. With nobody connected, nothing is shown.
class ShellSignals final : public Service {
 public:
  static ShellSignals& Instance() { return World::Get<ShellSignals>(); }

  /// A file was not written; the argument is the megabytes that it needs.
  Signal<float> needSpace;
  /// Show (true) or hide (false) the loading window.
  Signal<bool> loadingWindow;
  /// The name of a list of progress messages, and the entry to show.
  Signal<const std::string&, int> progressMessage;
  /// Target databases must be downloaded and there is no network: the companion says so, and the
  /// message bar shows "ui_msg_need_resources_dataset".
  Signal<> needDatasetInternet;
  /// Shift this UI element out of the unsafe part of the screen.
  Signal<Object&> safeArea;
};

}  // namespace brinko
