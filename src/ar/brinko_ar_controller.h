#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

class BrinkoReminderPlayTracking;
class Light;

/// Decides which targets the camera looks for. `AddArView` puts one in a scene.
class BrinkoARController final : public Component {
 public:
  /// What any script may set without holding the controller. It outlives the scene.
  struct Switches final : Service {
    Ref<BrinkoARController> instance;
    /// A request: rebuild the live targets for the current mode, once the tracker is ready.
    bool needSetTrackables = false;
    /// The camera's view belongs to an activity; cleared when that closes.
    bool arInChallenge = false;
    /// The art product of the next rebuild alone, in place of the current one.
    MORVIMODE specificModeMorvi = MORVIMODE::None;
    /// Asks the child to scan the product, in a scene with no `reminderTracking`.
    Ref<Object> maskTargetAux;
  };

  static Switches& Shared() { return World::Get<Switches>(); }
  /// Absent in a scene without the camera's view.
  static Ref<BrinkoARController> Instance() { return Shared().instance; }

  /// The parent of the targets' objects.
  Ref<Object> contTrackables;
  Ref<Light> lightAR;
  Ref<BrinkoReminderPlayTracking> reminderTracking;
  /// A canvas that content put up beside itself.
  Ref<Object> objectCreated;

  /// The live targets; a name may be there twice.
  std::vector<std::string> currentTrackablesNames;
  /// The ids of the active databases, in the order in which they were loaded.
  std::vector<std::string> currentDataSets;

  // Questions about the target found last.

  bool IsPartOfItem() const;
  /// A face of cube 1.
  static bool IsAExpCubeVORA1();
  /// One of those, or a marker of the book fair.
  static bool IsAExpCubeVORA2();

  /// Whether that cube face is in view. Always true with workbooks and art products.
  static bool AlreadyExistsInTrackablesList(std::string_view name);

  void Wake() override;
  void Update() override;

 private:
  void Rebuild();
  void LoadAndActivateDataset(const std::string& id);
  void CleanCurrentTrackables();
  void CreateTrackables(const std::vector<std::string>& names);
};

}  // namespace brinko
