#pragma once

#include <functional>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer_handlers.h"

namespace brinko {

class AudioClip;
class AudioSource;
class Image;
class Label;
class Sprite;

/// One end of a pair to join: a picture or a word, with a dot where its line attaches.
class CircleHandle final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public HoverHandler {
 public:
  /// Handles of different columns pair when these are equal.
  std::string id;
  /// The question and the card that an answer from here counts on.
  std::string optionId;
  std::string ac;
  bool completed = false;
  bool isLeft = false;
  Ref<Image> image;
  Ref<Label> text;
  Ref<AudioSource> audioSource;
  /// Shown while the handle takes part in a line.
  Ref<Object> mark;
  Ref<Object> checkMark;
  std::function<void(CircleHandle&)> onMouseDown;
  std::function<void(CircleHandle&)> onMouseUp;
  std::function<void(CircleHandle&)> onMouseEnter;
  std::function<void(CircleHandle&)> onMouseExit;

  /// The caption shows only when there is no picture.
  void SetParameters(std::string pairId, std::string card, Text caption, Asset<Sprite> picture,
                     Asset<AudioClip> clip);
  void SetChecked(bool check) { mark->SetActive(check); }

  void OnPointerDown(const PointerEvent&) override { Relay(onMouseDown); }
  void OnPointerUp(const PointerEvent&) override { Relay(onMouseUp); }
  void OnPointerEnter(const PointerEvent&) override { Relay(onMouseEnter); }
  void OnPointerExit(const PointerEvent&) override { Relay(onMouseExit); }

 private:
  void Relay(const std::function<void(CircleHandle&)>& callback) {
    if (callback) callback(*this);
  }
};

/// A card with its dot on the side that faces the other column.
CircleHandle& AddCircleHandle(Object& parent, bool isLeft);

/// A rounded bar whose pivot is at its left end.
Image& AddJoinLine(Object& parent, Color color, float thickness = 3.5f);

namespace CanvasUtils {

/// Lays such a bar from one world point to another.
void UpdateLineTransform(Object& line, Vec2 from, Vec2 to, float canvasScale);

}  // namespace CanvasUtils

}  // namespace brinko
