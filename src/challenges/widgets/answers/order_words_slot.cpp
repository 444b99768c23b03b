/*
 * Prepares one drop place of a sentence and fills it in once its word is known. AddWordSlot wires
 * up the parts, Set must follow to give the word and sizes, and Complete closes the slot by
 * switching its collider off.
 */
#include "challenges/widgets/answers/order_words_slot.h"

#include "theme/theme.h"

namespace brinko {

void Order_Words_Slot::Set(Text word, float blockSize, Vec2 cellSize, bool showText,
                           bool useBlueColor) {
  id = std::move(word);
  text->text = showText ? id : Text();
  text->fontSize = RoundToInt(blockSize * 0.25f);
  object->SetActive(true);
  object->name = id;
  // Narrower than the cell but taller: a cell of 50 by 24 gets a collider of 30 by 28.8.
  boxCollider2->size = cellSize * Vec2(0.6f, 1.2f);
  useBlueColorComplete = useBlueColor;
}

void Order_Words_Slot::Complete(Text word) {
  text->text = std::move(word);
  boxCollider2->SetEnabled(false);
  bgImage->color = useBlueColorComplete ? Color::Bytes(245, 245, 245) : completedColor;
  if (useBlueColorComplete) text->color = Color::Bytes(104, 141, 242);
}

Order_Words_Slot& AddWordSlot(Object& parent, std::string name, const theme::Place& place) {
  Image& zone = theme::AddDropZone(parent, std::move(name), place);
  Order_Words_Slot& slot = zone.object->Add<Order_Words_Slot>();
  slot.bgImage = zone;
  slot.boxCollider2 = zone.object->Get<BoxCollider2D>();
  slot.text =
      theme::AddLabel(*zone.object, "Text", {}, {.w = -6, .h = -2}, {.font = Typeface::PrintBold});
  // Keeps the label at child 0, whatever else the drop zone holds.
  slot.text->object->SetAsFirstSibling();
  return slot;
}

}  // namespace brinko
