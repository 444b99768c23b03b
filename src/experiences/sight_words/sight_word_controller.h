#pragma once

#include <optional>
#include <string>

#include "core/modes.h"
#include "platform/scene/object.h"

namespace brinko {

class LineRenderer;
class SightWordBubble;

/// The anchor of a label that names a part of a scene: a dot, a line and a bubble.
class SightWordController final : public Component {
 public:
  /// From now on a model's node named "SightWord ID" is an anchor. The id may be followed by
  /// "left", "down" and "far".
  static void AttachToModels();

  /// A key of the sight-word texts.
  std::string wordId;
  /// The bubble goes to the left, down, and twice as far.
  bool switchOrientation = false;
  bool switchOrientationY = false;
  bool doubleLineLength = false;

  /// It is built again once sight words are on.
  void RemoveLabel();
  void Update() override;
  void LateUpdate() override;

  /// Whether the bubble lies wholly on the screen, clear of the buttons over the camera, of the
  /// scene's word, of its character's face and of the labels placed before it in this frame, and
  /// not behind a model.
  bool BubbleFits() const;
  /// The box of the bubble on the screen; none behind the camera or without one.
  std::optional<Rect> BubbleOnScreen() const;
  /// Whether the label is drawn: it is hidden where no place is clear for it.
  bool Shown() const { return label && label->IsActiveSelf(); }

 private:
  void BuildLabel();
  /// Whether the bubble lies over the word of the scene, or touches it.
  bool OverTheWord() const;
  /// The line's end and the bubble on that side of the anchor: 1 right or up, -1 left or down.
  void PlaceBubble(Vec2 side);
  /// Keeps the bubble where it fits: its own side first, then the mirrored ones, then further out;
  /// hides the label where nothing is clear.
  void KeepOnScreen();

  Ref<Object> label;
  Ref<Object> holder;
  Ref<LineRenderer> line;
  Vec2 side{1};
  /// Where the face of the scene's character is seen in this frame.
  std::optional<Rect> face;
  Ref<SightWordBubble> bubble;
  LANGUAGE lastLang = LANGUAGE::ES;
};

}  // namespace brinko
