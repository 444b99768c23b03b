/*
 * Lays out words as a row of letter tiles and fits the plate behind them. `AddLetterPlate` builds
 * a holder, a panel inside it, and a prefab tile that the dealer copies. `Add` deals the tiles,
 * then measures the whole row again, so a word can be added syllable by syllable.
 */
#include "challenges/kit/syllables/letter_plate.h"

#include "platform/scene/rect_transform.h"
#include "theme/theme.h"

namespace brinko {
namespace {

constexpr float kPadding = 30;

}  // namespace

void LetterPlate::Add(const Text& letters, Color color, const Text& syllable) {
  for (const Text& letter : letters.Characters()) {
    // Zero will do for x, since the panel's `RowLayout` places the tiles.
    dealer->Deal(letter).Get<Count_Syllables_Letter>()->Set(letter, 0, color, syllable);
  }
  float width = kPadding;
  // "ma" gives 30 + 29 + 22 = 81.
  for (const Ref<Count_Syllables_Letter>& tile : Tiles())
    width += tile->size;
  RectTransform& plate = dealer->object->Rect();
  plate.SetSize({theme::Units(width), plate.Height()});
  // A plate of 125 in a holder of 100 is scaled to 0.8; a short one stays at 1.
  dealer->object->SetLocalScale(std::min(1.0f, object->Rect().Width() / plate.Width()));
}

LetterTiles LetterPlate::Tiles() const {
  LetterTiles tiles;
  for (const Ref<Object>& tile : dealer->Dealt())
    tiles.push_back(tile->Get<Count_Syllables_Letter>());
  return tiles;
}

LetterPlate& AddLetterPlate(Object& parent, const theme::Place& place) {
  Object& holder = theme::AddBox(parent, "Letters", place);
  Object& panel = *theme::AddPanel(holder, "Plate", {.w = kPadding, .h = 46},
                                   {.color = Color::Hex(0x14152E), .radius = 14})
                       .object;
  panel.Add<RowLayout>();
  LetterPlate& plate = holder.Add<LetterPlate>();
  plate.letterPrefab = AddLetterTile(panel);
  plate.dealer = kit::AddDealer(*plate.letterPrefab->object);
  return plate;
}

}  // namespace brinko
