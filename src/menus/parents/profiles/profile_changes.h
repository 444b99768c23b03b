#pragma once

#include <string>

#include "core/records/logs.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace brinko {

/// Adds, renames and removes a parent's children. A change that cannot be sent now is made here and
/// stays queued; one that the backend does not take is undone, and the companion says why.
class ProfileChanges final : public Component {
 public:
  static bool CheckName(const Text& name) { return name.Trim().Length() > 1; }
  static bool CheckAge(int age) { return age >= 1 && age <= 15; }

  /// These two tell whether the change was made.
  Async<bool> AddNewProfileChild(Children child);
  Async<bool> RemoveProfileChild(std::string childId);
  Task SaveNewNameChild(std::string childId, Text name);

  /// The list of children is to be shown anew.
  Signal<> changed;

 private:
  /// Queues the change, sends it if it can go now, and tells whether it stands.
  static Async<bool> Submit(BrinkoLog_CHILD change, bool connected);
};

}  // namespace brinko
