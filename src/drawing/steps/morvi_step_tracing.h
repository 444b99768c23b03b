#pragma once

#include <functional>
#include <string>

#include "drawing/tracing/dynamic_free_tracing.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace brinko {

/// Shows step by step how a picture is drawn. A step is a few strokes of the pattern: the owner
/// lays their faint template (or switches to the eraser) with `MakeTemplate`, and `NextStroke`
/// draws them with the pencil or eraser hand in `fixedDuration` seconds, whatever their length.
/// It never judges a finger.
///
///     InitDrawing(pattern);
///     MakeTemplate(2, false, 1);   // then NextStroke(), and wait for onStrokeAnimationFinish
///     RepeatStroke();              // as often as wanted, before the next step
class MorviStepTracing final : public DynamicFreeTracing {
 public:
  /// Draws the strokes of one step one after the other, with the hand and the drawing sound.
  class PenDrawingState final : public StrokeExampleState {
   public:
    PenDrawingState(MorviStepTracing& steps, int first, int count);
    void Start() override;
    void Update() override;
    void OnStrokeFinish() override;

    int si = 0;
    int strokeCount = 0;

   private:
    MorviStepTracing* steps;
  };

  Ref<Object> pencilRT;
  Ref<Object> eraserRT;
  float fixedDuration = 2;
  Pixel templateColor{190, 190, 200, 255};
  /// Required: called when a step's last stroke has been drawn.
  std::function<void()> onStrokeAnimationFinish;
  /// The drawing sound; it pauses between strokes.
  Ref<AudioSource> noise;

  /// The first stroke of the next step, and the strokes of the step being prepared or drawn.
  int strokeIndex = 0;
  int strokeCount = 0;

  /// Starts a new picture over the template already shown. The component must have started.
  void InitDrawing(const Pattern& newPattern);
  /// Prepares the next step of `count` strokes, `thickness` times the usual pen.
  void MakeTemplate(int count, bool eraser, float thickness);
  void NextStroke();
  /// Wipes what the last step drew and draws it again.
  void RepeatStroke();

 protected:
  void SetUp() override { DynamicFreeTracing::SetUp(); }
  void Frame() override { DynamicFreeTracing::Frame(); }

 private:
  void PlayNoiseSoon();
};

/// A card of the step-drawing game's picture grid; its button calls `Touch`.
class MorviStepDrawingItem final : public Component {
 public:
  Ref<Image> imageObject;
  Ref<Label> textObject;
  int index = 0;
  std::function<void()> OnSelect;

  void Touch() {
    if (OnSelect) OnSelect();
  }
};

}  // namespace brinko
