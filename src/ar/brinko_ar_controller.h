#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/modes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace brinko {

class Light;
struct LiveSet;
struct TargetDatabase;

/// Decides which targets the camera looks for. `AddArView` puts one in a scene.
class BrinkoARController final : public Component {
 public:
  /// What any script may set without holding the controller. It outlives the scene.
  struct Switches final : Service {
    Switches();

    Ref<BrinkoARController> instance;
    /// A request: rebuild the live targets for the current mode, once the tracker is ready.
    bool needSetTrackables = false;
    /// The camera's view belongs to an activity; cleared when that closes.
    bool arInChallenge = false;
    /// The art product of the next rebuild alone, in place of the current one.
    MORVIMODE specificModeMorvi = MORVIMODE::None;
    /// Asks the child to scan the product, outside the main scene.
    Ref<Object> maskTargetAux;
  };

  static constexpr float kLightIntensity = 0.8f;

  static Switches& Shared() { return World::Get<Switches>(); }
  /// Absent in a scene without the camera's view.
  static Ref<BrinkoARController> Instance() { return Shared().instance; }

  /// The parent of the targets' objects.
  Ref<Object> contTrackables;
  Ref<Light> lightAR;
  /// A canvas that content put up beside itself.
  Ref<Object> objectCreated;

  /// The live targets; a name may be there twice.
  std::vector<std::string> currentTrackablesNames;

  // Questions about the target found last.

  bool IsPartOfItem() const;
  /// A face of cube 1.
  static bool IsAExpCubeVORA1();
  /// One of those, or a marker of the book fair.
  static bool IsAExpCubeVORA2();

  /// Whether that cube face is in view. Always true with workbooks and art products.
  static bool AlreadyExistsInTrackablesList(std::string_view name);

  /// Whether the view belongs to the modelling-clay activity.
  static bool IsModelingClay();

  /// Has the tracker read ahead, on a worker, what finds the markers of that product in a picture,
  /// for a scene over the camera that will look for them: the first picture searched once the
  /// camera opens then waits for none of it.
  static void ReadMarkersAhead(MORVIMODE product);

  void Wake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Rebuild(const LiveSet& set);
  /// False when the database is not stored, or is damaged.
  bool LoadAndActivateDataset(const std::string& id);
  void CleanCurrentTrackables();
  void CreateTrackables(const std::vector<std::string>& names);

  std::vector<std::shared_ptr<const TargetDatabase>> currentDataSets;
};

}  // namespace brinko
