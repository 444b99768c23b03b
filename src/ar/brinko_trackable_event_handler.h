#pragma once

#include <array>
#include <string>
#include <vector>

#include "ar/target_scene.h"
#include "ar/target_tables.h"
#include "challenges/widgets/helpers/target_presence.h"
#include "platform/scene/world.h"

namespace brinko {

class AudioSource;

/// On each target's object, which bears the target's name. It shows content when the target is
/// found, hides and pauses it when the target is lost, and destroys it unless the target soon
/// returns.
class BrinkoTrackableEventHandler final : public Component {
 public:
  /// What all targets share. It outlives the scene.
  struct State final : Service {
    /// Some target shows content.
    bool& isTracking = World::Get<TargetPresence>().isTracking;
    /// The content launched last stands up from a wall or a screen, not from a table.
    bool rotate90 = false;
    /// While set, found targets show nothing and go to `TrackingSignals::foundForOperations`.
    bool canvasOperationsActived = false;
    /// The child said that the product is at hand.
    bool canScanResource = false;
    /// Those of the target shown last.
    Ref<Object> experience;
    Ref<TargetScene> generation;
    /// From cube 1 on, the face that shows content, or empty.
    std::array<std::string, TargetTables::kCubeCount> currentExpInCube;
  };

  static State& Shared() { return World::Get<State>(); }

  void OnTrackingFound();
  void OnTrackingLost();
  /// Destroys this target's children and every `Experience` on it, so that its next sighting places
  /// content anew.
  void DestroyExperience();
  /// Destroys the content of every target that shows some, and takes those targets as lost.
  static void DropAll();

  bool IsKiteExp() const;
  static void ShowCoverDXQ1(bool shown);

  void Start() override;
  void OnDestroy() override;

 private:
  bool AlreadyExitExperienceInCube();
  void EnableCube();
  void Show();
  void TrackingTheTrackable();
  void ShowInterface(bool found);
  Task CountWaitTime();

  /// Content has been shown since the last loss.
  bool wasTracked = false;
  std::string slugObjectInTrackable;
  TaskHandle waitTime;
};

}  // namespace brinko
