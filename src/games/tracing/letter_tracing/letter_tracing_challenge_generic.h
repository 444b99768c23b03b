#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/framework/challenge.h"
#include "challenges/framework/level.h"
#include "content/vfs.h"
#include "drawing/challenges/letter_tracing_definition.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"

namespace brinko {

class AnimateScaleUpDown;
class DynamicFreeTracing;
class UIButtonPhoneticSound;
class UIGridGeneric;

/// Every letter tracing activity that a definition describes. The child picks a letter in the
/// grid, hears it, watches its strokes and traces it, again and again until the level is won;
/// dots fly in after the finger and scatter when a stroke goes wrong.
class LetterTracingChallengeGeneric final : public Challenge {
 public:
  /// Empty: the activity being played.
  std::string challengeSlug;
  Ref<DynamicFreeTracing> dynamic;
  Ref<UIGridGeneric> gridGeneric;
  Ref<Object> dynamicTracingRect;
  Ref<CanvasGroup> canvasGroupButtonNext;
  Ref<CanvasGroup> canvasGroupCheckmark;
  Ref<CanvasGroup> canvasGroupCheckmarkCircle;
  Ref<AnimateScaleUpDown> animCheckmark;
  Ref<AnimateScaleUpDown> animCheckmarkCircle;
  Ref<Object> containerButtonFoneticSound;
  Ref<UIButtonPhoneticSound> uIButtonFoneticSound;
  Ref<AudioSource> audioSource;
  /// An inactive dot, copied for each one that flies in.
  Ref<Object> funnyDotPrefab;
  Ref<Object> dotsContainer;
  float minDotDistance = 0.05f;
  Asset<AudioClip> dotScreamClip;

  // While it runs.
  std::optional<LetterTracingGenericDefinition> definition;
  std::vector<std::string> letters;
  std::vector<std::string> optionsGrid;
  VFS soundsVfs;
  /// Choose a letter, trace the letter, follow the model.
  std::vector<Asset<AudioClip>> instructionsCompanion;
  bool firstTimeInstruction = true;
  int numLv = 0;
  Levels levels;
  /// The letter being traced, as the definition writes it.
  std::string currentLetter;
  std::string cardAC;
  int timesWrong = 0;
  /// The dots of the stroke being traced, which scatter when it goes wrong.
  std::vector<Ref<Object>> addedDots;
  Vec2 lastDotPoint{0};
  float cradius = 0;

  void Start() override;

  /// The grid's choice.
  void HandleActionTQ(const std::string& letter);
  /// From the tracing back to the grid, and from the grid out of the activity.
  void TouchButtonExit();
  void TouchNextOption();

  /// Whether the child may trace now: the letter's example is over and no reaction runs.
  bool IsTracing() const;
  /// 0 while the grid shows, 1 while a letter is traced.
  int numView = 0;
  Ref<Canvas> canvas;

  /// The side of the tracing square, as a share of the screen's width.
  static float SizeFactor(const std::string& letter, bool tablet);
  /// Whether the wrong stroke that makes `timesWrong` this is one that the reminder follows.
  static bool RemindsOnError(int timesWrongBefore);

 private:
  Task StartUp();
  Task PickLetter(std::string letter);
  void SetLevel();
  void StartLetter();
  void FillGrid();
  void ChangeSizeByLetter(const std::string& letter);
  Asset<Sprite> LetterSprite(const std::string& letter) const;

  void OnPathFinish();
  void OnStrokeWrong();
  void OnImmediateWrong();
  void OnTracePoint(Vec2 point);

  Task Prompt(std::string letter);
  Task Completion();
  Task Repeat();
  Task CheckmarkDisplay(bool withButton);

  void ShowGroup(const Ref<CanvasGroup>& group, bool shown);
  void HideCheckmarks();
  /// Destroys every dot.
  void ClearDots();
  Vec3 RandomOffPoint() const;

  TaskHandle letterCR;
  /// The pause after a right letter, before it is traced again; leaving stops it.
  TaskHandle repeatCR;
};

}  // namespace brinko
