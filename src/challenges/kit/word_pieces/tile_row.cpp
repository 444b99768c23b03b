/*
 * Shows a word or a plain text as coloured tiles, shrinks them to their place and has the syllable
 * controller say them. SetWord and SetText empty the plate and refill it before Fit, which
 * measures the new width. Two scales are kept apart: Fit sets the one on the plate's dealer, Show
 * and Hide the one on the row.
 */
#include "challenges/kit/word_pieces/tile_row.h"

#include "platform/scene/easing.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween.h"
#include "theme/theme.h"

namespace brinko::kit {
namespace {

constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.5f;
/// Kept free on each side of a long word.
constexpr float kMargin = 8;

}  // namespace

void TileRow::SetWord(const SylWord& shown) {
  word = shown;
  plate->Clear();
  for (const Text& syllable : word.syllables)
    plate->AddSyllable(syllable, syllables->GetSecuencialColor());
  Fit();
}

void TileRow::SetText(const Text& text) {
  // With the word emptied, SaySyllable finds no syllable and returns at once.
  word = {};
  plate->Clear();
  plate->Add(text, syllables->GetSecuencialColor(), {});
  Fit();
}

// The plate fits its place, with a margin, and still does once it has swollen.
void TileRow::Fit() {
  Object& shown = *plate->dealer->object;
  // With 220 left between the margins, the room is 220 / 1.1 = 200: a dealer 400 wide is scaled to
  // 0.5, and one 100 wide stays at 1.
  const float room = (object->Rect().Width() - 2 * theme::Units(kMargin)) / kSwell;
  shown.SetLocalScale(std::min(1.0f, room / shown.Rect().Width()));
}

void TileRow::Clear() {
  word = {};
  plate->Clear();
}

void TileRow::Show() {
  object->SetActive(true);
  // An earlier swell is stopped first, so a repeated Show starts again from scale 1.
  Tween::Cancel(*object);
  object->SetLocalScale(1);
  Tween::Scale(*object, Vec3(kSwell, kSwell, 1), kSwellSeconds).Easing(Ease::OutElastic);
}

void TileRow::Hide() {
  Tween::Cancel(*object);
  object->SetLocalScale(1);
  object->SetActive(false);
}

void TileRow::SayAll(std::function<void()> onEnd, float startDelay, float endDelay) {
  syllables->AnimateSylAll(std::move(onEnd), Tiles(), SyllableLookup(), startDelay, endDelay);
}

void TileRow::SaySyllable(int index) {
  if (index < 0 || index >= Count(word.syllables)) return;
  const LetterTiles tiles = Tiles();
  // The syllable's tiles are found by counting the letters before it: with lengths 2, 3 and 2,
  // index 1 takes tiles 2 to 4.
  int first = 0;
  for (int before = 0; before < index; ++before)
    first += word.syllables[before].Length();
  const int last = std::min(Count(tiles), first + word.syllables[index].Length());
  // Both ends are held to the tile count, so too few tiles give a shorter or empty range.
  const LetterTiles own(tiles.begin() + std::min(first, last), tiles.begin() + last);
  const VFS lookup = SyllableLookup();
  syllables->AnimateSyl(word, own, &lookup, word.syllables[index]);
}

TileRow& AddTileRow(Object& parent, const theme::Place& place, SyllableController& syllables) {
  LetterPlate& plate = AddLetterPlate(parent, place);
  TileRow& row = plate.object->Add<TileRow>();
  row.plate = plate;
  row.syllables = syllables;
  plate.letterPrefab->onTouch.Bind(row, &TileRow::OnTileTouched);
  plate.object->SetActive(false);
  return row;
}

}  // namespace brinko::kit
