#pragma once

#include <string>

#include "ar/paused_content.h"
#include "ar/target_scene.h"
#include "challenges/widgets/helpers/target_presence.h"
#include "platform/scene/world.h"

namespace brinko {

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
    /// The operation of the maths canvas opened last: + - * / or =.
    char operationSymbol = '+';
    /// The child said that the product is at hand.
    bool canScanResource = false;
    /// Those of the target shown last.
    Ref<Object> experience;
    Ref<TargetScene> generation;
  };

  static State& Shared() { return World::Get<State>(); }

  void OnTrackingFound();
  void OnTrackingLost();
  /// Destroys this target's children and every `Experience` on it, so that its next sighting places
  /// content anew.
  void DestroyExperience();
  /// Destroys the content of every target that shows some, and takes those targets as lost.
  static void DropAll();
  /// Shows anew the content of every target in sight that shows none, as a new sighting would.
  static void FindAllInSight();

  /// The object of a target that shows content and whose name matches, or absent.
  static Ref<Object> FindShown(bool (*matches)(std::string_view target));
  /// Whether that target can show its word with Ñ instead.
  static bool HasSwitchNN(std::string_view target);

  bool IsKiteExp() const;
  static void ShowCoverDXQ1(bool shown);

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void OnTrackableStateChanged(bool found);
  bool AlreadyExitExperienceInCube() const;
  void TrackingTheTrackable();
  void EnterView();
  void LeaveView();
  void ShowInterface(bool found) const;
  Task CountWaitTime();
  Ref<TargetScene> OwnGeneration() const;

  /// Content has been shown since the last loss.
  bool wasTracked = false;
  /// In sight, while another face of its cube shows content.
  bool waitsForCube = false;
  std::string slugObjectInTrackable;
  PausedContent paused;
  TaskHandle waitTime;
};

}  // namespace brinko
