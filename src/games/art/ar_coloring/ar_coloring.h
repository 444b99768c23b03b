#pragma once

#include <string>
#include <vector>

#include "ar/coloring/drawing_target.h"
#include "challenges/cards/card_rows.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace brinko {
class AudioSource;
}  // namespace brinko

namespace brinko::art {

/// The camera's view of a colouring sheet: what to show the camera, the model that comes alive on
/// it, its facts and the photo.
class ARColoringObjectView final : public Component {
 public:
  /// The facts of a model, each once in a random order before any comes again.
  struct SequenceGenerator {
    explicit SequenceGenerator(int n);
    int Next();

    std::vector<int> seq;
    int idx = -1;
  };

  static constexpr char kInstruction[] = "companion_scan_magic_draw";
  static constexpr int kFacts = 3;

  std::string challengeSlug;
  std::string modelPrefix;
  /// The tracker's name of the sheet, under whose object `drawingTarget` goes once it is there.
  std::string sheetName;
  Ref<DrawingTarget> drawingTarget;
  Ref<ARColoringMarkerBehaviour> marker;
  /// Asks for the sheet while it is not seen.
  Ref<Object> reminderTarget;
  Ref<Object> lightsCamera;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> imgObject;
  Ref<AudioSource> audioInstruction;
  Ref<AudioSource> audioTakePhoto;

  VFS vfs;
  std::string objectId;
  Ref<Object> lastObject;
  Asset<AudioClip> instructionClip;
  bool initialized = false;
  SequenceGenerator dynSeq{kFacts};
  /// Photos saved to the album.
  int picturesTaken = 0;

  void LoadObject(const std::string& id);
  void StartTracking();
  void PlayDidYouKnow();
  void TouchTakeScreeshot();
  /// The view stays until its scene goes.
  void Close() {}

 private:
  void Init();
  void OnMarkerDetected(bool detected);
  /// The sheet goes onto its target's object as soon as the tracker has made it.
  Task PutSheetOnTarget();
  Task TakePictureCR();
};

/// An activity in which a coloured sheet comes alive through the camera. Opening it is its success.
class ARColoringSceneBase : public kit::BaseGame, public ReadyAhead {
 public:
  std::string objectId;
  Ref<ARColoringObjectView> objectView;
  /// The card that opening the activity is recorded on; empty records nothing.
  UniqueCard UNAME_AC;

  void MakeReady() override;
  void Start() override;
};

}  // namespace brinko::art
