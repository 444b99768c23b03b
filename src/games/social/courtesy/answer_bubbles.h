#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/asset.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {
class AudioSource;
class CompanionAccesoriesSwitcher;
class Material;
}  // namespace brinko

namespace brinko::courtesy {

class CLevel;

enum class TimeOfDay : int32_t { Day, Night };

/// The target that phrase bubbles are dropped on.
class AnswerBubble final : public Component {
 public:
  std::string answer;
  TimeOfDay timeOfDay = TimeOfDay::Day;
  Asset<AudioClip> sfxRight;
  Asset<AudioClip> sfxWrong;
};

class BtnDragable;

/// Judges a released bubble: close enough to the target and carrying its answer, it stays there.
class ActivityAnswerBubble : public Component {
 public:
  Ref<AnswerBubble> answerBubble;
  /// In world units, which on the bubbles' canvas are screen pixels.
  float maxDistance = 0.5f;
  Ref<AudioSource> audioSource;
  /// Says the accepted bubble's word, when there is one.
  Ref<AudioSource> audioSource2;
  /// Runs once, at the first right drop.
  std::function<void()> callback;
  Ref<BtnDragable> sel;
  Ref<CLevel> clevel;

  virtual void CheckAnswer(BtnDragable& caller);
  void Start() override;
};

/// The day-or-night greeting: draws which it is as the scene starts, dresses the scene for it,
/// and takes the bubble of the same time of day.
class ChallengeInterLin1 final : public ActivityAnswerBubble {
 public:
  Ref<CompanionAccesoriesSwitcher> companion;
  Ref<Object> lamp;
  Asset<Material> lampMaterialDay;
  Asset<Material> lampMaterialNight;
  std::vector<Ref<Object>> listObjectsDay;
  std::vector<Ref<Object>> listOjbectsNight;
  TimeOfDay initialTimeOfDay = TimeOfDay::Day;

  TimeOfDay timeOfDay() const { return _timeOfDay; }
  void setTimeOfDay(TimeOfDay value);
  void CheckAnswer(BtnDragable& caller) override;
  void Start() override;

 private:
  void ChangeTime(TimeOfDay from, TimeOfDay to);
  TimeOfDay _timeOfDay = TimeOfDay::Day;
};

/// The settings of a bubble scene's target kept beside it: its source, its target and how near a
/// drop must come. Nothing reads them.
class ActivityInterLin1a final : public Component {
 public:
  Ref<AudioSource> audioSource;
  Ref<AnswerBubble> answerBubble;
  float maxDistance = 0.5f;
};

/// A phrase bubble that the child drags onto its target; a rejected one glides back to where it lay
/// when first pressed, and one that is taken stays there and can no longer be moved.
class BtnDragable final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public DragHandler {
 public:
  Ref<ActivityAnswerBubble> challenge;
  std::string answer;
  TimeOfDay timeOfDay = TimeOfDay::Day;
  /// Its word's clip under the language's sounds.
  std::string word_audio;
  Asset<AudioClip> sfxTouch;
  Asset<AudioClip> sfxDrag;
  Asset<AudioClip> sfxDrop;
  Asset<AudioClip> sfxWord;
  float goBackTime = 0.5f;
  float sizeSelected = 1.2f;
  Vec3 iniPosition{0};
  bool isSelected = false;
  /// Taken by its target.
  bool placed = false;

  void PlayWord();
  void Reset();

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Task GoBack();
  Task DragSound();
  Ref<AudioSource> audioSource;
  bool floating = false;
  TaskHandle crtGoBack;
  TaskHandle dragSound;
};

}  // namespace brinko::courtesy
