#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/cards/card_rows.h"
#include "challenges/kit/pick_then_play.h"
#include "challenges/kit/turn_game.h"
#include "content/vfs.h"
#include "drawing/challenges/letter_tracing_definition.h"
#include "drawing/tracing/tracing_surface.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ready_ahead.h"
#include "platform/ui/canvas_group.h"

namespace brinko {

class Canvas;
class Checkmarks;
class DynamicFreeTracing;
class FunnyDots;
class UIButtonPhoneticSound;
class UIGridGeneric;

/// Every letter tracing activity that a definition describes. The child picks a letter in the
/// grid, hears it, watches its strokes and traces it, again and again until the level is won;
/// dots fly in after the finger and scatter when a stroke goes wrong.
class LetterTracingChallengeGeneric final : public kit::PickThenPlay, public ReadyAhead {
 public:
  /// Empty: the activity being played.
  std::string challengeSlug;
  Ref<DynamicFreeTracing> dynamic;
  Ref<UIGridGeneric> gridGeneric;
  Ref<Object> dynamicTracingRect;
  Ref<CanvasGroup> canvasGroupButtonNext;
  Ref<Checkmarks> checkmarks;
  Ref<Object> containerButtonFoneticSound;
  Ref<UIButtonPhoneticSound> uIButtonFoneticSound;
  Ref<AudioSource> audioSource;
  /// They follow the finger.
  Ref<FunnyDots> funnyDots;
  Ref<Canvas> canvas;

  // While it runs.
  std::optional<LetterTracingGenericDefinition> definition;
  std::vector<std::string> letters;
  VFS soundsVfs;
  /// Choose a letter, trace the letter, follow the model.
  std::vector<Asset<AudioClip>> instructionsCompanion;
  bool firstTimeInstruction = true;
  int numLv = 0;
  Levels levels;
  /// The letter being traced, as the definition writes it.
  std::string currentLetter;
  UniqueCard cardAC;
  /// Never reset while the activity runs.
  TracingErrorReminder errors;

  /// Deals the grid of letters, in the frame that builds the scene.
  void MakeReady() override;
  void Start() override;

  /// The grid's choice.
  void HandleActionTQ(const std::string& letter);
  void TouchNextOption();

  /// Whether the child may trace now: the letter's example is over and no reaction runs.
  bool IsTracing() const;

  /// The side of the tracing square, as a share of the screen's width.
  static float SizeFactor(const std::string& letter, bool tablet);

 private:
  void PlayPicked(const std::string& letter) override;
  /// From the tracing back to the grid.
  void BackToPick() override;
  void SetLevel();
  void StartLetter();
  void FillGrid();
  void ChangeSizeByLetter(const std::string& letter);
  Asset<Sprite> LetterSprite(const std::string& letter) const;

  void OnPathFinish();
  void OnStrokeWrong();

  Task Prompt(std::string letter);
  Task Completion();
  Task Repeat();

  void ShowGroup(const Ref<CanvasGroup>& group, bool shown);
  void HideCheckmarks();

  TaskHandle letterCR;
  /// The pause after a right letter, before it is traced again; leaving stops it.
  TaskHandle repeatCR;
};

}  // namespace brinko
