#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "theme/palette.h"
#include "theme/place.h"

namespace brinko {

/// One place of a sentence. It is named after the word that belongs in it.
class Order_Words_Slot final : public Component {
 public:
  Text id;
  Ref<Label> text;
  Ref<BoxCollider2D> boxCollider2;
  Ref<Image> bgImage;
  Color completedColor = theme::kMint;
  bool useBlueColorComplete = false;

  /// Also activates it.
  void Set(Text word, float blockSize, Vec2 cellSize, bool showText, bool useBlueColor);
  /// Shows the word, and takes no more drops.
  void Complete(Text word);
};

/// Child 0 is "Text".
Order_Words_Slot& AddWordSlot(Object& parent, std::string name = "Slot",
                              const theme::Place& place = {.w = 50, .h = 24});

}  // namespace brinko
